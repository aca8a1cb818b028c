#include "platform/canvas/pdf_export.h"

#include "platform/canvas/canvas_error.h"
#include "platform/canvas/page_display.h"
#include "platform/canvas/units.h"
#include "platform/print/paged_output.h"

#include <QFile>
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
    print::PagedOutput output(writer);
    print::ImageStore images;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (!output.addPage(displayPage(document, i), images)) {
            throw CanvasError("cannot write the PDF file " + path.toStdString());
        }
    }
    if (document.pageCount() == 0) {
        // A document without pages still gives a readable file, of one empty page.
        QPainter blank(&writer);
    }
    if (!output.finish()) {
        throw CanvasError("cannot write the PDF file " + path.toStdString());
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        throw CanvasError("cannot write the PDF file " + path.toStdString());
    }
}

} // namespace zv::canvas
