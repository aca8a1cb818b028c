// Preview files: what is written comes back, and a damaged file is reported without being drawn
// or allocated from, whatever numbers it holds.
#include "support/temp_folder.h"

#include "platform/report/preview_file.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv::report
{
namespace
{

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PreviewFile, ItemsComeBackAsWritten)
{
    zv::test::TempFolder folder;
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 40));
    ImageStore images;
    images.insert(QStringLiteral("bild.png"), picture);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(11.5);
    font.setBold(true);
    font.setUnderline(true);
    font.setKerning(false);
    Page page;
    page.width = 297.0;
    page.height = 210.0;
    page.items = {
        TextItem{QRectF(1, 2, 30, -0.5), QStringLiteral("Grüße"), font, Qt::AlignRight | Qt::TextWordWrap,
                 QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xdef0)},
        TextItem{QRectF(0, 0, 1, 1), QString(), QFont(QStringLiteral("DejaVu Sans")), 0, QColor()},
        LineItem{QLineF(5, 6, -7, 8), 0.25, Qt::red},
        BoxItem{QRectF(9, 10, 11, 12), 0.5, Qt::blue, QColor(1, 2, 3, 4)},
        ImageItem{QRectF(13, 14, 15, 16), QStringLiteral("bild.png"), false},
    };
    const QString path = folder.file(QStringLiteral("liste.LL"));
    QString error;
    ASSERT_TRUE(writePreviewFile(path, {page, Page{}}, images, &error)) << error.toStdString();

    const PreviewDocument doc = readPreviewFile(path);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0].width, 297.0);
    EXPECT_EQ(doc.pages[0].height, 210.0);
    ASSERT_EQ(doc.pages[0].items.size(), page.items.size());
    const auto& text = std::get<TextItem>(doc.pages[0].items[0]);
    EXPECT_EQ(text.rect, QRectF(1, 2, 30, -0.5));
    EXPECT_EQ(text.text, QStringLiteral("Grüße"));
    EXPECT_EQ(text.font, font);
    EXPECT_EQ(text.flags, int(Qt::AlignRight | Qt::TextWordWrap));
    EXPECT_EQ(text.color.rgba64(), QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xdef0).rgba64());
    EXPECT_FALSE(std::get<TextItem>(doc.pages[0].items[1]).color.isValid());
    const auto& line = std::get<LineItem>(doc.pages[0].items[2]);
    EXPECT_EQ(line.line, QLineF(5, 6, -7, 8));
    EXPECT_EQ(line.width, 0.25);
    EXPECT_EQ(line.color, QColor(Qt::red));
    const auto& box = std::get<BoxItem>(doc.pages[0].items[3]);
    EXPECT_EQ(box.rect, QRectF(9, 10, 11, 12));
    EXPECT_EQ(box.frameColor, QColor(Qt::blue));
    EXPECT_EQ(box.fillColor, QColor(1, 2, 3, 4));
    const auto& image = std::get<ImageItem>(doc.pages[0].items[4]);
    EXPECT_EQ(image.source, QStringLiteral("bild.png"));
    EXPECT_FALSE(image.keepAspectRatio);
    EXPECT_EQ(doc.images.images().value(QStringLiteral("bild.png")).convertToFormat(QImage::Format_ARGB32),
              picture);
    EXPECT_TRUE(doc.pages[1].items.empty());
}

// A file of one page with one text "A" in "Liberation Sans"; its parts lie at these offsets.
struct Offset {
    static constexpr int ImageCount = 8, PageCount = 12, PageWidth = 16, ItemCount = 32, Tag = 36, X = 37,
                         TextLength = 69, FamilyLength = 74, FontSize = 93, FontStyle = 101, Flags = 102,
                         ColourValid = 106, End = 115;
};

QByteArray oneTextFile(const zv::test::TempFolder& folder)
{
    Page page;
    page.items = {TextItem{QRectF(1, 2, 3, 4), QStringLiteral("A"), QFont(QStringLiteral("Liberation Sans")),
                           Qt::AlignLeft, Qt::black}};
    ImageStore images;
    const QString path = folder.file(QStringLiteral("eins.LL"));
    writePreviewFile(path, {page}, images, nullptr);
    return readAll(path);
}

template <typename T> QByteArray patched(QByteArray bytes, int offset, T value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

TEST(PreviewFile, DamagedFilesAreReportedAndShowNothing)
{
    zv::test::TempFolder folder;
    const QByteArray good = oneTextFile(folder);
    ASSERT_EQ(good.size(), Offset::End);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    std::vector<Case> cases = {
        {"more pictures than the file holds", patched<quint32>(good, Offset::ImageCount, 0xffffffffu)},
        {"more pages than the file holds", patched<quint32>(good, Offset::PageCount, 0xffffffffu)},
        {"a page width that is no number", patched<double>(good, Offset::PageWidth, nan)},
        {"a page wider than any paper", patched<double>(good, Offset::PageWidth, 1e300)},
        {"more items than the file holds", patched<quint32>(good, Offset::ItemCount, 0x10000000u)},
        {"an unknown item", patched<quint8>(good, Offset::Tag, 9)},
        {"an endless position", patched<double>(good, Offset::X, inf)},
        {"a text longer than the file", patched<quint32>(good, Offset::TextLength, 0xfffffff0u)},
        {"a font family longer than the file", patched<quint32>(good, Offset::FamilyLength, 0x7fffffffu)},
        {"a font of no size", patched<double>(good, Offset::FontSize, 0.0)},
        {"a font larger than any page", patched<double>(good, Offset::FontSize, 1e9)},
        {"unknown font styles", patched<quint8>(good, Offset::FontStyle, 0xff)},
        {"unknown text flags", patched<qint32>(good, Offset::Flags, 0x7fffffff)},
        {"a colour neither valid nor invalid", patched<quint8>(good, Offset::ColourValid, 2)},
    };
    for (int size = 0; size < Offset::End; ++size)
        cases.push_back({"a file cut short", good.left(size)});
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.bytes.size()) + " bytes");
        const QString path = folder.write(QStringLiteral("kaputt%1.LL").arg(++number), c.bytes);
        const PreviewDocument doc = readPreviewFile(path);
        EXPECT_FALSE(doc.ok);
        EXPECT_TRUE(doc.pages.empty());
        EXPECT_TRUE(doc.images.images().isEmpty());
        EXPECT_FALSE(doc.error.isEmpty());
    }
    EXPECT_TRUE(readPreviewFile(folder.write(QStringLiteral("gut.LL"), good)).ok);
}

// The old format streamed Qt's own font record, whose list of families states its own length: a
// file of 116 bytes could ask for 100 GB. Such a file is refused without being read.
TEST(PreviewFile, AFontRecordAskingForMoreThanTheFileHoldsIsNotRead)
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << quint32(0x5A564C4C) << quint32(1) << quint32(0) << quint32(1) << 210.0 << 297.0 << quint32(1)
          << quint8(1) << QRectF(1, 2, 3, 4) << QStringLiteral("A") << QFont(QStringLiteral("Bomb"))
          << qint32(0) << QColor(Qt::black);
    }
    // the second "Bomb" is the only entry of the families list; its count lies before its length
    const QByteArray family = QByteArray::fromHex("0042006f006d0062");
    const qsizetype second = bytes.indexOf(family, bytes.indexOf(family) + 1);
    ASSERT_GT(second, 8);
    bytes = patched<quint32>(bytes, int(second - 8), 0xfffffff0u);
    zv::test::TempFolder folder;
    const PreviewDocument doc = readPreviewFile(folder.write(QStringLiteral("bombe.LL"), bytes));
    EXPECT_FALSE(doc.ok);
    EXPECT_TRUE(doc.pages.empty());
}

} // namespace
} // namespace zv::report
