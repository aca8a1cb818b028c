// An invoice of many positions with two VAT rates, printed to PDF and read back: sums per rate,
// carry-over on every page, the last-page box and the closing texts after the table.
#include "report_test_support.h"
#include "support/temp_folder.h"

#include "platform/report/compiled_layout.h"
#include "platform/report/layout_file.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/job.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zv::report
{
namespace
{

// Net amount of position `pos` (1-based) in cents, and its VAT rate.
qint64 netCents(int pos)
{
    return 1000 + (qint64(pos) * 7919) % 90000;
}
int vatRate(int pos)
{
    return pos % 3 == 0 ? 7 : 19;
}

// "12.345,67" for 1234567 cents, as the mask "#,##0.00" writes it.
QString money(qint64 cents)
{
    QString whole = QString::number(cents / 100);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QChar('.'));
    return whole + QChar(',') + QStringLiteral("%1").arg(cents % 100, 2, 10, QChar('0'));
}

// VAT of a net sum at a rate, rounded half up to the cent.
qint64 vatCents(qint64 net, int rate)
{
    return (net * rate + 50) / 100;
}

// The page and row loop of an invoice print of `positions` positions.
int printInvoice(JobCore& job, int positions)
{
    int pos = 1;
    while (pos <= positions) {
        job.startDefinitions();
        job.defineVariable(QStringLiteral("Rechnungsnummer"), QStringLiteral("R-4711"), ValueType::Text);
        job.defineVariable(QStringLiteral("Firma"), QStringLiteral("Muster GmbH"), ValueType::Text);
        job.defineVariable(QStringLiteral("Zusatz"), QString(), ValueType::Text);
        job.defineVariable(QStringLiteral("Strasse"), QStringLiteral("Hauptstraße 5"), ValueType::Text);
        job.defineVariable(QStringLiteral("Ort"), QStringLiteral("12345 Musterstadt"), ValueType::Text);
        job.defineVariable(QStringLiteral("Zahlungsziel"), QStringLiteral("14"), ValueType::Number);
        if (const int r = job.print(); r != result::Ok)
            return r;
        int r = result::Ok;
        while (pos <= positions && r == result::Ok) {
            job.defineField(QStringLiteral("Pos"), QString::number(pos), ValueType::Number);
            job.defineField(QStringLiteral("Bezeichnung"),
                            QStringLiteral("Artikel %1").arg(pos, 3, 10, QChar('0')), ValueType::Text);
            job.defineField(QStringLiteral("MwSt"), QString::number(vatRate(pos)), ValueType::Number);
            job.defineField(QStringLiteral("Netto"), money(netCents(pos)), ValueType::Number);
            r = job.printRow();
            if (r == result::Ok)
                ++pos;
            else if (r != result::PageFull)
                return r;
        }
    }
    return result::Ok;
}

class InvoicePrint : public ::testing::Test
{
  protected:
    QString layout() const
    {
        const QString path = folder.file(QStringLiteral("rechnung.lst"));
        QFile::remove(path);
        QFile::copy(test::testLayout(QStringLiteral("test_rechnung.lst")), path);
        return path;
    }
    // The text of each page of the invoice printed to PDF.
    QStringList printedPages(const QString& path, int positions)
    {
        Job job;
        EXPECT_EQ(job.start(ProjectKind::List, path, PrintMode::ChosenByUser), result::Ok)
            << job.lastErrorText().toStdString();
        job.setTarget(target::Pdf);
        EXPECT_EQ(printInvoice(job, positions), result::Ok);
        EXPECT_EQ(job.end(), result::Ok) << job.lastErrorText().toStdString();
        return test::pdfPageTexts(folder.file(QStringLiteral("rechnung.pdf")));
    }
    zv::test::TempFolder folder;
};

int count(const QString& text, const QString& part)
{
    return int(text.count(part));
}

// The money amount after `label` on a page, or an empty text.
QString amountAfter(const QString& page, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s+([\\d.]+,\\d\\d)"));
    const auto m = re.match(page);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Checks an invoice of `positions` positions read back from its pages; true when the page of its
// footer holds no position.
bool checkInvoice(const QStringList& pages, int positions)
{
    SCOPED_TRACE(QStringLiteral("%1 positions").arg(positions).toStdString());
    static const QRegularExpression rowText(QStringLiteral("Artikel (\\d{3})"));
    int footerPage = -1;
    for (int p = 0; p < pages.size(); ++p)
        if (pages[p].contains(QStringLiteral("Summe netto"))) {
            EXPECT_EQ(footerPage, -1) << "the footer once";
            footerPage = p;
        }
    EXPECT_GE(footerPage, 0);
    int expectedPos = 1;
    qint64 net = 0, net19 = 0, net7 = 0;
    bool footerAlone = false;
    for (int p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        const bool last = p == pages.size() - 1;
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p + 1).arg(pages.size()).toStdString());
        if (p > 0 && p <= footerPage) {
            EXPECT_EQ(amountAfter(page, QStringLiteral("Übertrag")), money(net)) << "carry-over at the top";
        } else {
            EXPECT_FALSE(page.contains(QStringLiteral("Übertrag")));
        }
        int rowsHere = 0;
        for (auto it = rowText.globalMatch(page); it.hasNext(); ++rowsHere) {
            EXPECT_EQ(it.next().captured(1).toInt(), expectedPos) << "every position once, in order";
            net += netCents(expectedPos);
            (vatRate(expectedPos) == 19 ? net19 : net7) += netCents(expectedPos);
            ++expectedPos;
        }
        if (p == footerPage)
            footerAlone = rowsHere == 0;
        EXPECT_EQ(count(page, QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size())), 1);
        if (p < footerPage) {
            EXPECT_EQ(amountAfter(page, QStringLiteral("Zwischensumme")), money(net))
                << "carry-over at the bottom";
        } else {
            EXPECT_FALSE(page.contains(QStringLiteral("Zwischensumme")));
        }
        if (!last) {
            EXPECT_EQ(count(page, QStringLiteral("bis Position %1").arg(expectedPos - 1)), 1)
                << "page objects see the last row printed";
        }
        if (p < footerPage) {
            EXPECT_FALSE(page.contains(QStringLiteral("Zahlbar")))
                << "texts after the table follow the footer";
        }
        EXPECT_EQ(count(page, QStringLiteral("Es gilt unsere AGB.")), last ? 1 : 0);
        EXPECT_EQ(count(page, QStringLiteral("Positionen, Endbetrag")), last ? 1 : 0) << "the last-page box";
    }
    EXPECT_EQ(expectedPos, positions + 1);
    EXPECT_EQ(count(pages.join(QChar('\n')), QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug.")),
              1);
    if (footerPage < 0)
        return false;
    const QString& footer = pages[footerPage];
    const qint64 total = net + vatCents(net19, 19) + vatCents(net7, 7);
    EXPECT_EQ(amountAfter(footer, QStringLiteral("Summe netto")), money(net));
    EXPECT_EQ(amountAfter(footer, QStringLiteral("MwSt 19 % auf ") + money(net19)),
              money(vatCents(net19, 19)));
    if (net7 > 0) {
        EXPECT_EQ(amountAfter(footer, QStringLiteral("MwSt 7 % auf ") + money(net7)),
                  money(vatCents(net7, 7)));
    } else {
        EXPECT_FALSE(footer.contains(QStringLiteral("MwSt 7 %"))) << "a rate not used has no line";
    }
    EXPECT_EQ(amountAfter(footer, QStringLiteral("Rechnungsbetrag")), money(total));
    EXPECT_EQ(count(pages.back(),
                    QStringLiteral("%1 Positionen, Endbetrag %2 EUR").arg(positions).arg(money(total))),
              1)
        << "the last-page box sees the final sums";
    return footerAlone;
}

TEST_F(InvoicePrint, SumsPerRateCarryOverAndClosingTextsOnAnyNumberOfPages)
{
    const QString path = layout();
    for (int positions : {1, 2, 29, 33, 34, 120}) {
        const QStringList pages = printedPages(path, positions);
        ASSERT_FALSE(pages.isEmpty()) << positions;
        checkInvoice(pages, positions);
    }
}

TEST_F(InvoicePrint, APageHoldingOnlyTheFooterCarriesTheSumOfAllRows)
{
    const QString path = layout();
    bool found = false;
    // The first page holds 33 positions; somewhat fewer leave no room for the footer of 4 lines.
    for (int positions = 26; positions <= 33 && !found; ++positions)
        found = checkInvoice(printedPages(path, positions), positions);
    EXPECT_TRUE(found) << "some count of positions leaves the footer a page of its own";
}

TEST_F(InvoicePrint, AnEmptyAddressLineLeavesNoGap)
{
    const QString path = layout();
    Job job;
    ASSERT_EQ(job.start(ProjectKind::List, path, PrintMode::Preview), result::Ok);
    ASSERT_EQ(printInvoice(job, 3), result::Ok);
    ASSERT_EQ(job.end(), result::Ok);
    const PreviewDocument doc = readPreviewFile(Job::previewFile(path));
    ASSERT_EQ(doc.pages.size(), 1u);
    QStringList texts;
    for (const PageItem& item : doc.pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item))
            texts << t->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Muster GmbH\nHauptstraße 5\n12345 Musterstadt")))
        << texts.join('|').toStdString();
}

TEST_F(InvoicePrint, ABrokenExpressionIsReportedAndPrintsEmpty)
{
    const QString path = layout();
    LayoutReadResult read = readLayoutFile(path);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    for (LayoutObject& o : read.layout.objects) {
        if (o.name == QStringLiteral("Titel"))
            o.text = QStringLiteral("Rechnung {=Rechnungsnummer *}Ende");
        if (o.name == QStringLiteral("Zahlungsbedingung"))
            o.condition.expression = QStringLiteral("Zahlungsziel >");
    }
    ASSERT_TRUE(writeLayoutFile(read.layout, path, nullptr));
    const CompiledLayout compiled(read.layout, folder.path());
    ASSERT_EQ(compiled.errors().size(), 2) << compiled.errors().join('|').toStdString();
    EXPECT_TRUE(compiled.errors()[0].startsWith(QStringLiteral("Titel: Ausdruck \"Rechnungsnummer *\"")));

    const QStringList pages = printedPages(path, 40);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rechnung Ende")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Zahlbar"))) << "a broken condition does not hold";
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Es gilt unsere AGB.")));
}

} // namespace
} // namespace zv::report
