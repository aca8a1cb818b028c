#include "printing/beleg_etikett.h"

#include "app/address_label.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/format/numeric_text.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

#include <QFile>
#include <cmath>
#include <memory>

namespace zv::druck
{
namespace
{

using namespace report;

const QString EtikettFehler = QStringLiteral("Fehler beim Etiketten drucken");

// The customer's row of the document, open and current; nothing after the lookup's own message.
// 3021 when the document is missing.
std::unique_ptr<db::Recordset> kundeDesBelegs(db::Database& firma, const QString& belegnummer)
{
    QVariant kundennummer;
    {
        const auto belege = firma.openTable(QStringLiteral("Rechnung_Tabelle"));
        belege->setIndex(QStringLiteral("Rechnungsnummer_Index"));
        belege->Seek(QStringLiteral("="), {belegnummer});
        kundennummer = belege->field(QStringLiteral("Kundennummer"));
    }
    if (kundennummer.isNull()) {
        ui::information(QStringLiteral("Keine Kundennummer"));
        return nullptr;
    }
    auto kunden = firma.openTable(QStringLiteral("Kunden_Tabelle"));
    kunden->setIndex(QStringLiteral("Kundennummer_Index"));
    kunden->Seek(QStringLiteral("="), {kundennummer.toString()});
    if (kunden->NoMatch()) {
        ui::information(QStringLiteral("Kunde nicht gefunden"));
        return nullptr;
    }
    return kunden;
}

// The preview's labels, from the start to the end of the job; true when every label was output.
bool zeigeEtiketten(Job& job, const db::Recordset& kunde, const QString& projekt, const QString& anzahlText)
{
    if (LlPrintStartA(job, int(ProjectKind::Label), projekt, printmode::Preview, 0) < 0) {
        ui::showMessage({.text = EtikettFehler});
        LlPrintEnd(job, 0);
        return false;
    }
    const QString text = anzahlText.trimmed();
    const int anzahl = text.isEmpty() ? 1 : format::CInt(text);
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);
    for (int etikett = 1; etikett <= anzahl; ++etikett) {
        LlDefineVariableStart(job);
        definiereEtikettvariablen(job, kunde, kunde.fieldCount(), true);
        LlPrintSetBoxTextA(job, QStringLiteral("Druck auf ") + drucker,
                           int(std::nearbyint(etikett * 100.0 / anzahl)));
        if (LlPrint(job) < 0) {
            ui::showMessage({.text = EtikettFehler});
            LlPrintEnd(job, 0);
            return false;
        }
    }
    return LlPrintEnd(job, 0) >= 0;
}

} // namespace

std::optional<QString> EtikettPreview(ReportControl& control, QWidget*, db::Database& firma,
                                      const QString& belegnummer, const QString& projekt,
                                      const QString& anzahl)
{
    Job& job = control.job();
    const QString vorschau = JobCore::previewFile(projekt);
    QFile::remove(vorschau);
    bool gezeigt = false;
    ui::runTrapped([&] {
        try {
            const auto kunde = kundeDesBelegs(firma, belegnummer);
            if (!kunde)
                return;
            LlDefineVariableStart(job);
            definiereEtikettvariablen(job, *kunde, kunde->fieldCount(), false);
            gezeigt = zeigeEtiketten(job, *kunde, projekt, anzahl);
        } catch (...) {
            if (job.isStarted())
                LlPrintEnd(job, 0);
            throw;
        }
    });
    if (!gezeigt) {
        QFile::remove(vorschau); // a part of a preview is none
        return std::nullopt;
    }
    return vorschau;
}

void PrintAuswEtk(ReportControl& control, QWidget* fenster, db::Database& firma, const QString& belegnummer,
                  const QString& projekt)
{
    ui::runTrapped([&] {
        const auto kunde = kundeDesBelegs(firma, belegnummer);
        if (kunde)
            druckeEtikett(control, fenster, *kunde, kunde->fieldCount(), projekt);
    });
}

} // namespace zv::druck
