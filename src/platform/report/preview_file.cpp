#include "platform/report/preview_file.h"

#include "platform/format/stored_numbers.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QSet>

#include <optional>

namespace zv::report
{
namespace
{

constexpr quint32 Magic = 0x5A564C4C; // "ZVLL"
constexpr quint32 Version = 2;
enum Tag : quint8 { TagText = 1, TagLine = 2, TagBox = 3, TagImage = 4 };

// The ranges of what a preview file holds: millimetres on a page, line widths, font sizes, the
// text flags a page item uses, and the pictures' size.
constexpr double MaxPageSize = 5000.0;
constexpr double MaxPosition = 2 * MaxPageSize; // items may reach beyond the page; they are cut
constexpr double MaxLineWidth = 100.0;
constexpr double MaxFontSize = 1000.0;
constexpr int TextFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine |
                          Qt::TextDontClip | Qt::TextExpandTabs | Qt::TextWordWrap | Qt::TextWrapAnywhere;
constexpr int MaxImageSide = 20000;
constexpr int ImageAllocationLimitMB = 256;

// The least bytes of a picture (two empty byte strings), a page (size and item count) and an
// item (a picture item: tag, rectangle, empty path, flag); counts are bounded by them.
constexpr qint64 LeastImageBytes = 8;
constexpr qint64 LeastPageBytes = 20;
constexpr qint64 LeastItemBytes = 38;

// The font styles a page item carries besides family and size.
enum FontStyle : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8, Kerning = 16 };

// Writes the parts of a preview file; texts and pictures as byte strings of a stated length.
struct Writer {
    QDataStream& s;

    void bytes(const QByteArray& b)
    {
        s << quint32(b.size());
        s.writeRawData(b.constData(), int(b.size()));
    }
    void text(const QString& t) { bytes(t.toUtf8()); }
    void rect(const QRectF& r) { s << r.x() << r.y() << r.width() << r.height(); }
    void color(const QColor& c)
    {
        const QRgba64 deep = c.rgba64();
        s << quint8(c.isValid()) << deep.red() << deep.green() << deep.blue() << deep.alpha();
    }
    void font(const QFont& f)
    {
        text(f.family());
        s << f.pointSizeF()
          << quint8((f.bold() ? Bold : 0) | (f.italic() ? Italic : 0) | (f.underline() ? Underline : 0) |
                    (f.strikeOut() ? StrikeOut : 0) | (f.kerning() ? Kerning : 0));
    }
    void image(const QImage& image)
    {
        QByteArray png;
        if (!image.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        bytes(png);
    }

    void operator()(const TextItem& t)
    {
        s << quint8(TagText);
        rect(t.rect);
        text(t.text);
        font(t.font);
        s << qint32(t.flags & TextFlags);
        color(t.color);
    }
    void operator()(const LineItem& l)
    {
        s << quint8(TagLine) << l.line.x1() << l.line.y1() << l.line.x2() << l.line.y2() << l.width;
        color(l.color);
    }
    void operator()(const BoxItem& b)
    {
        s << quint8(TagBox);
        rect(b.rect);
        s << b.frameWidth;
        color(b.frameColor);
        color(b.fillColor);
    }
    void operator()(const ImageItem& i)
    {
        s << quint8(TagImage);
        rect(i.rect);
        text(i.source);
        s << quint8(i.keepAspectRatio);
    }
};

// Reads the parts of a preview file with limits of its own: every number is checked against its
// range, every count and length against the bytes left in the file, before anything is made of
// it. The first fault marks the stream corrupt; what is read after it is not used.
class Reader
{
  public:
    explicit Reader(QIODevice& device) : s_(&device) { s_.setVersion(QDataStream::Qt_6_4); }

    bool ok() const { return s_.status() == QDataStream::Ok; }
    void fail() { s_.setStatus(QDataStream::ReadCorruptData); }

    quint8 byte()
    {
        quint8 b = 0;
        s_ >> b;
        return b;
    }
    quint32 word()
    {
        quint32 w = 0;
        s_ >> w;
        return w;
    }
    bool flag()
    {
        const quint8 b = byte();
        if (b > 1)
            fail();
        return b == 1;
    }
    double number(double least, double most)
    {
        double v = 0;
        s_ >> v;
        if (ok() && !zv::format::isWithin(v, least, most))
            fail();
        return ok() ? v : 0.0;
    }
    // A count of parts of at least `leastBytes` each: no more than the rest of the file can hold.
    quint32 count(qint64 leastBytes)
    {
        const quint32 n = word();
        if (ok() && qint64(n) * leastBytes > left())
            fail();
        return ok() ? n : 0;
    }
    QByteArray bytes()
    {
        const quint32 n = word();
        if (!ok() || qint64(n) > left()) {
            fail();
            return {};
        }
        QByteArray b(qsizetype(n), Qt::Uninitialized);
        if (s_.readRawData(b.data(), int(n)) != int(n))
            fail();
        return ok() ? b : QByteArray();
    }
    QString text()
    {
        const QByteArray b = bytes();
        return QString::fromUtf8(b);
    }
    QRectF rect()
    {
        const double x = number(-MaxPosition, MaxPosition);
        const double y = number(-MaxPosition, MaxPosition);
        const double w = number(-MaxPosition, MaxPosition);
        const double h = number(-MaxPosition, MaxPosition);
        return QRectF(x, y, w, h);
    }
    QColor color()
    {
        const bool valid = flag();
        quint16 r = 0, g = 0, b = 0, a = 0;
        s_ >> r >> g >> b >> a;
        return valid ? QColor::fromRgba64(r, g, b, a) : QColor();
    }
    QFont font()
    {
        const QString family = text();
        const double size = number(0.0, MaxFontSize);
        const quint8 style = byte();
        if (!ok() || size <= 0.0 || style > (Bold | Italic | Underline | StrikeOut | Kerning)) {
            fail();
            return {};
        }
        QFont f(family);
        f.setPointSizeF(size);
        f.setBold(style & Bold);
        f.setItalic(style & Italic);
        f.setUnderline(style & Underline);
        f.setStrikeOut(style & StrikeOut);
        f.setKerning(style & Kerning);
        return f;
    }
    // A picture as PNG, decoded only when its size is within bounds.
    QImage image()
    {
        QByteArray png = bytes();
        if (!ok() || png.isEmpty())
            return {};
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        reader.setAllocationLimit(ImageAllocationLimitMB);
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > MaxImageSide || size.height() > MaxImageSide) {
            fail();
            return {};
        }
        QImage image = reader.read();
        if (image.isNull())
            fail();
        return image;
    }

    std::optional<PageItem> item()
    {
        switch (byte()) {
        case TagText: {
            TextItem t;
            t.rect = rect();
            t.text = text();
            t.font = font();
            qint32 flags = 0;
            s_ >> flags;
            if (flags & ~TextFlags)
                fail();
            t.flags = flags;
            t.color = color();
            return t;
        }
        case TagLine: {
            LineItem l;
            const double x1 = number(-MaxPosition, MaxPosition);
            const double y1 = number(-MaxPosition, MaxPosition);
            const double x2 = number(-MaxPosition, MaxPosition);
            const double y2 = number(-MaxPosition, MaxPosition);
            l.line = QLineF(x1, y1, x2, y2);
            l.width = number(0.0, MaxLineWidth);
            l.color = color();
            return l;
        }
        case TagBox: {
            BoxItem b;
            b.rect = rect();
            b.frameWidth = number(0.0, MaxLineWidth);
            b.frameColor = color();
            b.fillColor = color();
            return b;
        }
        case TagImage: {
            ImageItem i;
            i.rect = rect();
            i.source = text();
            i.keepAspectRatio = flag();
            return i;
        }
        default:
            fail();
            return std::nullopt;
        }
    }

  private:
    qint64 left() const { return s_.device()->bytesAvailable(); }

    QDataStream s_;
};

} // namespace

QString previewFileOf(const QString& layoutPath)
{
    const QFileInfo info(layoutPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".LL"));
}

bool writePreviewFile(const QString& path, const std::vector<Page>& pages, ImageStore& images, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Die Vorschau-Datei \"%1\" kann nicht geschrieben werden: %2")
                         .arg(path, file.errorString());
        return false;
    }
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_6_4);
    s << Magic << Version;
    Writer writer{s};
    QSet<QString> used;
    for (const Page& page : pages)
        for (const PageItem& item : page.items)
            if (const auto* i = std::get_if<ImageItem>(&item))
                used.insert(i->source);
    s << quint32(used.size());
    for (const QString& source : used) {
        writer.text(source);
        writer.image(images.image(source));
    }
    s << quint32(pages.size());
    for (const Page& page : pages) {
        s << page.width << page.height << quint32(page.items.size());
        for (const PageItem& item : page.items)
            std::visit(writer, item);
    }
    if (s.status() != QDataStream::Ok || !file.commit()) {
        if (error)
            *error = QStringLiteral("Die Vorschau-Datei \"%1\" kann nicht geschrieben werden.").arg(path);
        return false;
    }
    return true;
}

PreviewDocument readPreviewFile(const QString& path)
{
    PreviewDocument doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        doc.error = QStringLiteral("Die Vorschau-Datei \"%1\" wurde nicht gefunden.").arg(path);
        return doc;
    }
    Reader r(file);
    const quint32 magic = r.word();
    const quint32 version = r.word();
    if (!r.ok() || magic != Magic || version != Version) {
        doc.error = QStringLiteral("\"%1\" ist keine Vorschau-Datei dieses Programms.").arg(path);
        return doc;
    }
    const quint32 imageCount = r.count(LeastImageBytes);
    for (quint32 i = 0; i < imageCount && r.ok(); ++i) {
        const QString source = r.text();
        const QImage image = r.image();
        doc.images.insert(source, image);
    }
    const quint32 pageCount = r.count(LeastPageBytes);
    for (quint32 p = 0; p < pageCount && r.ok(); ++p) {
        Page page;
        page.width = r.number(1.0, MaxPageSize);
        page.height = r.number(1.0, MaxPageSize);
        const quint32 itemCount = r.count(LeastItemBytes);
        for (quint32 i = 0; i < itemCount && r.ok(); ++i) {
            if (std::optional<PageItem> item = r.item())
                page.items.push_back(std::move(*item));
        }
        doc.pages.push_back(std::move(page));
    }
    if (!r.ok()) {
        doc.error = QStringLiteral("Die Vorschau-Datei \"%1\" ist beschädigt.").arg(path);
        doc.pages.clear();
        doc.images = ImageStore();
        return doc;
    }
    doc.ok = true;
    return doc;
}

} // namespace zv::report
