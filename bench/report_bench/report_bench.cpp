// A 10,000-row list to PDF through the report engine, against QPdfWriter drawing the same texts and
// lines directly. Prints "RATIO list_pdf_10k <engine / raw>".
#include "platform/report/font_map.h"
#include "platform/report/job_core.h"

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

constexpr int Rows = 10000;
constexpr int RowsPerPage = 45; // as the test list lays them out: 5 mm rows under a 6 mm header in 235 mm

QString name(int row)
{
    return QStringLiteral("Zeile %1").arg(row + 1, 5, 10, QChar('0'));
}

QString amount(int row)
{
    return QString::number((row + 1) * 1.5, 'f', 2).replace(QChar('.'), QChar(','));
}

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
        int r = result::Ok;
        while (row < Rows && r == result::Ok) {
            job.defineField(QStringLiteral("Nummer"), QString::number(row + 1), ValueType::Number);
            job.defineField(QStringLiteral("Bezeichnung"), name(row), ValueType::Text);
            job.defineField(QStringLiteral("Betrag"), amount(row), ValueType::Number);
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

qint64 rawRun(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    const double k = 600 / 25.4;
    const QFont title = makeFont(FontSpec{QStringLiteral("Arial"), 14, true});
    const QFont small = makeFont(FontSpec{QStringLiteral("Arial"), 9});
    const QFont header = makeFont(FontSpec{QStringLiteral("Arial"), 10, true});
    const QFont body = makeFont(FontSpec{QStringLiteral("Arial"), 10});
    auto mm = [k](double x, double y, double w, double h) { return QRectF(x * k, y * k, w * k, h * k); };
    const int pages = (Rows + RowsPerPage - 1) / RowsPerPage;
    int row = 0;
    for (int page = 0; page < pages; ++page) {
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
        p.drawText(mm(21, 35.4, 18, 5.2), Qt::AlignRight | Qt::TextWordWrap, QStringLiteral("Nr."));
        p.drawText(mm(41, 35.4, 108, 5.2), Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Bezeichnung"));
        p.drawText(mm(151, 35.4, 38, 5.2), Qt::AlignRight | Qt::TextWordWrap, QStringLiteral("Betrag"));
        p.setPen(QPen(Qt::black, 0.2 * k));
        p.drawLine(QPointF(20 * k, 41 * k), QPointF(190 * k, 41 * k));
        p.setFont(body);
        double y = 41;
        for (int i = 0; i < RowsPerPage && row < Rows; ++i, ++row, y += 5) {
            p.drawText(mm(21, y + 0.4, 18, 4.2), Qt::AlignRight | Qt::TextWordWrap, QString::number(row + 1));
            p.drawText(mm(41, y + 0.4, 108, 4.2), Qt::AlignLeft | Qt::TextWordWrap, name(row));
            p.drawText(mm(151, y + 0.4, 38, 4.2), Qt::AlignRight | Qt::TextWordWrap, amount(row));
        }
    }
    p.end();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString layout = dir.filePath(QStringLiteral("liste.lst"));
    QFile::copy(QDir(QStringLiteral(ZV_LAYOUT_DIR)).filePath(QStringLiteral("test_liste.lst")), layout);
    qint64 bestEngine = -1, bestRaw = -1;
    for (int run = 0; run < 3; ++run) {
        const qint64 engine = engineRun(layout);
        const qint64 raw = rawRun(dir.filePath(QStringLiteral("raw.pdf")));
        if (engine < 0) {
            std::fprintf(stderr, "engine run failed\n");
            return 1;
        }
        bestEngine = bestEngine < 0 ? engine : std::min(bestEngine, engine);
        bestRaw = bestRaw < 0 ? raw : std::min(bestRaw, raw);
    }
    std::printf("engine %.1f ms, raw %.1f ms\n", bestEngine / 1e6, bestRaw / 1e6);
    std::printf("RATIO list_pdf_10k %.2f\n", double(bestEngine) / double(bestRaw));
    return 0;
}
