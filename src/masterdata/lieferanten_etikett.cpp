#include "masterdata/lieferanten_etikett.h"

#include "masterdata/lieferanten_regeln.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/message_box.h"

#include <QScopeGuard>
#include <cmath>

namespace zv
{

namespace
{
constexpr int Etikettprojekt = 1;
constexpr int Abgebrochen = -99;
constexpr int Kopien = 0;
constexpr int Seitenfeld = 1;
const QString Druckfehler = QStringLiteral("Fehler beim Etiketten drucken");

std::vector<lieferanten::Etikettvariable> firmendaten(db::Database& firma)
{
    const auto tabelle = firma.openTable(QStringLiteral("Firmendaten_Tabelle"));
    if (tabelle->RecordCount() == 0) {
        // No firm row: the names only, with empty values.
        std::vector<lieferanten::Etikettvariable> leer;
        for (int i = 0; i < tabelle->fieldCount(); ++i) {
            leer.push_back({tabelle->fieldName(i), {}, report::typecode::Text});
        }
        return leer;
    }
    tabelle->MoveFirst();
    return lieferanten::etikettvariablen(*tabelle, tabelle->fieldCount());
}
} // namespace

void druckeAdressetikett(report::ReportControl& steuerung, db::Database& firma,
                         const db::Recordset& lieferant, QWidget* fenster)
{
    QString projekt;
    const int wahl = steuerung.selectProjectFile(fenster, QStringLiteral("Etikett zum Drucken auswählen"),
                                                 Etikettprojekt, projekt);
    if (wahl < 0) {
        if (wahl != Abgebrochen) {
            ui::showMessage({.text = QStringLiteral("Kein Etikett ausgewählt oder falsches Etikett")});
        }
        return;
    }
    report::Job& job = steuerung.job();
    const auto firmenwerte = firmendaten(firma);
    const auto lieferantenwerte = lieferanten::etikettvariablen(lieferant, lieferanten::Anzahl_Boxen);
    report::LlDefineVariableStart(job);
    for (const auto& variable : firmenwerte) {
        report::LlDefineVariableExtA(job, variable.name, variable.name, variable.typ, {});
    }
    for (const auto& variable : lieferantenwerte) {
        report::LlDefineVariableExtA(job, variable.name, variable.wert, variable.typ, {});
    }
    if (report::LlPrintWithBoxStartA(job, Etikettprojekt, projekt, report::printmode::Printer, 1, fenster,
                                     QStringLiteral("Drucken...")) < 0) {
        ui::showMessage({.text = Druckfehler});
        report::LlPrintEnd(job, 0);
        return;
    }
    // Every way out ends the job, the error box included.
    const auto ende = qScopeGuard([&job] { report::LlPrintEnd(job, 0); });
    report::LlPrintSetOption(job, Seitenfeld, -32768);
    if (report::LlPrintOptionsDialogA(job, fenster, QString()) != 0) {
        ui::showMessage({.text = Druckfehler});
        return;
    }
    const int kopien = report::LlPrintGetOption(job, Kopien);
    report::LlPrintSetOption(job, Kopien, 1); // the copies are made by the loop
    QString drucker;
    QString anschluss;
    report::LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);
    for (int i = 1; i <= kopien; ++i) {
        report::LlDefineVariableStart(job);
        for (const auto& liste : {std::cref(firmenwerte), std::cref(lieferantenwerte)}) {
            for (const auto& variable : liste.get()) {
                if (report::LlPrintIsVariableUsedA(job, variable.name) != 0) {
                    report::LlDefineVariableExtA(job, variable.name, variable.wert, variable.typ, {});
                }
            }
        }
        report::LlPrintSetBoxTextA(job, QStringLiteral("Druck auf ") + drucker,
                                   int(std::nearbyint(double(i) * 100.0 / double(kopien))));
        if (report::LlPrint(job) < 0) {
            ui::showMessage({.text = Druckfehler});
            return;
        }
    }
}

} // namespace zv
