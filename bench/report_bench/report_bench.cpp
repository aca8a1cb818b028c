// A 10,000-row list and a 1,000-position invoice (sums per VAT rate, carry-over lines, closing texts)
// to PDF through the report engine, against QPdfWriter drawing the same pages directly: the heads,
// captions, every row's texts with their masks, the carry-over and total lines, the closing texts
// and page numbers in the layouts' fonts and places (both sides are given the same values).
// Prints "RATIO list_pdf_10k <engine / raw>" and "RATIO invoice_pdf_1000 <engine / raw>".
#include "bench_groesse.h"
#include "platform/report/font_map.h"
#include "platform/report/job_core.h"
#include "roh_seiten.h"
#include "seiten_behalten.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using namespace zv::report;

namespace
{

const int Rows = zv::bench::groesse(10000, 300);
// The header ends at 41 mm and the table's foot is at 270 mm, so 229 mm remain and 45 rows of 5 mm
// fit: the 45th ends at 266 mm, a 46th would end at 271 mm. The count has to agree with the test
// layout, or the two sides draw different numbers of pages.
constexpr int RowsPerPage = 45; // as the test list lays them out: 5 mm rows under a 6 mm header in 235 mm

// Takes the row counted from 0 and shows it counted from 1, padded to five digits: row 0 gives
// "Zeile 00001", row 9999 gives "Zeile 10000".
QString name(int row)
{
    return QStringLiteral("Zeile %1").arg(row + 1, 5, 10, QChar('0'));
}

// The amount as text with a decimal comma and no thousands separator: row 0 gives "1,50", row 9999
// gives "15000,00". The raw side works out the same value in whole cents, (row + 1) * 150, so a
// change to the factor 1.5 has to be made there as well.
QString amount(int row)
{
    return QString::number((row + 1) * 1.5, 'f', 2).replace(QChar('.'), QChar(','));
}

// Returns the nanoseconds from creating the job to the end of end(), or -1 as soon as print() or
// end() reports anything but Ok. Callers must test for the negative value before they use the
// time.
qint64 engineRun(const QString& layout)
{
    QElapsedTimer timer;
    timer.start();
    JobCore job;
    job.setAllowedTargets({target::Pdf});
    job.start(ProjectKind::List, layout, PrintMode::ChosenByUser);
    int row = 0;
    while (row < Rows) {
        job.startDefinitions();
        job.defineVariable(QStringLiteral("Titel"), QStringLiteral("Testliste"), ValueType::Text);
        if (job.print() != result::Ok)
            return -1;
        // A row counts as printed only when printRow() returns Ok. On any other result the inner
        // loop ends with row unchanged, the outer loop defines the title again and calls print(),
        // and the same row is offered once more, so none is lost at a page change.
        int r = result::Ok;
        while (row < Rows && r == result::Ok) {
            job.defineField(QStringLiteral("Nummer"), QString::number(row + 1), ValueType::Number);
            job.defineField(QStringLiteral("Bezeichnung"), name(row), ValueType::Text);
            job.defineField(QStringLiteral("Betrag"), amount(row), ValueType::Number);
            // Summe gets the amount of the row itself, not a running total, and is defined again
            // for each row before printRow().
            job.defineVariable(QStringLiteral("Summe"), amount(row), ValueType::Number);
            r = job.printRow();
            if (r == result::Ok)
                ++row;
        }
    }
    if (job.end() != result::Ok)
        return -1;
    return timer.nsecsElapsed();
}

// QPdfWriter with its painter set up as the engine's PDF output: A4, 600 dpi, no margins.
struct RawPdf {
    // About 23.62 dots per mm. The 600 must equal the resolution set in the constructor, or every
    // position and pen width is scaled wrongly.
    static constexpr double DotsPerMm = 600 / 25.4;
    explicit RawPdf(const QString& file) : pdf(file)
    {
        // Resolution, page size and margins are set before begin(), which starts the first page
        // with the values then in force. With margins of 0 the painter's origin is the corner of
        // the sheet, so positions in mm count from the paper's edge.
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(&pdf);
    }
    // Turns a rectangle in mm into dots: x = 20 becomes about 472.4 and a width of 120 about
    // 2834.6.
    static QRectF mm(double x, double y, double w, double h)
    {
        return QRectF(x * DotsPerMm, y * DotsPerMm, w * DotsPerMm, h * DotsPerMm);
    }
    // The order of these two members matters: members are destroyed in reverse, so the painter
    // goes before the writer it paints on.
    QPdfWriter pdf;
    QPainter painter;
};

// The time covers opening the writer, making the fonts and p.end(), as the engine's time covers
// its whole job from start to end().
qint64 rawRun(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    RawPdf raw(file);
    QPdfWriter& pdf = raw.pdf;
    QPainter& p = raw.painter;
    // For points and pen widths, which mm() does not convert: a pen of 0.4 mm is about 9.4 dots
    // wide.
    const double k = RawPdf::DotsPerMm;
    const QFont title = makeFont(FontSpec{QStringLiteral("Arial"), 14, true});
    const QFont small = makeFont(FontSpec{QStringLiteral("Arial"), 9});
    const QFont header = makeFont(FontSpec{QStringLiteral("Arial"), 10, true});
    const QFont body = makeFont(FontSpec{QStringLiteral("Arial"), 10});
    const auto mm = [](double x, double y, double w, double h) { return RawPdf::mm(x, y, w, h); };
    // Rounds up: 10,000 rows give 10,044 / 45 = 223 pages, the last with 10 rows. The number is
    // needed before the first page is drawn, because each page prints "Seite x von y".
    const int pages = (Rows + RowsPerPage - 1) / RowsPerPage;
    int row = 0;
    for (int page = 0; page < pages; ++page) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on; otherwise the file would start with an empty sheet.
        if (page > 0)
            pdf.newPage();
        p.setFont(title);
        p.drawText(mm(20, 15, 120, 8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Testliste"));
        p.setFont(small);
        p.drawText(mm(150, 15, 40, 6), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages));
        p.setPen(QPen(Qt::black, 0.4 * k));
        p.drawLine(QPointF(20 * k, 25 * k), QPointF(190 * k, 25 * k));
        p.fillRect(mm(20, 35, 170, 6), QColor(230, 230, 230));
        p.setFont(header);
        // Texts sit 1 mm inside their column at the left and right and 0.4 mm inside at the top
        // and bottom: the column from 20 to 40 mm has its text from 21 to 39 mm, and the 6 mm
        // header leaves 5.2 mm of height.
        p.drawText(mm(21, 35.4, 18, 5.2), Qt::AlignRight | Qt::TextWordWrap, QStringLiteral("Nr."));
        p.drawText(mm(41, 35.4, 108, 5.2), Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Bezeichnung"));
        p.drawText(mm(151, 35.4, 38, 5.2), Qt::AlignRight | Qt::TextWordWrap, QStringLiteral("Betrag"));
        p.setPen(QPen(Qt::black, 0.2 * k));
        p.drawLine(QPointF(20 * k, 41 * k), QPointF(190 * k, 41 * k));
        p.setFont(body);
        // y is the top edge of the next row. After the loop it is the lower edge of the last one,
        // where the total line goes: 10 rows on the last page leave it at 91 mm.
        double y = 41;
        for (int i = 0; i < RowsPerPage && row < Rows; ++i, ++row, y += 5) {
            p.drawText(mm(21, y + 0.4, 18, 4.2), Qt::AlignRight | Qt::TextWordWrap, QString::number(row + 1));
            p.drawText(mm(41, y + 0.4, 108, 4.2), Qt::AlignLeft | Qt::TextWordWrap, name(row));
            p.drawText(mm(151, y + 0.4, 38, 4.2), Qt::AlignRight | Qt::TextWordWrap,
                       zv::bench::betragText(std::int64_t(row + 1) * 150));
        }
        if (page + 1 == pages) {
            // The last page: the total under the rows and the closing text.
            p.setPen(QPen(Qt::black, 0.2 * k));
            p.drawLine(QPointF(20 * k, y * k), QPointF(190 * k, y * k));
            p.setFont(header);
            p.drawText(mm(41, y + 0.4, 108, 4.2), Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Summe"));
            // This is the last value engineRun() gives to Summe, that is the last row's amount and
            // not the sum of all rows: 10,000 rows give 1,500,000 cents, the same as amount(9999).
            p.drawText(mm(151, y + 0.4, 38, 4.2), Qt::AlignRight | Qt::TextWordWrap,
                       zv::bench::betragText(std::int64_t(Rows) * 150));
            p.setFont(small);
            p.drawText(mm(20, 280, 170, 6), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QStringLiteral("Ende der Liste"));
        }
    }
    // Ending the painter finishes the PDF, so it has to come before the clock is read; left to the
    // destructor, that work would go unmeasured.
    p.end();
    return timer.nsecsElapsed();
}

// ---- the invoice ----

const int Positions = zv::bench::groesse(1000, 100);
constexpr int FirstPageRows = 33; // as the test invoice lays them out: 174 mm less the carry-over
// 240 mm less the 6 mm header and two lines of 5 mm leave 224 mm, so 44 rows of 5 mm.
constexpr int NextPageRows = 44;  // 240 mm less header and both carry-over lines

// Positions count from 1, unlike the list's rows: 1 gives "Artikel 0001".
QString positionName(int pos)
{
    return QStringLiteral("Artikel %1").arg(pos, 4, 10, QChar('0'));
}
// Spreads the net amounts between 1000 and 90,999 cents without a random source, so the engine and
// the raw side get the same figures in each run. Position 1 gives 8919, position 12 gives 1000 +
// 95,028 % 90,000 = 6028.
qint64 netCents(int pos)
{
    return 1000 + (qint64(pos) * 7919) % 90000;
}
// Every third position has 7 %, the others 19 %: of 1000 positions 333 and 667. Both totals by
// rate therefore get a share.
int vatRate(int pos)
{
    return pos % 3 == 0 ? 7 : 19;
}
// Pads the cents to two digits: 8919 becomes "89,19" and 1005 becomes "10,05". It expects an
// amount that is not negative, which netCents() ensures.
QString cents(qint64 c)
{
    return QStringLiteral("%1,%2").arg(c / 100).arg(c % 100, 2, 10, QChar('0'));
}

// Hands over only each position's net amount and rate, no sums; rawInvoice() has to add them up
// itself to draw the same lines. A position that printRow() does not accept is offered again after
// the next print(), as in engineRun(), and -1 again stands for failure.
qint64 engineInvoice(const QString& layout)
{
    QElapsedTimer timer;
    timer.start();
    JobCore job;
    job.setAllowedTargets({target::Pdf});
    job.start(ProjectKind::List, layout, PrintMode::ChosenByUser);
    int pos = 1;
    while (pos <= Positions) {
        job.startDefinitions();
        job.defineVariable(QStringLiteral("Rechnungsnummer"), QStringLiteral("R-4711"), ValueType::Text);
        job.defineVariable(QStringLiteral("Firma"), QStringLiteral("Muster GmbH"), ValueType::Text);
        job.defineVariable(QStringLiteral("Zusatz"), QString(), ValueType::Text);
        job.defineVariable(QStringLiteral("Strasse"), QStringLiteral("Hauptstraße 5"), ValueType::Text);
        job.defineVariable(QStringLiteral("Ort"), QStringLiteral("12345 Musterstadt"), ValueType::Text);
        job.defineVariable(QStringLiteral("Zahlungsziel"), QStringLiteral("14"), ValueType::Number);
        if (job.print() != result::Ok)
            return -1;
        int r = result::Ok;
        while (pos <= Positions && r == result::Ok) {
            job.defineField(QStringLiteral("Pos"), QString::number(pos), ValueType::Number);
            job.defineField(QStringLiteral("Bezeichnung"), positionName(pos), ValueType::Text);
            job.defineField(QStringLiteral("MwSt"), QString::number(vatRate(pos)), ValueType::Number);
            job.defineField(QStringLiteral("Netto"), cents(netCents(pos)), ValueType::Number);
            r = job.printRow();
            if (r == result::Ok)
                ++pos;
        }
    }
    if (job.end() != result::Ok)
        return -1;
    return timer.nsecsElapsed();
}

// Fixes the number of pages first, then draws page by page while pos and the sums run on across
// the pages.
qint64 rawInvoice(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    RawPdf raw(file);
    QPdfWriter& pdf = raw.pdf;
    QPainter& p = raw.painter;
    const double k = RawPdf::DotsPerMm;
    const QFont title = makeFont(FontSpec{QStringLiteral("Arial"), 14, true});
    const QFont small = makeFont(FontSpec{QStringLiteral("Arial"), 8});
    const QFont pageNumber = makeFont(FontSpec{QStringLiteral("Arial"), 9});
    const QFont header = makeFont(FontSpec{QStringLiteral("Arial"), 10, true});
    const QFont body = makeFont(FontSpec{QStringLiteral("Arial"), 10});
    const auto mm = [](double x, double y, double w, double h) { return RawPdf::mm(x, y, w, h); };
    const int left = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int right = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
    int pages =
        Positions <= FirstPageRows ? 1 : 1 + (Positions - FirstPageRows + NextPageRows - 1) / NextPageRows;
    // The four total lines under the last row, on a page of their own (after the carry-over) when
    // they do not fit above the table's foot at 270 mm.
    const int onLast = pages == 1 ? Positions : Positions - FirstPageRows - (pages - 2) * NextPageRows;
    // 96 and 41 mm are where the rows start on the first and on later pages, 20 mm is four lines
    // of 5 mm. 1000 positions give 23 pages with 43 rows on the last: 41 + 215 + 20 = 276 mm, so
    // the totals move to page 24. 100 positions end at 41 + 115 + 20 = 176 mm and stay on page 3.
    const bool totalsOwnPage = (pages == 1 ? 96 : 41) + 5 * onLast + 20 > 270;
    if (totalsOwnPage)
        ++pages;
    qint64 net = 0, net19 = 0, net7 = 0;
    int pos = 1;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        p.setFont(title);
        p.drawText(mm(20, 15, 120, 8), left, QStringLiteral("Rechnung R-4711"));
        p.setFont(pageNumber);
        p.drawText(mm(150, 15, 40, 6), right, QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages));
        // The first table starts lower to leave room for the address block, which takes 45 to 75
        // mm.
        double y = page == 0 ? 90 : 30;
        if (page == 0) {
            p.setFont(body);
            p.drawText(mm(20, 45, 85, 30), left,
                       QStringLiteral("Muster GmbH\nHauptstraße 5\n12345 Musterstadt"));
        }
        p.fillRect(mm(20, y, 170, 6), QColor(230, 230, 230));
        p.setFont(header);
        p.drawText(mm(21, y + 0.4, 13, 5.2), right, QStringLiteral("Pos."));
        p.drawText(mm(36, y + 0.4, 83, 5.2), left, QStringLiteral("Bezeichnung"));
        p.drawText(mm(121, y + 0.4, 18, 5.2), right, QStringLiteral("MwSt"));
        p.drawText(mm(141, y + 0.4, 48, 5.2), right, QStringLiteral("Netto"));
        y += 6;
        p.setPen(QPen(Qt::black, 0.2 * k));
        p.drawLine(QPointF(20 * k, y * k), QPointF(190 * k, y * k));
        // net holds the rows of the earlier pages only at this point, so the carry-over equals the
        // "Zwischensumme" at the foot of the page before. It must be drawn before this page's rows
        // are added.
        if (page > 0) {
            p.setFont(header);
            p.drawText(mm(21, y + 0.4, 118, 4.2), right, QStringLiteral("Übertrag"));
            p.drawText(mm(141, y + 0.4, 48, 4.2), right, zv::bench::betragText(net));
            y += 5;
        }
        p.setFont(body);
        const int rows = page == 0 ? FirstPageRows : NextPageRows;
        // On a page kept for the totals pos is already past Positions, so no row is drawn and y
        // stays at 41 mm, under the carry-over.
        for (int i = 0; i < rows && pos <= Positions; ++i, ++pos, y += 5) {
            p.drawText(mm(21, y + 0.4, 13, 4.2), right, QString::number(pos));
            p.drawText(mm(36, y + 0.4, 83, 4.2), left, positionName(pos));
            p.drawText(mm(121, y + 0.4, 18, 4.2), right,
                       QString::number(vatRate(pos)) + QStringLiteral(" %"));
            p.drawText(mm(141, y + 0.4, 48, 4.2), right, cents(netCents(pos)));
            // Each position goes into net and into exactly one of the two sums by rate, so net is
            // always net19 + net7.
            net += netCents(pos);
            (vatRate(pos) == 19 ? net19 : net7) += netCents(pos);
        }
        if (page + 1 < pages) {
            p.setFont(header);
            p.drawText(mm(21, y + 0.4, 118, 4.2), right, QStringLiteral("Zwischensumme"));
            p.drawText(mm(141, y + 0.4, 48, 4.2), right, zv::bench::betragText(net));
            p.setFont(small);
            // pos already names the next position: after the first page it is 34 and the text says
            // 33.
            p.drawText(mm(20, 282, 100, 5), left, QStringLiteral("bis Position %1").arg(pos - 1));
            continue;
        }
        p.drawLine(QPointF(20 * k, y * k), QPointF(190 * k, y * k));
        // The tax is taken once on each rate's sum and rounded to the nearest cent in integers:
        // 8919 cents at 19 % give (169,461 + 50) / 100 = 1695. Rounding each position instead
        // could give a different total.
        const qint64 vat19 = (net19 * 19 + 50) / 100, vat7 = (net7 * 7 + 50) / 100;
        using zv::bench::betragText;
        const QString lines[4][2] = {
            {QStringLiteral("Summe netto"), betragText(net)},
            {QStringLiteral("MwSt 19 % auf ") + betragText(net19), betragText(vat19)},
            {QStringLiteral("MwSt 7 % auf ") + betragText(net7), betragText(vat7)},
            {QStringLiteral("Rechnungsbetrag"), betragText(net + vat19 + vat7)}};
        p.setFont(header);
        for (const auto& line : lines) {
            p.drawText(mm(21, y + 0.4, 118, 4.2), right, line[0]);
            p.drawText(mm(141, y + 0.4, 48, 4.2), right, line[1]);
            y += 5;
        }
        p.setFont(body);
        p.drawText(mm(20, y + 6, 170, 5), left, QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug."));
        p.drawText(mm(20, y + 13, 170, 5), left,
                   QStringLiteral("Es gilt unsere AGB. Vielen Dank für Ihren Auftrag."));
        p.setFont(small);
        p.drawText(mm(120, 276, 70, 5), right,
                   QStringLiteral("%1 Positionen, Endbetrag %2 EUR")
                       .arg(Positions)
                       .arg(zv::bench::betragText(net + vat19 + vat7)));
    }
    p.end();
    return timer.nsecsElapsed();
}

// The best of three runs of the engine and of the raw drawing.
template <typename Engine, typename Raw> double bestRatio(Engine engine, Raw raw, const char* what)
{
    // -1 means no run measured yet, so the first time is taken as it is.
    qint64 bestEngine = -1, bestRaw = -1;
    for (int run = 0; run < 3; ++run) {
        const qint64 e = engine();
        const qint64 r = raw();
        // Tested before the minimum is taken, since a -1 would otherwise win as the shortest time.
        // The caller gets -1 too, which no real ratio can be.
        if (e < 0)
            return -1;
        bestEngine = bestEngine < 0 ? e : std::min(bestEngine, e);
        bestRaw = bestRaw < 0 ? r : std::min(bestRaw, r);
    }
    std::printf("%s: engine %.1f ms, raw %.1f ms\n", what, bestEngine / 1e6, bestRaw / 1e6);
    return double(bestEngine) / double(bestRaw);
}

} // namespace

int main(int argc, char** argv)
{
    // A platform already set in the environment is kept. The variable must be set before
    // QGuiApplication is created, as Qt reads it there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QDir layouts(QStringLiteral(ZV_TEST_LAYOUT_DIR));
    const QString list = dir.filePath(QStringLiteral("liste.lst"));
    const QString invoice = dir.filePath(QStringLiteral("rechnung.lst"));
    // The engine works on copies in the temporary directory, and its PDFs are picked up there
    // afterwards as liste.pdf and rechnung.pdf.
    QFile::copy(layouts.filePath(QStringLiteral("test_liste.lst")), list);
    QFile::copy(layouts.filePath(QStringLiteral("test_rechnung.lst")), invoice);
    const QString rawFile = dir.filePath(QStringLiteral("raw.pdf"));
    const double listRatio =
        bestRatio([&] { return engineRun(list); }, [&] { return rawRun(rawFile); }, "list_pdf_10k");
    zv::bench::behalteSeiten(dir.filePath(QStringLiteral("liste.pdf")), QStringLiteral("list_pdf_10k"));
    // Has to happen before the invoice runs, which write their raw pages to the same file.
    zv::bench::behalteSeiten(rawFile, QStringLiteral("list_pdf_10k_raw"));
    const double invoiceRatio = bestRatio([&] { return engineInvoice(invoice); },
                                          [&] { return rawInvoice(rawFile); }, "invoice_pdf_1000");
    zv::bench::behalteSeiten(dir.filePath(QStringLiteral("rechnung.pdf")),
                             QStringLiteral("invoice_pdf_1000"));
    zv::bench::behalteSeiten(rawFile, QStringLiteral("invoice_pdf_1000_raw"));
    // Checked only after both cases have run; if either failed, no RATIO line is printed and the
    // exit code is 1.
    if (listRatio < 0 || invoiceRatio < 0) {
        std::fprintf(stderr, "engine run failed\n");
        return 1;
    }
    std::printf("RATIO list_pdf_10k %.2f\n", listRatio);
    std::printf("RATIO invoice_pdf_1000 %.2f\n", invoiceRatio);
    return 0;
}
