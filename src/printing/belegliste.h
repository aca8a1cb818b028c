#pragma once

#include "platform/db/database/database.h"
#include "printing/listendaten.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

// The list of the quotes or invoices of a period: the rows of Rechnung_Tabelle chosen in the
// selection dialog, printed through a list layout the user picks.
namespace zv::druck
{

// What the selection dialog hands over.
struct Listenauswahl {
    QString von; // "dd.mm.yyyy"
    QString bis;
    int art = 2;        // 1 quotes, 2 orders and invoices
    int zahlstatus = 3; // invoices: 1 paid, 2 open, 3 all
    QString titel;
};

// The choice left in the globals by the dialog (Datum_Von, Datum_Bis, Auswahl_Art,
// Auswahl_Zahlstatus, Auswahl_Titel).
Listenauswahl listenauswahlAusDialog();

// A list layout receives the variable "TitelString" (empty before the start, the heading on every
// page) and every field of Rechnung_Tabelle as a list field, one row per document, by document
// date. The documents: of the kind, within the period of document dates (R_SortDatum, both ends
// included), for invoices of the payment state. The rows are read in blocks as the print goes.
class Beleglistendaten : public Listendaten
{
  public:
    Beleglistendaten(db::Database& db, const Listenauswahl& auswahl);

    int anzahlZeilen() const override { return int(rowids_.size()); }
    void definiereVorDemStart(report::JobCore& job) const override;
    void definiereSeite(report::JobCore& job) const override;
    void definiereZeile(report::JobCore& job, int index) const override;

  private:
    // The values of fields `spalten` (positions in felder_) of row `index`, read with its block.
    const QVariantList& zeile(int index, const std::vector<std::size_t>& spalten) const;

    db::Database& db_;
    QString titel_;
    std::vector<db::FieldDef> felder_;
    std::vector<std::int64_t> rowids_;
    // The fields a row defines (positions in felder_), for the job and its started state named.
    mutable std::vector<std::size_t> genutzt_;
    mutable std::optional<std::pair<const report::JobCore*, bool>> genutztFuer_;
    mutable int blockAnfang_ = -1;
    mutable std::vector<std::size_t> blockSpalten_;
    mutable std::vector<QVariantList> block_;
};

// The command "Liste drucken" from the main window (or a window opened from it): the selection
// dialog, "Keine Angebote oder Rechnungen gefunden" when nothing matches, the layout chosen in the
// program's file dialog, then the print with the progress box and the options dialog (printer or
// PDF). An engine failure shows "Fehler beim Listendruck", a cancel of the options dialog nothing;
// the job is ended on every path.
void druckeBelegliste(QWidget* fenster);

} // namespace zv::druck
