#include "app/address_label.h"

#include "app/global_state.h"
#include "app/main_report_control.h"
#include "app/report_values.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace zv
{
namespace
{

using namespace report;

const QString Druckfehler = QStringLiteral("Fehler beim Etiketten drucken");

// The firm data as variables: in the first definitions each holds its own name; in a print only the
// variables the label uses are defined, with the values of the table's first row.
void definiereFirmendaten(Job& job, bool mitWerten)
{
    std::unique_ptr<db::Recordset> firma =
        G().FirmenDB.value().openTable(QStringLiteral("Firmendaten_Tabelle"));
    for (int feld = 0; feld < firma->fieldCount(); ++feld) {
        const QString name = firma->fieldName(feld);
        if (!mitWerten) {
            job.defineVariable(name, name, berichtstyp(firma->fieldType(feld)));
        } else if (LlPrintIsVariableUsedA(job, name) != 0) {
            definiereFeldvariable(job, name, firma->fieldType(feld), firma->field(feld));
        }
    }
}

void definiereKunde(Job& job, const db::Recordset& kunden, bool nurBenutzte)
{
    const int anzahl = std::min(Anzahl_Etikett_Kundenfelder, kunden.fieldCount());
    for (int feld = 0; feld < anzahl; ++feld) {
        const QString name = kunden.fieldName(feld);
        if (!nurBenutzte || LlPrintIsVariableUsedA(job, name) != 0)
            definiereFeldvariable(job, name, kunden.fieldType(feld), kunden.field(feld));
    }
}

// Steps from the definitions to the last label; false when the print ended early without preview.
bool druckeEtiketten(Job& job, QWidget* haupt, const QString& etikett, const db::Recordset& kunden)
{
    LlDefineVariableStart(job);
    definiereFirmendaten(job, false);
    definiereKunde(job, kunden, false);
    LlSetOptionStringA(job, option::ExportModule, QStringLiteral("cmll13ex.llx"));
    LlXSetParameterA(job, 1, {}, exportparam::SendAsMail, QStringLiteral("0"));
    if (const int start =
            LlPrintWithBoxStartA(job, int(ProjectKind::Label), etikett, printmode::ChosenInDialog, 1, haupt,
                                 QStringLiteral("Drucken..."));
        start < 0) {
        if (start != result::UserAbort)
            ui::showMessage({.text = Druckfehler});
        LlPrintEnd(job, 0);
        return false;
    }
    LlPrintSetOption(job, int(PrintOption::FirstPage), HiddenInDialog);
    if (const int antwort = LlPrintOptionsDialogA(job, haupt, {}); antwort != result::Ok) {
        if (antwort != result::UserAbort)
            ui::showMessage({.text = Druckfehler});
        LlPrintEnd(job, 0);
        return false;
    }
    const int kopien = std::max(1, LlPrintGetOption(job, int(PrintOption::Copies)));
    LlPrintSetOption(job, int(PrintOption::Copies), 1);
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        LlDefineVariableStart(job);
        definiereFirmendaten(job, true);
        definiereKunde(job, kunden, true);
        // A half goes to the even neighbour.
        LlPrintSetBoxTextA(job, QStringLiteral("Druck auf ") + drucker,
                           int(std::nearbyint(kopie * 100.0 / kopien)));
        if (const int ergebnis = LlPrint(job); ergebnis < 0) {
            if (ergebnis != result::UserAbort)
                ui::showMessage({.text = Druckfehler});
            break;
        }
    }
    LlPrintEnd(job, 0);
    return true;
}

} // namespace

void Print_Adressetikett(QWidget* hauptfenster, db::Recordset* kunden)
{
    if (!kunden || kunden->AtBOF() || kunden->AtEOF()) {
        ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return;
    }
    ReportControl& control = ListLabel1(hauptfenster);
    QWidget* haupt = Hauptfenster(hauptfenster);
    Job& job = control.job();
    QString etikett;
    try {
        const int wahl = LlSelectFileDlgTitleExA(job, haupt, QStringLiteral("Etikett zum Drucken auswählen"),
                                                 int(ProjectKind::Label), etikett);
        if (wahl == result::UserAbort)
            return;
        if (wahl < 0) {
            ui::showMessage({.text = QStringLiteral("Kein Etikett ausgewählt oder falsches Etikett")});
            return;
        }
        if (!druckeEtiketten(job, haupt, etikett, *kunden))
            return;
    } catch (...) {
        if (job.isStarted())
            LlPrintEnd(job, 0);
        Fehler_Anzeigen();
        return;
    }
    try {
        control.afterPrint(115);
        control.afterPrint(116);
        LlPreviewDisplayA(job, etikett, {}, haupt);
        LlPreviewDeleteFilesA(job, etikett, {});
    } catch (...) {
    }
}

} // namespace zv
