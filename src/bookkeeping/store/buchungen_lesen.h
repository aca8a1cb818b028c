#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zv::kasse
{

class Kassenbuchjahr;

// Which bookings are read: a span of voucher dates (Sort_Datum1, yyyymmdd, both bounds included;
// a missing bound does not narrow), a cash or bank place 0 to 6 (none: all) and a direction.
struct Buchungsauswahl {
    std::optional<int> von;
    std::optional<int> bis;
    std::optional<int> kasseBank;
    QString einAus; // "E" or "A"; empty: both
};

// A choice of bookings for a report: besides the period, place and direction an account, and the
// order with the voucher number (as text) after the date.
struct Leseauswahl : Buchungsauswahl {
    Leseauswahl(Buchungsauswahl auswahl = {}) : Buchungsauswahl(std::move(auswahl)) {}
    std::optional<int> konto;     // Afa_Konto; none: every account
    bool nachBelegnummer = false; // Sort_Datum1, Belegnummer, Sort_Datum2, Ident_Nr
};

// The condition of EinAus_Tabelle that a choice makes: " WHERE ..." with its values bound, or
// nothing for every booking.
struct Buchungsbedingung {
    QString where;
    QVariantList werte;
};
Buchungsbedingung buchungsbedingung(const Leseauswahl& auswahl);

// One booking: the 16 fields of EinAus_Tabelle by position (Felder of the year file's order).
using Buchungszeile = db::Row;

// The bookings of one year file that `auswahl` chooses, in the order Sort_Datum1, Sort_Datum2,
// Ident_Nr.
void leseJahr(const db::Database& jahr, const Buchungsauswahl& auswahl,
              const std::function<void(const Buchungszeile&)>& zeile);

// The bookings of a period across business years: the years of `auswahl.von` to `auswahl.bis`
// (both needed) ascending, each in the order of leseJahr. A year without a file counts as a year
// without bookings; the year `offen` holds is read through its connection, every other year from
// its file beside the firm database `firmenPfad`. Throws db::DbError for a year file that exists
// but cannot be read.
void leseZeitraum(const QString& firmenPfad, const Kassenbuchjahr* offen, const Buchungsauswahl& auswahl,
                  const std::function<void(const Buchungszeile&)>& zeile);

// The same readings a few bookings at a time, for a report that draws its first page before it has
// read the rest: one statement per year stays open between the calls, so each call goes on where the
// one before stopped. The reader must not outlive the connections it reads (the open year's).
class Buchungsleser
{
  public:
    // The bookings of the one year file `jahr`.
    Buchungsleser(const db::Database& jahr, Leseauswahl auswahl);
    // The bookings of a period across business years, as leseZeitraum reads them.
    Buchungsleser(QString firmenPfad, const Kassenbuchjahr* offen, Leseauswahl auswahl);
    ~Buchungsleser();
    Buchungsleser(const Buchungsleser&) = delete;
    Buchungsleser& operator=(const Buchungsleser&) = delete;

    // Hands on up to `anzahl` bookings; false once every booking has been handed on (then also for
    // every later call). Throws db::DbError as leseJahr and leseZeitraum do.
    bool lies(int anzahl, const std::function<void(const Buchungszeile&)>& zeile);

  private:
    struct Lauf;
    bool naechstesJahr();

    Leseauswahl auswahl_;
    QString firmenPfad_;
    const Kassenbuchjahr* offen_ = nullptr;
    const db::Database* einzigesJahr_ = nullptr;
    int jahr_ = 0;
    int letztesJahr_ = -1;
    std::unique_ptr<Lauf> lauf_;
    bool fertig_ = false;
};

// The year files of the business years `vonJahr` to `bisJahr` ascending, as leseZeitraum walks
// them: a year without a file is left out, the year `offen` holds is handed over through its
// connection, every other year opened for the call alone. Throws db::DbError for a year file that
// exists but cannot be opened.
void fuerJedesJahr(const QString& firmenPfad, const Kassenbuchjahr* offen, int vonJahr, int bisJahr,
                   const std::function<void(const db::Database&)>& jahr);

} // namespace zv::kasse
