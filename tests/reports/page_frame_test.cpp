#include "platform/canvas/surface.h"
#include "reports/page_frame.h"
#include "reports/report_frames.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(PageFrame, FooterTextsOfTheWindows)
{
    ReportContext c;
    c.today = QDate(2018, 3, 5);
    c.Kassenjahr = 2017;
    c.Firmenbanken = QStringList{"", "", ""};
    struct Case {
        const char* window;
        int place;
        int page;
        const char* footer;
    };
    const Case cases[] = {
        {"VSArt6", 7, 2, "Seite 2"},
        {"VSJournal1", 7, 2, "Buchungen|Seite 2"},
        {"VSList2", 7, 3, "Kontoverlauf 2017|Seite 3"},
        {"VSSumme2", 7, 2, "Monatliche Buchungen|Seite 2"},
        {"VSJournal4", 7, 4, "Ausgaben-Buchungen|Seite 4"},
        {"VSJournal2", 5, 2, "Buchungsjournal Kasse|Seite 2|05.03.2018"},
        {"VSJournal2", 7, 2, "Buchungsjournal sonstiges Konto|Seite 2|05.03.2018"},
        {"VSJournal2", 2, 2, "Buchungsjournal |Seite 2|05.03.2018"},
        {"VSJournal7", 7, 12, "Einnahmen pro Quartal|Seite 12"},
    };
    for (const auto& k : cases) {
        c.Auswahl_Kasse_Bank = k.place;
        EXPECT_EQ(footerText(reportFrame(k.window, c).pageFrame, k.page, c.today), k.footer) << k.window;
    }
    EXPECT_THROW(reportFrame("VSNichts", c), std::invalid_argument);
}

namespace
{

// Runs the handler of a kind on a surface as three pages begin, the second while an expense row is
// in hand; returns what each page got.
struct PageResult {
    QStringList texts;
    QString footer;
    QRgb colourAfter = 0;
};

std::vector<PageResult> runHandler(PageHandlerKind kind)
{
    canvas::Surface s;
    TableState table;
    table.Spaltenformat = "+2000|+>1500;";
    table.Kopfzeile = "Datum|Betrag;";
    PageFrameSpec spec{kind, "Buchungen", false};
    std::vector<PageResult> results;
    QObject::connect(&s, &canvas::Surface::pageStarted,
                     [&] { SetPageFrame(s, spec, table, QDate(2018, 3, 5)); });
    s.startDoc();
    for (int page = 1; page <= 3; ++page) {
        table.Akt_EA = page == 2 ? "A" : "E";
        s.setTextColor(QColor(0, 0, 255));
        if (page == 1) {
            s.paragraph("x");
        } else {
            s.newPage();
        }
        results.push_back({s.document().page(page - 1).texts(), s.footer(), s.textColor().rgb()});
    }
    return results;
}

} // namespace

TEST(PageFrame, HandlerKindsTakeTheirSteps)
{
    const QRgb black = QColor(Qt::black).rgb();
    const QRgb blue = QColor(0, 0, 255).rgb();
    const QRgb red = QColor(255, 0, 0).rgb();
    {
        const auto r = runHandler(PageHandlerKind::Journal);
        EXPECT_EQ(r[0].texts, QStringList{"x"});
        EXPECT_EQ(r[0].colourAfter, black); // the reset runs on the first page too
        EXPECT_EQ(r[1].texts, (QStringList{"Datum", "Betrag", "Buchungen", "Seite 2"}));
        EXPECT_EQ(r[1].colourAfter, red);
        EXPECT_EQ(r[2].colourAfter, black);
    }
    {
        const auto r = runHandler(PageHandlerKind::Table);
        EXPECT_EQ(r[0].colourAfter, black);
        EXPECT_EQ(r[1].colourAfter, black);
        EXPECT_EQ(r[1].footer, "Buchungen|Seite 2");
    }
    {
        const auto r = runHandler(PageHandlerKind::List);
        EXPECT_EQ(r[0].colourAfter, blue);
        EXPECT_EQ(r[1].texts.mid(0, 2), (QStringList{"Datum", "Betrag"}));
        EXPECT_EQ(r[2].colourAfter, blue);
    }
    {
        const auto r = runHandler(PageHandlerKind::Footer);
        EXPECT_EQ(r[1].texts, (QStringList{"Buchungen", "Seite 2"}));
        EXPECT_EQ(r[2].footer, "Buchungen|Seite 3");
    }
    {
        const auto r = runHandler(PageHandlerKind::None);
        EXPECT_TRUE(r[2].footer.isEmpty());
        EXPECT_EQ(r[1].colourAfter, blue);
    }
}

TEST(PageFrame, ABadTableFormatSkipsOnlyTheHeaderRow)
{
    canvas::Surface s;
    TableState table;
    table.Spaltenformat = "kaputt;";
    PageFrameSpec spec{PageHandlerKind::List, "", false};
    QObject::connect(&s, &canvas::Surface::pageStarted,
                     [&] { SetPageFrame(s, spec, table, QDate(2018, 3, 5)); });
    s.startDoc();
    s.paragraph("a");
    s.newPage();
    EXPECT_EQ(s.footer(), "Seite 2");
}

TEST(PageFrame, ColorTableCell)
{
    canvas::Surface s;
    struct Case {
        QColor before;
        int column;
        const char* text;
        QColor after;
    };
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), green(0, 128, 0);
    const Case cases[] = {
        {black, 6, "-1.234,56", red}, {black, 6, "12,00", black}, {green, 6, "abc", green},
        {blue, 2, "x", blue},         {red, 2, "x", black},       {black, 6, " -0.5", red},
    };
    for (const auto& c : cases) {
        s.setTextColor(c.before);
        ColorTableCell(s, 0, c.column, c.text);
        EXPECT_EQ(s.textColor(), c.after) << c.column << " " << c.text;
    }
}
