#pragma once

#include "bookkeeping/store/buchungen_lesen.h"
#include "platform/format/decimal.h"
#include "reports/report_window.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

namespace zv::db
{
class Database;
}
namespace zv::kasse
{
class Kassenbuchjahr;
}

namespace zv
{

// What a report of bookings reads besides the report context: the firm, the year the cash book
// holds, the VAT rates, the kinds of accounts to list and the chosen account.
struct Buchungsquelle {
    const db::Database* firmenDB = nullptr;
    const kasse::Kassenbuchjahr* offen = nullptr; // the year the cash book holds (read through it)
    QString firmenPfad;                           // names the other years' files
    std::array<QString, 10> Steuersaetze;         // the rate text of each VAT row ("19,00")
    bool Mit_EA_Konten = true;
    bool Mit_Anlagekonten = true;
    bool Mit_Privatkonten = true;
    int Auswahl_Kontonummer = 0;
    QString Auswahl_Titel; // "4400 (Büromaterial)"
};

// The kind letter of every account ("E", "A", "L", "P", "N"), read once per report.
class Kontoarten
{
  public:
    explicit Kontoarten(const db::Database* firmenDB);
    // The kind of the account; "" for no account, an account the chart does not hold or another letter.
    QString art(const QVariant& kontonummer) const;
    // Whether the chart holds the account (of any kind).
    bool bekannt(const QVariant& kontonummer) const;

  private:
    QHash<qint64, QString> arten_;
};

// The date "dd.mm.yyyy" as the number yyyymmdd; a text that is no date throws ConversionError 13.
int datumsZahl(const QString& datum);
// Whether the period reaches outside the open year: both ends set and either in another year
// than Kassenjahr. Throws for a period end that is no date.
bool mehrereJahre(const ReportContext& context);
// The period and place of the context (a missing end does not narrow; place 7 takes all places).
kasse::Leseauswahl zeitraumAuswahl(const ReportContext& context);

// A stored text as a cell: the text, " " for Null.
QString zelle(const QVariant& wert);
// A stored amount to the cent, as "#,##0.00"; " " for Null.
QString betragZelle(const QVariant& wert);
// An amount as "#,##0.00" in the form of the regional settings ("1.190,00", under "." "1,190.00").
QString betragText(const format::Decimal& betrag);
// The rate cell of a VAT row: the rate text of rows 1 to 9 as "#,##0.00", "" for row 0 or below,
// " " for Null. A row above 9 throws (there is no such row).
QString satzZelle(const QVariant& zeile, const std::array<QString, 10>& steuersaetze);
// A label and an amount padded on the left to 12 characters (a longer amount is not cut).
QString summenzeile(const QString& label, const format::Decimal& betrag);
// A stored amount to the cent (0 for Null).
format::Decimal cent(const QVariant& wert);

// The text colours of the booking reports: income black, expenses red, sum lines blue.
inline const QColor kSchwarz(0, 0, 0);
inline const QColor kRot(255, 0, 0);
inline const QColor kBlau(0, 0, 255);

// The fields of a booking by their position in EinAus_Tabelle.
namespace buchungsfeld
{
inline constexpr int Belegdatum = 0, Belegnummer = 1, Afa_Konto = 2, Buchungstext = 3, Steuersatz = 4,
                     Betrag = 5, Mwst = 6, Kasse_Bank = 8, Empf_Vendr = 9, Ein_Aus = 12;
}

// A report window over bookings: reads them a part at a time and draws the rows as they come, so
// the first page shows before the last booking is read.
class Buchungsbericht : public ReportWindow
{
  public:
    const Buchungsquelle& quelle() const { return quelle_; }

  protected:
    Buchungsbericht(const QString& fenster, ReportContext context, Buchungsquelle quelle, QWidget* parent);

    enum class Leer { Meldung, Still };
    // Draws the bookings of `leser`: `vorErster` before the first row (when there is one), `zeile`
    // for each, `ende` after the last. With Leer::Meldung and no booking: "Keine Datensätze
    // gefunden" and nothing else (the document keeps what stands and is not ended).
    void zeichneBuchungen(std::unique_ptr<kasse::Buchungsleser> leser, Leer leer,
                          std::function<void()> vorErster,
                          std::function<void(const kasse::Buchungszeile&)> zeile, std::function<void()> ende);
    // The reader of the open year and the reader across the years of the period. The commands that
    // open these reports need the year open (Kassenbedarf::Jahr); the report does not ask again.
    std::unique_ptr<kasse::Buchungsleser> offenesJahr(const kasse::Leseauswahl& auswahl) const;
    std::unique_ptr<kasse::Buchungsleser> jahre(const kasse::Leseauswahl& auswahl) const;
    const Kontoarten& kontoarten();

  private:
    Buchungsquelle quelle_;
    std::unique_ptr<Kontoarten> kontoarten_;
};

} // namespace zv
