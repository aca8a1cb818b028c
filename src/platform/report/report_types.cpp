#include "platform/report/report_types.h"

namespace zv::report::target
{

QStringList all()
{
    return {Printer, Preview, Pdf, Jpeg, Bmp, Emf, Html, Rtf, File};
}

QString displayName(const QString& t)
{
    if (t == Printer)
        return QStringLiteral("Drucker");
    if (t == Preview)
        return QStringLiteral("Vorschau");
    if (t == Pdf)
        return QStringLiteral("PDF-Datei");
    if (t == Jpeg)
        return QStringLiteral("JPEG-Bild");
    if (t == Bmp)
        return QStringLiteral("BMP-Bild");
    if (t == Emf)
        return QStringLiteral("Vektorgrafik (SVG)");
    if (t == Html)
        return QStringLiteral("HTML-Datei");
    if (t == Rtf)
        return QStringLiteral("RTF-Datei");
    if (t == File)
        return QStringLiteral("Druckdatei");
    return t;
}

QString fileExtension(const QString& t)
{
    if (t == Pdf)
        return QStringLiteral("pdf");
    if (t == Jpeg)
        return QStringLiteral("jpg");
    if (t == Bmp)
        return QStringLiteral("bmp");
    if (t == Emf)
        return QStringLiteral("svg");
    if (t == Html)
        return QStringLiteral("htm");
    if (t == Rtf)
        return QStringLiteral("rtf");
    if (t == File)
        return QStringLiteral("prn");
    return {};
}

} // namespace zv::report::target
