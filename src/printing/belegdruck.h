#pragma once

#include "printing/beleg_berichtsdaten.h"
#include "printing/erstdruck_nummer.h"
#include "printing/listendruck.h"

#include <QString>
#include <optional>

class QWidget;

namespace zv::report
{
class ReportControl;
}

// The print of the current document through a list layout, one job per copy: the number at first
// print, the report data, the engine's start with its progress box, the options dialog before the
// first copy, the pages and rows, the end of the job and whether a further copy may follow.
namespace zv::druck
{

// The windows that print documents; they differ in numbering, price mask and targets.
enum class Belegfenster { Rechnungen, Angebote, NachSpeichern, Sammelrechnungen };

// The form-type buttons Option1 of the document windows.
namespace knopf
{
constexpr int Angebot = 0;
constexpr int Bestaetigung = 1;
constexpr int Lieferschein = 2;
constexpr int Rechnung = 3;
constexpr int Sonstige = 4;
} // namespace knopf

// The copy series of a window: the copy being printed and the stop of further copies.
struct Kopienreihe {
    int Akt_Kopie = 1;
    int Kopien_Abbruch = 0;
};

struct Belegdruck {
    Belegfenster fenster = Belegfenster::Rechnungen;
    int formularknopf = knopf::Rechnung;
    QString belegnummer;
    Preisangaben preise;
};

// The name of a document's export file without its extension: the kind of the form and the
// number ("Rechnung RE-1"), with characters a file name cannot hold replaced by "-".
QString exportDateiname(const QString& art, const QString& nummer);
QString belegDateiname(const Belegdruck& druck);

// The price settings of the open firm as the window prints them: the quote and collective-order
// windows show "Gesamtpreis" with two decimals.
Preisangaben preisangabenFuer(Belegfenster fenster);

// What one job did: the number given at first print, and the target used when the job ran to its
// end with every row printed and its output complete (nothing after a failure or an abort).
struct Belegjob {
    std::optional<Erstdrucknummer> nummer;
    std::optional<QString> ziel;
};

// One job of the document through the list layout: the number at first print (order confirmation
// and delivery note, not in the quote window) is given before anything else and kept whatever
// follows. A failure of the engine shows "Fehler beim Listendruck" (a user abort nothing); a
// started job is ended on every path; an error is shown in the error box.
Belegjob druckeBelegjob(report::ReportControl& control, QWidget* fenster, db::Database& db,
                        const Belegdruck& druck, const QString& layoutPfad, const Jobausgabe& ausgabe);

// One copy. The number at first print (order confirmation and delivery note, not in the quote
// window) is given before anything else and kept whatever follows; it is returned for the window's
// labels. A failure of the engine shows "Fehler beim Listendruck" (a user abort nothing) and stops
// the series; a started job is ended on every path; an error is shown in the error box. A print
// to any target but the printer stops the series after it.
std::optional<Erstdrucknummer> PrintAuswForm(report::ReportControl& control, QWidget* fenster,
                                             db::Database& db, const Belegdruck& druck,
                                             const QString& layoutPfad, Kopienreihe& reihe);

// The print command: `kopien` calls of PrintAuswForm (1 when below 1) until the series stops.
void druckeBeleg(report::ReportControl& control, QWidget* fenster, db::Database& db, const Belegdruck& druck,
                 const QString& layoutPfad, int kopien, Kopienreihe& reihe);

} // namespace zv::druck
