#include "support/golden_pages.h"

#include "platform/report/preview_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace zv::test
{
namespace
{

using print::Page;

// Whole millimetres of a length in the page's units.
long mm(double units, const Page& page)
{
    return std::lround(units / page.unitsPerInch * print::kMillimetresPerInch);
}

QString box(const QRectF& rect, const Page& page)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(mm(rect.x(), page), 4)
        .arg(mm(rect.y(), page), 4)
        .arg(mm(rect.width(), page), 4)
        .arg(mm(rect.height(), page), 4);
}

QString colour(const QColor& color)
{
    if (color.alpha() == 0)
        return QStringLiteral("none");
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Family, size in points (a tenth), bold, italic and underlined.
QString font(const QFont& font, const Page& page)
{
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() / page.unitsPerInch * 72.0;
    QString text = QStringLiteral("%1 %2").arg(font.family()).arg(std::round(points * 10.0) / 10.0);
    if (font.bold())
        text += QStringLiteral(" fett");
    if (font.italic())
        text += QStringLiteral(" kursiv");
    if (font.underline())
        text += QStringLiteral(" unterstrichen");
    return text;
}

QString alignment(int flags)
{
    QString text = (flags & Qt::AlignRight)     ? QStringLiteral("rechts")
                   : (flags & Qt::AlignHCenter) ? QStringLiteral("mitte")
                   : (flags & Qt::AlignJustify) ? QStringLiteral("block")
                                                : QStringLiteral("links");
    if (flags & Qt::TextWordWrap)
        text += QStringLiteral(" umbruch");
    return text;
}

QString quoted(QString text)
{
    text.replace(QChar('\\'), QStringLiteral("\\\\")).replace(QChar('\n'), QStringLiteral("\\n"));
    text.replace(QChar('"'), QStringLiteral("\\\""));
    return QChar('"') + text + QChar('"');
}

QString itemLine(const print::PageItem& item, const Page& page)
{
    if (const auto* text = std::get_if<print::TextItem>(&item)) {
        QString line = QStringLiteral("Text  %1  %2, %3")
                           .arg(box(text->rect, page), font(text->font, page), alignment(text->flags));
        if (text->color != Qt::black)
            line += QStringLiteral(", ") + colour(text->color);
        return line + QStringLiteral("  ") + quoted(text->text);
    }
    if (const auto* line = std::get_if<print::LineItem>(&item)) {
        return QStringLiteral("Linie %1 %2 %3 %4  %5 mm %6")
            .arg(mm(line->line.x1(), page), 4)
            .arg(mm(line->line.y1(), page), 4)
            .arg(mm(line->line.x2(), page), 4)
            .arg(mm(line->line.y2(), page), 4)
            .arg(line->width / page.unitsPerInch * print::kMillimetresPerInch, 0, 'f', 1)
            .arg(colour(line->color));
    }
    if (const auto* rect = std::get_if<print::BoxItem>(&item)) {
        return QStringLiteral("Box   %1  Rahmen %2 mm %3, Fläche %4")
            .arg(box(rect->rect, page))
            .arg(rect->frameWidth / page.unitsPerInch * print::kMillimetresPerInch, 0, 'f', 1)
            .arg(colour(rect->frameColor), colour(rect->fillColor));
    }
    const auto& image = std::get<print::ImageItem>(item);
    return QStringLiteral("Bild  %1  %2").arg(box(image.rect, page), QFileInfo(image.source).fileName());
}

// The lines that differ, with two lines of context, from a longest common run of lines.
QString difference(const QStringList& expected, const QStringList& printed)
{
    const auto n = expected.size();
    const auto m = printed.size();
    std::vector<std::vector<int>> common(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (auto i = n - 1; i >= 0; --i)
        for (auto j = m - 1; j >= 0; --j)
            common[i][j] = expected[i] == printed[j] ? common[i + 1][j + 1] + 1
                                                     : std::max(common[i + 1][j], common[i][j + 1]);
    struct Step {
        QChar mark;
        QString text;
        qsizetype line; // in the expected file, 1-based
    };
    std::vector<Step> steps;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == printed[j]) {
            steps.push_back({QChar(' '), expected[i], i + 1});
            ++i, ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({QChar('-'), expected[i], i + 1});
            ++i;
        } else {
            steps.push_back({QChar('+'), printed[j], i + 1});
            ++j;
        }
    }
    // Every change with two lines of context; a gap starts a new piece with its line number.
    constexpr qsizetype Context = 2;
    constexpr qsizetype MaxLines = 120;
    const qsizetype count = qsizetype(steps.size());
    std::vector<bool> shown(steps.size(), false);
    for (qsizetype k = 0; k < count; ++k) {
        if (steps[std::size_t(k)].mark == QChar(' '))
            continue;
        for (qsizetype c = std::max<qsizetype>(0, k - Context); c <= std::min(count - 1, k + Context); ++c)
            shown[std::size_t(c)] = true;
    }
    QStringList out;
    for (qsizetype k = 0; k < count && out.size() < MaxLines; ++k) {
        if (!shown[std::size_t(k)])
            continue;
        if (k == 0 || !shown[std::size_t(k - 1)])
            out << QStringLiteral("@@ Zeile %1").arg(steps[std::size_t(k)].line);
        out << steps[std::size_t(k)].mark + steps[std::size_t(k)].text;
    }
    if (out.size() >= MaxLines)
        out << QStringLiteral("...");
    return out.join(QChar('\n'));
}

QStringList lines(const QString& text)
{
    QStringList all = text.split(QChar('\n'));
    if (!all.isEmpty() && all.back().isEmpty())
        all.removeLast();
    return all;
}

} // namespace

QString pagesAsText(const std::vector<print::Page>& pages)
{
    // Today's date stands for itself, so that an expected file holds on any day.
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QString text;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        text += QStringLiteral("Seite %1 (%2 x %3 mm)\n")
                    .arg(p + 1)
                    .arg(std::lround(page.widthInMillimetres()))
                    .arg(std::lround(page.heightInMillimetres()));
        for (const print::PageItem& item : page.items)
            text += itemLine(item, page).replace(heute, QStringLiteral("<heute>")) + QChar('\n');
    }
    return text;
}

QString previewFileAsText(const QString& previewFile)
{
    const report::PreviewDocument document = report::readPreviewFile(previewFile);
    EXPECT_TRUE(document.ok) << previewFile.toStdString() << ": " << document.error.toStdString();
    return pagesAsText(document.pages);
}

::testing::AssertionResult matchesGoldenFile(const QString& printed, const QString& expectedFile)
{
    if (qEnvironmentVariableIntValue("ZV_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(expectedFile).absolutePath());
        QFile file(expectedFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(printed.toUtf8()) < 0)
            return ::testing::AssertionFailure() << "cannot rewrite " << expectedFile.toStdString();
        return ::testing::AssertionSuccess() << "rewritten: " << expectedFile.toStdString();
    }
    QFile file(expectedFile);
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no expected file " << expectedFile.toStdString()
                                             << " (ZV_UPDATE_GOLDEN=1 writes it from this print)";
    const QString expected = QString::fromUtf8(file.readAll());
    if (expected == printed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the pages differ from " << expectedFile.toStdString()
           << " (\"-\" expected, \"+\" printed; ZV_UPDATE_GOLDEN=1 rewrites it after a deliberate change):\n"
           << difference(lines(expected), lines(printed)).toStdString();
}

} // namespace zv::test
