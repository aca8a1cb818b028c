#include "platform/report/preview_file.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace zv::report
{
namespace
{

constexpr quint32 Magic = 0x5A564C4C; // "ZVLL"
constexpr quint32 Version = 1;
enum Tag : quint8 { TagText = 1, TagLine = 2, TagBox = 3, TagImage = 4 };

struct ItemWriter {
    QDataStream& s;
    void operator()(const TextItem& t)
    {
        s << quint8(TagText) << t.rect << t.text << t.font << qint32(t.flags) << t.color;
    }
    void operator()(const LineItem& l) { s << quint8(TagLine) << l.line << l.width << l.color; }
    void operator()(const BoxItem& b)
    {
        s << quint8(TagBox) << b.rect << b.frameWidth << b.frameColor << b.fillColor;
    }
    void operator()(const ImageItem& i) { s << quint8(TagImage) << i.rect << i.source << i.keepAspectRatio; }
};

bool readItem(QDataStream& s, PageItem& item)
{
    quint8 tag = 0;
    s >> tag;
    switch (tag) {
    case TagText: {
        TextItem t;
        qint32 flags = 0;
        s >> t.rect >> t.text >> t.font >> flags >> t.color;
        t.flags = flags;
        item = t;
        return true;
    }
    case TagLine: {
        LineItem l;
        s >> l.line >> l.width >> l.color;
        item = l;
        return true;
    }
    case TagBox: {
        BoxItem b;
        s >> b.rect >> b.frameWidth >> b.frameColor >> b.fillColor;
        item = b;
        return true;
    }
    case TagImage: {
        ImageItem i;
        s >> i.rect >> i.source >> i.keepAspectRatio;
        item = i;
        return true;
    }
    default:
        return false;
    }
}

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
    QSet<QString> used;
    for (const Page& page : pages)
        for (const PageItem& item : page.items)
            if (const auto* i = std::get_if<ImageItem>(&item))
                used.insert(i->source);
    s << quint32(used.size());
    for (const QString& source : used)
        s << source << images.image(source);
    s << quint32(pages.size());
    for (const Page& page : pages) {
        s << page.width << page.height << quint32(page.items.size());
        ItemWriter writer{s};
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
    QDataStream s(&file);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, imageCount = 0, pageCount = 0;
    s >> magic >> version;
    if (magic != Magic || version != Version) {
        doc.error = QStringLiteral("\"%1\" ist keine Vorschau-Datei dieses Programms.").arg(path);
        return doc;
    }
    s >> imageCount;
    for (quint32 i = 0; i < imageCount && s.status() == QDataStream::Ok; ++i) {
        QString source;
        QImage image;
        s >> source >> image;
        doc.images.insert(source, image);
    }
    s >> pageCount;
    for (quint32 p = 0; p < pageCount && s.status() == QDataStream::Ok; ++p) {
        Page page;
        quint32 itemCount = 0;
        s >> page.width >> page.height >> itemCount;
        for (quint32 i = 0; i < itemCount && s.status() == QDataStream::Ok; ++i) {
            PageItem item;
            if (!readItem(s, item)) {
                doc.error = QStringLiteral("Die Vorschau-Datei \"%1\" ist beschädigt.").arg(path);
                return doc;
            }
            page.items.push_back(std::move(item));
        }
        doc.pages.push_back(std::move(page));
    }
    if (s.status() != QDataStream::Ok) {
        doc.error = QStringLiteral("Die Vorschau-Datei \"%1\" ist beschädigt.").arg(path);
        doc.pages.clear();
        return doc;
    }
    doc.ok = true;
    return doc;
}

} // namespace zv::report
