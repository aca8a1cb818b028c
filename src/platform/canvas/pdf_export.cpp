#include "platform/canvas/pdf_export.h"

#include "platform/canvas/canvas_error.h"
#include "platform/canvas/page_painter.h"
#include "platform/canvas/units.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace zv::canvas
{

void writePdf(const Document& document, const QString& path, const QString& title)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw CanvasError("cannot write the PDF file " + path.toStdString() + ": " +
                          file.errorString().toStdString());
    }
    QPdfWriter writer(&file);
    writer.setResolution(static_cast<int>(kTwipsPerInch));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zorbel-Vendrak"));
    const auto layoutOf = [](const Page& page) {
        return QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF(0, 0, 0, 0));
    };
    if (document.pageCount() > 0) {
        writer.setPageLayout(layoutOf(document.page(0)));
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw CanvasError("cannot write the PDF file " + path.toStdString());
    }
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutOf(document.page(i)));
            writer.newPage();
        }
        paintPage(painter, document, i);
    }
    painter.end();
    file.close();
    if (file.error() != QFileDevice::NoError) {
        throw CanvasError("cannot write the PDF file " + path.toStdString());
    }
}

} // namespace zv::canvas
