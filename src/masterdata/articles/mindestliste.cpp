/*
 * Selects the articles below their minimum stock and prints them as a list. The check and the
 * print both go through unterschritten, so they apply the same filter. For the print,
 * druckeMindestliste first defines the fields without values and then hands runList the callbacks
 * from zeilen, which fetch the rows one at a time. The rows share one recordset and its cursor, so
 * the cursor must stand on the first article when the run starts.
 */
#include "masterdata/articles/mindestliste.h"

#include "app/prints/report_values.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/report/ui/print_runs.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/messages/error_box.h"

namespace zv::artikel
{

namespace
{

using namespace report;

std::unique_ptr<db::Recordset> unterschritten(db::Database& db, const QString& sortfolge)
{
    return db.openDynaset(articleKind().table, QString::fromLatin1(Mindest_Filter), sortfolge);
}

// With `leer` a field keeps its name and type but gets an invalid QVariant as its value, which
// declares the columns before there is a row to print.
void definiereZeile(JobCore& job, const db::Recordset& artikel, bool leer)
{
    for (int feld = 0; feld < artikel.fieldCount(); ++feld) {
        definiereListenfeld(job, artikel.fieldName(feld), artikel.fieldType(feld),
                            leer ? QVariant() : artikel.field(feld));
    }
}

// The articles from the first one on, one row each; no variables on a page.
ListRows zeilen(db::Recordset& artikel)
{
    // The row count is fixed here, and the recordset is captured by reference: it must outlive the
    // run, which the local pointer in druckeMindestliste ensures.
    return {int(artikel.RecordCount()), [](JobCore& job) { job.startDefinitions(); },
            [&artikel, aktuell = 0](JobCore& job, int index) mutable {
                // The cursor moves forward only, so the indexes must not decrease. Going from
                // index 1 to 3 takes two MoveNext calls; asking for 3 again moves nothing.
                for (; aktuell < index; ++aktuell)
                    artikel.MoveNext();
                definiereZeile(job, artikel, false);
            }};
}

} // namespace

bool hatUnterschreitung(db::Database& db, const QString& sortfolge)
{
    return unterschritten(db, sortfolge)->RecordCount() > 0;
}

void druckeMindestliste(report::ReportControl& control, QWidget* fenster, db::Database& db,
                        const QString& projekt)
{
    Job& job = control.job();
    try {
        const std::unique_ptr<db::Recordset> artikel = unterschritten(db, QStringLiteral("[Bezeichnung]"));
        artikel->MoveLast(); // no article below its minimum any more: error 3021
        // Back to the row that the callbacks count as index 0.
        artikel->MoveFirst();
        definiereZeile(job, *artikel, true);
        runList(job,
                {.layoutPath = projekt,
                 .parent = fenster,
                 .failureText = QStringLiteral("Fehler beim Listendruck"),
                 .dialogTitle = QStringLiteral("Drucker- Optionen wählen"),
                 .showPreview = true},
                zeilen(*artikel));
    } catch (...) {
        Fehler_Anzeigen();
    }
}

} // namespace zv::artikel
