#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zv::kasse
{

// The business year the cash book holds: its year file, open exclusively from the opening to the
// closing, so no other program writes into it meanwhile, with the firm file attached for the
// voucher counter (belegnummer.h). The year number, the path and the open
// file always belong together: a year whose file cannot be opened or created leaves the year that
// was open before open and current.
class Kassenbuchjahr
{
  public:
    explicit Kassenbuchjahr(QString firmenPfad);

    // Opens the file of `jahr`, creating it when the year has none yet. Throws db::DbError
    // (Erstellungsfehler for a failed creation); then nothing has changed.
    void oeffne(int jahr);
    // The year before (-1) or after (+1) the open one, opened as oeffne does.
    void wechsle(int schritt);
    // Rebuilds the open year's file in place ("Entrümpeln/Reparieren"); atomic, so the year is
    // either compacted or left as it was. Throws db::DbError.
    void entruempeln();
    // Closes the year file; afterwards no year is open.
    void KonDBClose();

    bool offen() const { return datenbank_.has_value(); }
    int jahr() const { return jahr_; }
    const QString& pfad() const { return pfad_; } // "" while no year is open
    const QString& firmenPfad() const { return firmenPfad_; }
    // The open year's file (only while offen()).
    db::Database& datenbank();
    const db::Database& datenbank() const;

    int anzahlBuchungen() const;
    // The highest Ident_Nr of the year, 0 when it has no booking.
    std::int32_t hoechsteIdentNr() const;

  private:
    QString firmenPfad_;
    std::optional<db::Database> datenbank_;
    int jahr_ = 0;
    QString pfad_;
};

// The year file of `pfad` opened exclusively and locked at once, created first when it is missing.
// A year file another program holds is refused at once with 3006 and jahrGesperrtMeldung.
db::Database oeffneJahresdatei(const QString& pfad);

// The message when another program holds the year file `pfad`.
QString jahrGesperrtMeldung(const QString& pfad);

} // namespace zv::kasse
