#include "sample_report.h"

#include "platform/canvas/surface.h"
#include "reports/report_frames.h"

namespace zv::test
{

SampleStockList::SampleStockList(int rows, ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSArt6"), context), context, parent), rows_(rows)
{
}

QString SampleStockList::articleNumber(int row)
{
    return QStringLiteral("A-%1").arg(row, 5, 10, QLatin1Char('0'));
}

void SampleStockList::ShowDaten()
{
    vp().startDoc();
    SetTitle(QStringLiteral("Artikel-Bestandliste"));
    table().Spaltenformat = QStringLiteral("+2800|+5300|+>1300|+>1300;");
    table().Kopfzeile = QStringLiteral("Bestellnummer|Bezeichnung|Bestand|Mindest;");
    table().Kopffarbe = QColor(160, 160, 160);
    table().Zeilenfarbe = QColor(255, 255, 255);
    drawTableHeader();
    for (int i = 0; i < rows_; ++i) {
        addRow(articleNumber(i) + QStringLiteral("|Schraube M%1|").arg(i % 12 + 2) +
               QString::number(i * 3 % 500) + QStringLiteral("|10|"));
    }
    vp().endDoc();
}

SampleJournal::SampleJournal(int rows, ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSJournal1"), context), context, parent), rows_(rows)
{
}

void SampleJournal::ShowDaten()
{
    vp().startDoc();
    SetTitle(QStringLiteral("Buchungen"));
    table().Spaltenformat = QStringLiteral("+2800|+800|2800|500|+>1300|+>1300|+>800|;");
    table().Kopfzeile = QStringLiteral("Belegdatum/Nr.|Konto|Buchungstext|E/A|Betrag|davon Mwst.|Ust-Satz;");
    drawTableHeader();
    for (int i = 0; i < rows_; ++i) {
        const bool expense = isExpense(i);
        vp().setTextColor(expense ? QColor(255, 0, 0) : QColor(0, 0, 0));
        table().Akt_EA = expense ? QStringLiteral("A") : QStringLiteral("E");
        addRow(QStringLiteral("B%1|4400|Buchung|%2|100,00|19,00|19|")
                   .arg(i, 4, 10, QLatin1Char('0'))
                   .arg(expense ? QStringLiteral("A") : QStringLiteral("E")));
    }
    vp().endDoc();
}

} // namespace zv::test
