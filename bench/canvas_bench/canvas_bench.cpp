// A 1,000-page table report built on the drawing surface and written to PDF, against the same
// texts, shades and lines drawn straight onto a QPdfWriter. Prints
// "RATIO canvas_pdf_1000p <surface / raw>".
#include "bench_groesse.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "platform/print/font_table.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

using namespace zv::canvas;

const int kPages = zv::bench::groesse(1000, 5);
// The widths add up to 10700 and are repeated as numbers in drawRaw; change both together, or the
// two reports no longer match.
const QString kFormat = QStringLiteral("+1500|+3500|+1600|+1200|+1400|+>1500;");
const QString kHeader =
    QStringLiteral("Kunden-Nr.|Name/Firma Vorname|Rechnungs-Nr.|Datum|Bezahlt/Offen|Ges.-Preis;");
const QColor kGrey(160, 160, 160);

// The cells depend on the row number alone, so both sides draw identical texts. Row 13 gives
// 10013, "Erika 13", 200013, 14.02.2017, "Bezahlt" and "169,13". Days stop at 28, so every month
// has them.
QStringList rowCells(int i)
{
    return {QString::number(10000 + i),
            QStringLiteral("Mustermann GmbH, Erika %1").arg(i % 97),
            QString::number(200000 + i),
            QStringLiteral("%1.%2.2017")
                .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                .arg(1 + i % 12, 2, 10, QLatin1Char('0')),
            i % 2 ? QStringLiteral("Bezahlt") : QStringLiteral("Offen"),
            QStringLiteral("%1,%2").arg(i * 13 % 100000).arg(i % 100, 2, 10, QLatin1Char('0'))};
}

// Draws the report with `rows` rows, or, with rows < 0, as many as fill kPages pages; returns the
// number of rows that stand on the first kPages pages.
int buildOnSurface(Surface& s, int rows)
{
    // Repeats the header row and sets the footer from the second page on; the first page gets its
    // header below, after the title. Each call connects another handler, so a surface must be used
    // for one report only.
    QObject::connect(&s, &Surface::pageStarted, [&s] {
        if (s.pageCount() < 2) {
            return;
        }
        s.addTable(kFormat, kHeader, QStringLiteral(" "), kGrey, Qt::white);
        s.setFooter(QStringLiteral("Seite ") + QString::number(s.currentPage()));
    });
    s.startDoc();
    s.setFont(QStringLiteral("Cambria"), 12, true, true);
    s.drawLine(s.marginLeft(), s.currentY(), s.pageWidth() - s.marginRight(), s.currentY());
    s.paragraph(QString());
    s.paragraph(QStringLiteral("Alle Vendräke nach Datum sortiert"));
    s.paragraph(QString());
    s.drawLine(s.marginLeft(), s.currentY(), s.pageWidth() - s.marginRight(), s.currentY());
    s.setFont(QStringLiteral("Cambria"), 10, true, true);
    s.addTable(kFormat, kHeader, QStringLiteral(" "), kGrey, Qt::white);
    int row = 0;
    for (; rows < 0 || row < rows; ++row) {
        // The header is left empty here, since the title part and the page handler add it. The
        // closing bar ends the sixth cell like the other five.
        s.addTable(kFormat, QString(), rowCells(row).join(QLatin1Char('|')) + QLatin1Char('|'), kGrey,
                   Qt::white);
        if (rows < 0 && s.pageCount() > kPages) {
            // Leaving before ++row keeps this row out of the count: if row 41, counted from 0,
            // opens the extra page, 41 is returned and rows 0 to 40 fit.
            break; // this row began the page after the last
        }
    }
    s.endDoc();
    return row;
}

// The same report drawn by hand: fixed row height, the header row with its shade on every page,
// the amount measured for right alignment, the page number at the foot.
void drawRaw(const QString& path, int rows)
{
    QPdfWriter writer(path);
    // At 1440 dots per inch A4 measures 11906 by 16838 units, the numbers used below. Resolution
    // and layout must be set before the painter starts on the writer.
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    QFont font(zv::print::systemFontFamily(QStringLiteral("Cambria")));
    // 200 units at this resolution are 10 points, the size the surface uses for its table.
    font.setPixelSize(200);
    font.setBold(true);
    font.setItalic(true);
    QFont footerFont(zv::print::systemFontFamily(QStringLiteral("Arial")));
    footerFont.setPixelSize(180);
    const QFontMetricsF fm(font);
    const double rowHeight = fm.lineSpacing() + 50;
    const double widths[] = {1500, 3500, 1600, 1200, 1400, 1500};
    // Stretches the columns to the page width less a margin of 567 on either side: 10772 / 10700,
    // so 1500 becomes about 1510.
    const double scale = (11906 - 1134) / 10700.0;
    const QStringList header = {"Kunden-Nr.", "Name/Firma Vorname", "Rechnungs-Nr.",
                                "Datum",      "Bezahlt/Offen",      "Ges.-Preis"};
    int page = 1;
    double y = 720;
    const auto drawRow = [&](const QStringList& cells, bool shaded) {
        if (shaded) {
            painter.fillRect(QRectF(567, y, 10700 * scale, rowHeight), kGrey);
        }
        double x = 567;
        for (int c = 0; c < 6; ++c) {
            const double w = widths[c] * scale;
            // The last column ends 60 units before its right edge, the others start 60 after their
            // left one. The baseline lies 25 units plus the ascent below the row's top, which
            // splits the extra 50 of rowHeight evenly.
            const double tx = c == 5 ? x + w - 60 - fm.horizontalAdvance(cells[c]) : x + 60;
            painter.drawText(QPointF(tx, y + 25 + fm.ascent()), cells[c]);
            x += w;
        }
        y += rowHeight;
    };
    painter.setFont(font);
    painter.drawLine(QPointF(567, y), QPointF(11906 - 567, y));
    y += 4 * fm.lineSpacing();
    painter.drawLine(QPointF(567, y), QPointF(11906 - 567, y));
    drawRow(header, true);
    // Leaves one empty row under the header, where the surface's table has a body of a single
    // blank.
    y += rowHeight;
    for (int r = 0; r < rows; ++r) {
        // Tests the bottom edge of the coming row, so no row reaches into the lowest 1080 units,
        // where the page number stands.
        if (y + rowHeight > 16838 - 1080) {
            writer.newPage();
            ++page;
            y = 720;
            drawRow(header, true);
            y += rowHeight;
            painter.setFont(footerFont);
            painter.drawText(QPointF(5900, 16838 - 540), QStringLiteral("Seite ") + QString::number(page));
            // drawRow uses the painter's current font but measures with `fm`, so the table font
            // must be back before the next row.
            painter.setFont(font);
        }
        drawRow(rowCells(r), false);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must happen before QGuiApplication is built, as it picks its platform then; a value set
        // by the caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    double bestSurface = 1e300;
    double bestRaw = 1e300;
    int rows = 0;
    {
        Surface counting;
        // An untimed pass finds how many rows fill the pages, so both sides then draw the same
        // number. The block frees this surface before the timing starts.
        rows = buildOnSurface(counting, -1);
    }
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        Surface surface;
        buildOnSurface(surface, rows);
        // An interim reading for the printed line; the clock runs on, and the ratio uses building
        // and writing together.
        const qint64 built = timer.nsecsElapsed();
        writePdf(surface.document(), dir.filePath(QStringLiteral("surface.pdf")));
        const double surfaceSeconds = timer.nsecsElapsed() / 1e9;
        std::printf("surface: %d pages, %d rows, build %.3f s, total %.3f s\n",
                    surface.document().pageCount(), rows, built / 1e9, surfaceSeconds);

        timer.restart();
        // The painter and writer end inside the call, so finishing the file is part of the raw
        // time.
        drawRaw(dir.filePath(QStringLiteral("raw.pdf")), rows);
        const double rawSeconds = timer.nsecsElapsed() / 1e9;
        std::printf("raw QPdfWriter: %.3f s\n", rawSeconds);
        // The fastest of three runs counts on each side, which damps disturbances from outside. At
        // 1.2 s against 0.8 s the ratio printed is 1.500.
        bestSurface = std::min(bestSurface, surfaceSeconds);
        bestRaw = std::min(bestRaw, rawSeconds);
    }
    std::printf("RATIO canvas_pdf_1000p %.3f\n", bestSurface / bestRaw);
    return 0;
}
