#include "printing/belegdruck.h"

#include "app/global_state.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "printing/listenlauf.h"

namespace zv::druck
{
namespace
{

using namespace report;

void melde(int ergebnis)
{
    if (ergebnis != result::UserAbort)
        ui::showMessage({.text = QStringLiteral("Fehler beim Listendruck")});
}

std::optional<Belegnummernkreis> kreisDesKnopfs(const Belegdruck& druck)
{
    if (druck.fenster == Belegfenster::Angebote)
        return std::nullopt;
    if (druck.formularknopf == knopf::Bestaetigung)
        return Belegnummernkreis::Auftragsbestaetigung;
    if (druck.formularknopf == knopf::Lieferschein)
        return Belegnummernkreis::Lieferschein;
    return std::nullopt;
}

QString angeboteneZiele(Belegfenster fenster)
{
    return fenster == Belegfenster::Sammelrechnungen
               ? QStringLiteral("PRN;FILE;HTML;RTF;PICTURE_JPEG;PICTURE_EMF;PICTURE_BMP")
               : QStringLiteral("PRN;FILE;HTML;RTF;PDF;PICTURE_JPEG;PICTURE_EMF;PICTURE_BMP");
}

// Ends the job after a failure of the engine.
void brichAb(Job& job, int ergebnis)
{
    melde(ergebnis);
    LlPrintEnd(job, 0);
}

// From the start to the end of the job: the target used when every row was printed and the output
// completed, nothing after a failure or an abort.
std::optional<QString> druckeJob(Job& job, QWidget* fenster, const BelegBerichtsdaten& daten,
                                 const QString& layoutPfad, const Jobausgabe& ausgabe)
{
    LlSetOptionStringA(job, option::ExportModule, QStringLiteral("cmll13ex.llx"));
    LlXSetParameterA(job, 1, {}, QStringLiteral("Export.SendAsMailAvailable"), QStringLiteral("0"));
    if (const int start = LlPrintWithBoxStartA(job, 2, layoutPfad, printmode::ChosenInDialog, 1, fenster,
                                               QStringLiteral("Drucken..."));
        start < 0) {
        brichAb(job, start);
        return std::nullopt;
    }
    LlPrintSetOption(job, 0, HiddenInDialog);
    LlPrintSetOption(job, 1, HiddenInDialog);
    LlSetOptionStringA(job, option::AllowedTargets, ausgabe.ziele);
    if (ausgabe.optionsdialog) {
        if (const int antwort = LlPrintOptionsDialogA(job, fenster, ausgabe.dialogtitel); antwort < 0) {
            brichAb(job, antwort);
            return std::nullopt;
        }
    }
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);

    if (const int ergebnis = druckeSeitenUndZeilen(job, daten, drucker); ergebnis < 0) {
        brichAb(job, ergebnis);
        return std::nullopt;
    }
    QString ziel;
    LlPrintGetOptionStringA(job, option::UsedTarget, ziel, 255);
    if (const int ende = LlPrintEnd(job, 0); ende < 0) {
        melde(ende);
        return std::nullopt;
    }
    return ziel.trimmed();
}

} // namespace

Preisangaben preisangabenFuer(Belegfenster fenster)
{
    const GlobalState& g = G();
    const bool zweiStellen = fenster == Belegfenster::Angebote || fenster == Belegfenster::Sammelrechnungen;
    return {g.Fakturierungsart, zweiStellen ? QStringLiteral("#,##0.00") : g.Format_Preis, g.Akt_Werbetext};
}

Belegjob druckeBelegjob(report::ReportControl& control, QWidget* fenster, db::Database& db,
                        const Belegdruck& druck, const QString& layoutPfad, const Jobausgabe& ausgabe)
{
    Job& job = control.job();
    Belegjob lauf;
    try {
        if (const auto kreis = kreisDesKnopfs(druck))
            lauf.nummer = vergibNummerBeimErstdruck(db, druck.belegnummer, *kreis, QDate::currentDate());
        if (druck.fenster != Belegfenster::Angebote)
            LlSetOption(job, option::ConvertLineBreaks, -1);
        warneOhneFirmendaten(db);
        const BelegBerichtsdaten daten(db, druck.belegnummer, druck.preise);
        daten.definiereVorDemStart(job);
        lauf.ziel = druckeJob(job, fenster, daten, layoutPfad, ausgabe);
    } catch (...) {
        if (job.isStarted())
            LlPrintEnd(job, 0);
        lauf.ziel.reset();
        Fehler_Anzeigen();
    }
    return lauf;
}

std::optional<Erstdrucknummer> PrintAuswForm(report::ReportControl& control, QWidget* fenster,
                                             db::Database& db, const Belegdruck& druck,
                                             const QString& layoutPfad, Kopienreihe& reihe)
{
    const Belegjob lauf =
        druckeBelegjob(control, fenster, db, druck, layoutPfad,
                       {angeboteneZiele(druck.fenster), QStringLiteral("Drucken"), reihe.Akt_Kopie == 1});
    // A failure stops the series, and so does a print to any target but the printer.
    if (lauf.ziel != QStringLiteral("PRN"))
        reihe.Kopien_Abbruch = 1;
    return lauf.nummer;
}

void druckeBeleg(report::ReportControl& control, QWidget* fenster, db::Database& db, const Belegdruck& druck,
                 const QString& layoutPfad, int kopien, Kopienreihe& reihe)
{
    reihe = {};
    for (int i = 0; i < std::max(1, kopien) && reihe.Kopien_Abbruch == 0; ++i) {
        PrintAuswForm(control, fenster, db, druck, layoutPfad, reihe);
        ++reihe.Akt_Kopie;
    }
}

} // namespace zv::druck
