#include "reports/page_frame.h"

#include "platform/canvas/surface.h"
#include "reports/report_texts.h"

#include <exception>

namespace zv
{

namespace
{

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

// Runs one step of the handler; a failing step is skipped.
template <typename Step> void attempt(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The number at the beginning of a text, as the original runtime's Val reads it: blanks skipped,
// an optional sign, digits with "." as the decimal point; 0 when there is none.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    QString number;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        number += text[i++];
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            number += c;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

QString footerText(const PageFrameSpec& spec, int page, const QDate& today)
{
    QString text = QStringLiteral("Seite ") + QString::number(page);
    if (!spec.footerName.isEmpty()) {
        text = spec.footerName + QLatin1Char('|') + text;
    }
    if (spec.footerDate) {
        text += QLatin1Char('|') + dateText(today);
    }
    return text;
}

void SetPageFrame(canvas::Surface& vp, const PageFrameSpec& spec, const TableState& table, const QDate& today)
{
    const PageHandlerKind kind = spec.kind;
    if (kind == PageHandlerKind::None) {
        return;
    }
    if (kind == PageHandlerKind::Journal || kind == PageHandlerKind::Table) {
        attempt([&] { vp.setTextColor(Qt::black); });
    }
    if (vp.pageCount() < 2) {
        return;
    }
    if (kind != PageHandlerKind::Footer) {
        attempt([&] {
            vp.addTable(table.Spaltenformat, table.Kopfzeile, QStringLiteral(" "), table.Kopffarbe,
                        Qt::white);
        });
    }
    attempt([&] { vp.setFooter(footerText(spec, vp.currentPage(), today)); });
    if (kind == PageHandlerKind::Journal && table.Akt_EA == QLatin1String("A")) {
        attempt([&] { vp.setTextColor(QColor::fromRgb(kRed)); });
    }
}

void ColorTableCell(canvas::Surface& vp, int row, int column, const QString& text)
{
    Q_UNUSED(row);
    if (column == 6) {
        if (leadingNumber(text) < 0) {
            vp.setTextColor(QColor::fromRgb(kRed));
        }
        return;
    }
    if (vp.textColor().rgb() != kBlue) {
        vp.setTextColor(Qt::black);
    }
}

} // namespace zv
