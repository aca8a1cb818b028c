#include "platform/report/output/collecting_sink.h"

#include "platform/runtime/rtf_text.h"

#include <QMap>
#include <algorithm>

namespace zv::report
{
namespace
{

int twips(double millimetres)
{
    return qRound(millimetres * 1440.0 / 25.4);
}

// The texts of a page in lines: items whose tops lie within 1.5 mm are one line, left to right.
std::vector<std::vector<const TextItem*>> textLines(const Page& page)
{
    std::vector<const TextItem*> texts;
    for (const PageItem& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && !t->text.isEmpty())
            texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const TextItem* a, const TextItem* b) { return a->rect.top() < b->rect.top(); });
    std::vector<std::vector<const TextItem*>> lines;
    for (const TextItem* t : texts) {
        if (lines.empty() || t->rect.top() - lines.back().front()->rect.top() > 1.5)
            lines.emplace_back();
        lines.back().push_back(t);
    }
    for (auto& line : lines)
        std::stable_sort(line.begin(), line.end(), [](const TextItem* a, const TextItem* b) {
            return a->rect.left() < b->rect.left();
        });
    return lines;
}

} // namespace

bool RtfSink::write(const std::vector<Page>& pages, ImageStore&, const QString&)
{
    QMap<QString, int> fonts;
    for (const Page& page : pages)
        for (const PageItem& item : page.items)
            if (const auto* t = std::get_if<TextItem>(&item); t && !fonts.contains(t->font.family()))
                fonts.insert(t->font.family(), int(fonts.size()));
    if (fonts.isEmpty())
        fonts.insert(QStringLiteral("Liberation Sans"), 0);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
    for (auto it = fonts.cbegin(); it != fonts.cend(); ++it)
        out += "{\\f" + QByteArray::number(it.value()) + "\\fnil " + runtime::rtfEscape(it.key()) + ";}";
    out += "}\n";
    if (!pages.empty())
        out += "\\paperw" + QByteArray::number(twips(pages.front().width)) + "\\paperh" +
               QByteArray::number(twips(pages.front().height)) + "\\margl0\\margr0\\margt0\\margb0\n";
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += "\\page\n";
        double lastBottom = 0;
        for (const auto& line : textLines(pages[p])) {
            const double top = line.front()->rect.top();
            out += "\\pard\\plain";
            const double space = top - lastBottom;
            if (space > 0)
                out += "\\sb" + QByteArray::number(twips(space));
            QByteArray stops;
            QByteArray body;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const TextItem* t = line[i];
                const bool right = t->flags & Qt::AlignRight;
                const double x = right ? t->rect.right() : t->rect.left();
                if (x > 0.1)
                    stops += QByteArray(right ? "\\tqr" : "") + "\\tx" + QByteArray::number(twips(x));
                if (x > 0.1)
                    body += "\\tab ";
                body += "{\\f" + QByteArray::number(fonts.value(t->font.family())) + "\\fs" +
                        QByteArray::number(qRound(t->font.pointSizeF() * 2)) + (t->font.bold() ? "\\b" : "") +
                        (t->font.italic() ? "\\i" : "") + (t->font.underline() ? "\\ul" : "") + " " +
                        runtime::rtfEscape(t->text) + "}";
                lastBottom = std::max(lastBottom, top + t->font.pointSizeF() * 1.2 * 25.4 / 72.0);
            }
            out += stops + " " + body + "\\par\n";
        }
    }
    out += "}\n";
    return writeBytes(out);
}

} // namespace zv::report
