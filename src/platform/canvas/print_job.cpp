#include "platform/canvas/print_job.h"

#include "platform/canvas/page_display.h"
#include "platform/print/paged_output.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace zv::canvas
{

namespace
{

QPageLayout layoutOf(const Page& page)
{
    return QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF(0, 0, 0, 0));
}

// Fills the "%d" and "%s" places of a progress text in order.
QString fillPlaces(QString pattern, const QStringList& values)
{
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype d = pattern.indexOf(QLatin1String("%d"), from);
        const qsizetype s = pattern.indexOf(QLatin1String("%s"), from);
        const qsizetype at = d < 0 ? s : (s < 0 ? d : std::min(d, s));
        if (at < 0) {
            break;
        }
        pattern.replace(at, 2, value);
        from = at + value.size();
    }
    return pattern;
}

QString progressText(int page, int last, const QPrinter& printer)
{
    const QString output =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return fillPlaces(QStringLiteral("Drucke Seite %d of"), {QString::number(page)}) + QLatin1Char(' ') +
           QString::number(last) + QLatin1Char('\n') +
           fillPlaces(QStringLiteral("on the %s on %s"), {printer.printerName(), output});
}

} // namespace

PrintResult printDocument(const Document& document, QPrinter& printer, QWidget* parent)
{
    if (document.pageCount() == 0) {
        return PrintResult::Printed;
    }
    int first = 1;
    int last = document.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, std::max(first, printer.toPage()));
    }
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(document.page(first - 1)));

    QProgressDialog progress(parent);
    progress.setWindowTitle(QStringLiteral("Drucke..."));
    progress.setCancelButtonText(QStringLiteral("Abbrechen"));
    progress.setRange(0, last - first + 1);
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::WindowModal);

    print::PagedOutput output(printer);
    print::ImageStore images;
    for (int page = first; page <= last; ++page) {
        progress.setLabelText(progressText(page, last, printer));
        progress.setValue(page - first);
        if (progress.wasCanceled()) {
            printer.abort();
            output.finish();
            return PrintResult::Cancelled;
        }
        if (!output.addPage(displayPage(document, page - 1), images)) {
            output.finish();
            return PrintResult::Failed;
        }
    }
    progress.setValue(last - first + 1);
    return output.finish() ? PrintResult::Printed : PrintResult::Failed;
}

PrintResult printWithDialog(const Document& document, QWidget* parent, bool showDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    if (document.pageCount() > 0) {
        printer.setPageLayout(layoutOf(document.page(0)));
    }
    if (showDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, std::max(1, document.pageCount()));
        if (dialog.exec() != QDialog::Accepted) {
            return PrintResult::Cancelled;
        }
    }
    return printDocument(document, printer, parent);
}

} // namespace zv::canvas
