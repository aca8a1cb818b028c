#include "app/address_label.h"

#include "app/global_state.h"
#include "app/item_print.h"
#include "app/main_report_control.h"
#include "app/report_values.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

namespace zv
{
namespace
{

using namespace report;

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
    ui::runTrapped([&] {
        QString etikett;
        const int wahl = LlSelectFileDlgTitleExA(job, haupt, QStringLiteral("Etikett zum Drucken auswählen"),
                                                 int(ProjectKind::Label), etikett);
        if (wahl == result::UserAbort)
            return;
        if (wahl < 0) {
            ui::showMessage({.text = QStringLiteral("Kein Etikett ausgewählt oder falsches Etikett")});
            return;
        }
        LlDefineVariableStart(job);
        definiereFirmendaten(job, false);
        definiereKunde(job, *kunden, false);
        druckeEinzeln(control, haupt,
                      {ProjectKind::Label, etikett, QStringLiteral("Fehler beim Etiketten drucken"), true,
                       [kunden](Job& kopie) {
                           definiereFirmendaten(kopie, true);
                           definiereKunde(kopie, *kunden, true);
                       }});
    });
}

} // namespace zv
