#include "platform/canvas/surface.h"
#include "reports/body_style.h"
#include "reports/report_frames.h"
#include "reports/report_header.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zv;

namespace
{

// Draws the header of a window on a fresh document and reads it back: its texts in order and the
// number of lines between its two rules.
struct DrawnHeader {
    QStringList texts;
    int rules = 0;
    double linesBetweenRules = 0;
    canvas::Surface surface;
};

void draw(DrawnHeader& out, const QString& window, const ReportContext& context, const QString& title)
{
    const ReportFrameSpec frame = reportFrame(window, context);
    out.surface.startDoc();
    drawReportHeader(out.surface, frame.header, context, title, [&] { SetNormal(out.surface, frame.body); });
    const canvas::Page& page = out.surface.document().page(0);
    out.texts = page.texts();
    std::vector<double> ys;
    const print::TextItem* firstText = nullptr;
    for (const auto& item : page.items) {
        if (const auto* line = std::get_if<print::LineItem>(&item)) {
            ys.push_back(line->line.y1());
        } else if (const auto* text = std::get_if<print::TextItem>(&item); text && !firstText) {
            firstText = text;
        }
    }
    out.rules = static_cast<int>(ys.size());
    if (ys.size() == 2 && firstText) {
        const QFontMetricsF fm(firstText->font);
        out.linesBetweenRules = (ys[1] - ys[0]) / fm.lineSpacing();
    }
}

ReportContext context()
{
    ReportContext c;
    c.today = QDate(2018, 3, 5);
    c.Auswahl_Kasse_Bank = 5;
    c.Datum_Von = "01.01.2017";
    c.Datum_Bis = "31.03.2017";
    c.Homewaehrung = "EUR";
    c.Kassenjahr = 2017;
    c.Firmendaten = [] {
        FirmData f;
        f.F_Firma = "Muster GmbH";
        f.F_Zusatz1 = "Handel";
        f.F_Strasse = "Hauptstr. 1";
        f.F_Land = "D";
        f.F_Plz = "10115";
        f.F_Ort = "Berlin";
        f.F_Steuernummer = "12/345/67890";
        return std::optional<FirmData>(f);
    };
    return c;
}

} // namespace

TEST(ReportHeader, TextsAndLinesOfEveryKind)
{
    struct Case {
        const char* window;
        const char* title;
        QStringList texts;
        int lines; // between the two rules, empty lines included
    };
    const QStringList notes = quickSummaryNotes();
    // The firm block of every cash-book list and evaluation: five lines and the empty one before
    // the tax number.
    const QStringList firma = {"Muster GmbH", "Handel", "Hauptstr. 1", "D-10115 Berlin",
                               "Steuernummer: 12/345/67890"};
    const auto mit = [](QStringList vorher, const QStringList& mitte, const QStringList& nachher) {
        return vorher << mitte << nachher;
    };
    const Case cases[] = {
        {"VSArt6", "Artikel-Bestandliste", {"Artikel-Bestandliste", "05.03.2018"}, 5},
        {"VSKonten", "Überblick Sachkonten", {"Überblick Sachkonten"}, 3},
        {"VSList1", "", mit({"Kontobuchungen Kasse", "01.01.2017 - 31.03.2017"}, firma, {"Währung: EUR"}),
         13},
        {"VSList2", "", mit({"Kontobuchungen Kasse", "01.01.2017 - 31.03.2017"}, firma, {"Währung: EUR"}),
         13},
        {"VSList7", "", mit({"Ausgaben Kasse", "01.01.2017 - 31.03.2017"}, firma, {"Währung: EUR"}), 13},
        {"VSList3", "Buchungen auf Konto 4400 (Miete)",
         mit({"Buchungen auf Konto 4400 (Miete)", "Kasse", "01.01.2017 - 31.03.2017"}, firma,
             {"Währung: EUR"}),
         14},
        {"VSSumme1", "Summe der Einnahmen-Konten",
         mit({"Summe der Einnahmen-Konten", "Kasse", "01.01.2017 - 31.03.2017"}, firma, {"Währung: EUR"}),
         14},
        {"VSSumme2", "Summe der Privat-Konten",
         mit({"Summe der Privat-Konten", "Kasse", "01.01.2017 - 31.03.2017"}, firma, {"Währung: EUR"}), 14},
        {"VSSumme_V1", "Summe", mit({"Summe", "Vergleich 2017/2016"}, firma, {"Währung: EUR"}), 13},
        {"VSUst",
         "Umsatzsteuer-Voranmeldung",
         {"Umsatzsteuer-Voranmeldung", "Kasse", "01.01.2017 - 31.03.2017", "Muster GmbH", "Handel",
          "Hauptstr. 1", "D-10115 Berlin", "Steuernummer: 12/345/67890", "Währung: EUR"},
         14},
        {"VSJournal2",
         "Buchungsjournal Kasse",
         {"Buchungsjournal Kasse", "01.01.2017 - 31.03.2017", "Muster GmbH", "Handel", "Hauptstr. 1",
          "D-10115 Berlin", "Steuernummer: 12/345/67890", "Währung: EUR"},
         12},
        {"VSGewinn",
         "Gewinnermittlung 2017",
         {"Gewinnermittlung 2017", "Kasse", "Muster GmbH", "Handel", "Hauptstr. 1", "D-10115 Berlin",
          "Steuernummer: 12/345/67890", "Währung: EUR"},
         12},
        {"VSAnlVerm",
         "Verzeichnis des Anlagevermögens im Jahr 2017",
         {"Muster GmbH", "Handel", "Hauptstr. 1", "D-10115 Berlin", "Steuernummer: 12/345/67890",
          "Verzeichnis des Anlagevermögens im Jahr 2017", "Währung: EUR"},
         11},
    };
    for (const auto& c : cases) {
        DrawnHeader h;
        draw(h, c.window, context(), QString::fromUtf8(c.title));
        EXPECT_EQ(h.texts, c.texts) << c.window;
        EXPECT_EQ(h.rules, 2) << c.window;
        EXPECT_NEAR(h.linesBetweenRules, c.lines, 0.01) << c.window;
    }
}

TEST(ReportHeader, QuickSummaryNotesInTheSmallerSize)
{
    DrawnHeader h;
    draw(h, "VSAuskunft", context(), "Auskunft über Einnahmen und Ausgaben");
    EXPECT_EQ(h.texts.mid(0, 9),
              QStringList({"Auskunft über Einnahmen und Ausgaben", "Kasse", "01.01.2017 - 31.03.2017",
                           "Muster GmbH", "Handel", "Hauptstr. 1", "D-10115 Berlin",
                           "Steuernummer: 12/345/67890", "Währung: EUR"}));
    EXPECT_EQ(h.texts.mid(9), quickSummaryNotes());
    const auto& doc = h.surface.document();
    QFont noteFont;
    QFont titleFont;
    for (const auto& item : doc.page(0).items) {
        if (const auto* t = std::get_if<print::TextItem>(&item)) {
            if (t->text.startsWith("(Die")) {
                noteFont = t->font;
            } else if (t->text.startsWith("Auskunft")) {
                titleFont = t->font;
            }
        }
    }
    EXPECT_EQ(noteFont.pixelSize(), 200);
    EXPECT_TRUE(noteFont.italic());
    EXPECT_EQ(titleFont.pixelSize(), 240);
}

TEST(ReportHeader, FirmBlockLeavesOutOnlyNullFields)
{
    ReportContext c = context();
    c.Firmendaten = [] {
        FirmData f;
        f.F_Firma = "Muster GmbH";
        f.F_Land = "D";
        f.F_Ort = "Berlin";
        return std::optional<FirmData>(f);
    };
    DrawnHeader h;
    draw(h, "VSGewinn", c, "Gewinnermittlung 2017");
    EXPECT_EQ(h.texts,
              (QStringList{"Gewinnermittlung 2017", "Kasse", "Muster GmbH", "D-Berlin", "Währung: EUR"}));
    EXPECT_NEAR(h.linesBetweenRules, 9, 0.01); // no street, no tax number

    c.Firmendaten = [] { return std::optional<FirmData>(); };
    DrawnHeader none;
    draw(none, "VSUst", c, "Umsatzsteuer-Voranmeldung");
    EXPECT_EQ(none.texts,
              (QStringList{"Umsatzsteuer-Voranmeldung", "Kasse", "01.01.2017 - 31.03.2017", "Währung: EUR"}));
    EXPECT_NEAR(none.linesBetweenRules, 8,
                0.01); // rule, empty, title, place, empty, period, empty, empty, currency
}

TEST(ReportHeader, AFailureShowsTheErrorOnceAndEndsTheHeader)
{
    ReportContext c = context();
    int errors = 0;
    c.Fehler_Anzeigen = [&](const std::exception&) { ++errors; };
    c.Firmendaten = []() -> std::optional<FirmData> { throw std::runtime_error("database not open"); };
    canvas::Surface s;
    s.startDoc();
    bool normal = false;
    drawReportHeader(s, reportFrame("VSUst", c).header, c, "Umsatzsteuer-Voranmeldung",
                     [&] { normal = true; });
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(normal);
    EXPECT_EQ(s.document().page(0).texts().last(), "01.01.2017 - 31.03.2017");
    EXPECT_EQ(s.fontName(), "Arial"); // still the header style
    EXPECT_TRUE(s.fontBold());
}

TEST(BodyStyle, SetNormalOfTheStatementsTurnsBoldAndItalicOff)
{
    canvas::Surface s;
    s.setFont("Arial", 12, true, true);
    s.setTextColor(Qt::red);
    s.setIndentLeft(300);
    SetNormal(s, body_styles::kCourier12);
    EXPECT_EQ(s.fontName(), "Courier New");
    EXPECT_DOUBLE_EQ(s.fontSize(), 12);
    EXPECT_FALSE(s.fontBold());
    EXPECT_FALSE(s.fontItalic());
    EXPECT_EQ(s.textColor(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(s.indentLeft(), 0);
    SetNormal(s, body_styles::kCambria8);
    EXPECT_TRUE(s.fontBold());
    EXPECT_TRUE(s.fontItalic());
}
