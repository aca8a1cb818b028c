/*
 * Prints the articles selected by Mindest_Filter as a list and shows the result in the print
 * preview. hatUnterschreitung() tells a caller whether there is anything to print, and
 * druckeMindestliste() does the printing; both open their records through unterschritten(), so
 * they judge by the same filter. The print declares the columns once without values, lets
 * druckeSeiten() run the job page by page, and displays the preview only when the job got to its
 * end.
 */
#include "masterdata/mindestliste.h"

#include "app/report_values.h"
#include "masterdata/masterdata_kind.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace zv::artikel
{

namespace
{

using namespace report;

constexpr int VersteckterWert = -32768;
constexpr int Listenprojekt = 2;

std::unique_ptr<db::Recordset> unterschritten(db::Database& db, const QString& sortfolge)
{
    return db.openDynaset(articleKind().table, QString::fromLatin1(Mindest_Filter), sortfolge);
}

// With leer set, the column names and types are declared with null values, so the job knows its
// fields before it is started; the print loop then declares them again with each article's values.
void definiereZeile(Job& job, const db::Recordset& artikel, bool leer)
{
    for (int feld = 0; feld < artikel.fieldCount(); ++feld) {
        definiereListenfeld(job, artikel.fieldName(feld), artikel.fieldType(feld),
                            leer ? QVariant() : artikel.field(feld));
    }
}

void meldeFehler()
{
    ui::showMessage({.text = QStringLiteral("Fehler beim Listendruck")});
}

// From the start of the job to its end; false when it ended before the pages were printed.
bool druckeSeiten(Job& job, QWidget* fenster, db::Recordset& artikel, const QString& projekt)
{
    LlSetOptionStringA(job, option::ExportModule, QStringLiteral("cmll13ex.llx"));
    LlXSetParameterA(job, 1, {}, exportparam::SendAsMail, QStringLiteral("0"));
    if (LlPrintWithBoxStartA(job, Listenprojekt, projekt, printmode::ChosenInDialog, 1, fenster,
                             QStringLiteral("Drucken...")) < 0) {
        meldeFehler();
        LlPrintEnd(job, 0);
        return false;
    }
    LlPrintSetOption(job, int(PrintOption::FirstPage), VersteckterWert);
    LlPrintSetOption(job, int(PrintOption::Copies), VersteckterWert);
    if (const int antwort = LlPrintOptionsDialogA(job, fenster, QStringLiteral("Drucker- Optionen wählen"));
        antwort < 0) {
        // Cancelling the options dialog also gives a negative result; it ends the job without an
        // error message.
        if (antwort != result::UserAbort) {
            meldeFehler();
        }
        LlPrintEnd(job, 0);
        return false;
    }
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);

    const long anzahl = artikel.RecordCount();
    long nummer = 1;
    while (!artikel.AtEOF() &&
           LlPrintGetCurrentPage(job) <= LlPrintGetOption(job, int(PrintOption::LastPage))) {
        LlDefineVariableStart(job);
        int letztes = LlPrint(job);
        if (letztes < 0) {
            meldeFehler();
            LlPrintEnd(job, 0);
            return false;
        }
        while (!artikel.AtEOF() && letztes == 0) {
            definiereZeile(job, artikel, false);
            // The share printed, a half to the even neighbour.
            LlPrintSetBoxTextA(job, QStringLiteral("Drucke zu ") + drucker,
                               int(std::nearbyint(double(nummer) * 100.0 / double(anzahl))));
            // A nonzero result leaves the inner loop without moving on, so the same article is
            // declared and printed again once LlPrint has begun the next page.
            letztes = LlPrintFields(job);
            if (letztes == 0) {
                artikel.MoveNext();
                // The number rises only while another article follows, so it ends at anzahl: with
                // 8 articles the bar runs from 12 (12.5 to even) over 25 and 38 to 100.
                if (!artikel.AtEOF()) {
                    ++nummer;
                }
            }
        }
    }
    LlPrintEnd(job, 0);
    return true;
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
        artikel->MoveFirst();
        definiereZeile(job, *artikel, true);
        if (!druckeSeiten(job, fenster, *artikel, projekt)) {
            return;
        }
    } catch (...) {
        // An error from MoveLast comes before the job is started, and then there is no print to
        // end.
        if (job.isStarted()) {
            LlPrintEnd(job, 0);
        }
        Fehler_Anzeigen();
        return;
    }
    try {
        control.afterPrint(115);
        control.afterPrint(116);
        LlPreviewDisplayA(job, projekt, {}, fenster);
        LlPreviewDeleteFilesA(job, projekt, {});
    } catch (...) {
    }
}

} // namespace zv::artikel
