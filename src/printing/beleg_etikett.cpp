#include "printing/beleg_etikett.h"

#include "app/prints/address_label.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/numeric_text.h"
#include "platform/report/ui/print_runs.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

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

} // namespace

std::optional<QString> EtikettPreview(ReportControl& control, QWidget*, db::Database& firma,
                                      const QString& belegnummer, const QString& projekt,
                                      const QString& anzahl)
{
    Job& job = control.job();
    job.deletePreviewFiles(projekt);
    std::optional<QString> vorschau;
    ui::runTrapped([&] {
        const auto kunde = kundeDesBelegs(firma, belegnummer);
        if (!kunde)
            return;
        job.startDefinitions();
        definiereEtikettvariablen(job, *kunde, kunde->fieldCount(), false);
        const QString text = anzahl.trimmed();
        const RunResult lauf =
            runPreview(job, {ProjectKind::Label, projekt, EtikettFehler},
                       text.isEmpty() ? 1 : format::CInt(text), [&kunde](JobCore& etikett) {
                           definiereEtikettvariablen(etikett, *kunde, kunde->fieldCount(), true);
                       });
        if (lauf.done())
            vorschau = lauf.file;
    });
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
