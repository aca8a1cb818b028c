#include "handbuch/kapitelquellen.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv::handbuch
{
namespace
{

struct Nummerierung {
    const char* markdown;
    const char* erwartet;
};

TEST(Kapitelquellen, NumbersHeadingsOfThreeLevelsOutsideCode)
{
    const Nummerierung faelle[] = {
        {"# Kunden", "# 1\u2002Kunden"},
        {"# A\n## B\n## C\n### D\n## E",
         "# 1\u2002A\n## 1.1\u2002B\n## 1.2\u2002C\n### 1.2.1\u2002D\n## 1.3\u2002E"},
        {"# A\n### tief\n# B\n## b", "# 1\u2002A\n### 1.0.1\u2002tief\n# 2\u2002B\n## 2.1\u2002b"},
        {"#### vier bleibt\n#kein Titel", "#### vier bleibt\n#kein Titel"},
        {"```\n# im Code\n```\n# danach", "```\n# im Code\n```\n# 1\u2002danach"},
        {"# Titel ##", "# 1\u2002Titel"},
    };
    for (const Nummerierung& f : faelle) {
        QList<int> zaehler;
        QList<Bild> bilder;
        EXPECT_EQ(nummeriere(QString::fromUtf8(f.markdown), zaehler, bilder), QString::fromUtf8(f.erwartet))
            << f.markdown;
    }
}

TEST(Kapitelquellen, ChaptersContinueTheCountAndCollectTheirPictures)
{
    QList<int> zaehler;
    QList<Bild> bilder;
    nummeriere(QStringLiteral("# A\n\n![Das Hauptfenster](bilder/hauptfenster.png)\n"), zaehler, bilder);
    const QString zweites =
        nummeriere(QStringLiteral("# B\n## b\n![Kasse](bilder/kassenbuch.png)"), zaehler, bilder);
    EXPECT_EQ(zweites, QStringLiteral("# 2\u2002B\n## 2.1\u2002b\n![Kasse](bilder/kassenbuch.png)"));
    ASSERT_EQ(bilder.size(), 2);
    EXPECT_EQ(bilder[0].id, QStringLiteral("hauptfenster"));
    EXPECT_EQ(bilder[0].unterschrift, QStringLiteral("Das Hauptfenster"));
    EXPECT_EQ(bilder[1].id, QStringLiteral("kassenbuch"));
}

TEST(Kapitelquellen, ReadsTheRowsOfTheCaptionTableOnly)
{
    const QString text = QStringLiteral("# Menüs\n\n"
                                        "| Spalte | Bedeutung |\n|---|---|\n| x | y |\n\n"
                                        "| Fenster | Menüpfad oder Beschriftung |\n"
                                        "|---|---|\n"
                                        "| hauptfenster | Kunden › Hinzufügen |\n"
                                        "|  artikel  |  Bestellnummer:  |\n"
                                        "| kassenbuch | Textdatei (\\|) |\n"
                                        "\nDanach kein Teil der Tabelle.\n| a | b |\n");
    const QList<Zitat> zitate = leseZitate(text);
    ASSERT_EQ(zitate.size(), 3);
    EXPECT_EQ(zitate[0].zeile, 9);
    EXPECT_EQ(zitate[0].fenster, QStringLiteral("hauptfenster"));
    EXPECT_EQ(zitate[0].text, QStringLiteral("Kunden › Hinzufügen"));
    EXPECT_TRUE(zitate[0].istMenuepfad());
    EXPECT_EQ(zitate[1].fenster, QStringLiteral("artikel"));
    EXPECT_EQ(zitate[1].text, QStringLiteral("Bestellnummer:"));
    EXPECT_FALSE(zitate[1].istMenuepfad());
    EXPECT_EQ(zitate[2].text, QStringLiteral("Textdatei (|)"));
}

TEST(Kapitelquellen, ReadsTheSectionsOfOneWindowEachUnderTheWindowsCaption)
{
    const QString text = QStringLiteral("# Menüs und Beschriftungen\n\n"
                                        "## Kassenbuch\n"
                                        "<!-- Fenster: kassenbuch -->\n\n"
                                        "Erklärt in [„Aufbau“](08-kassenbuch.md#aufbau).\n\n"
                                        "| Menüpfad oder Beschriftung |\n|---|\n"
                                        "| Datei › Umbuchung |\n"
                                        "| Buchung |\n\n"
                                        "## Ohne Fenster\n\n"
                                        "| Menüpfad oder Beschriftung |\n|---|\n| nicht gelesen |\n\n"
                                        "## Kontakt mit …\n"
                                        "<!-- Fenster: kontakte -->\n\n"
                                        "| Menüpfad oder Beschriftung |\n|---|\n| Datum: |\n");
    const QList<Zitat> zitate = leseZitate(text);
    ASSERT_EQ(zitate.size(), 3);
    EXPECT_EQ(zitate[0].zeile, 10);
    EXPECT_EQ(zitate[0].fenster, QStringLiteral("kassenbuch"));
    EXPECT_EQ(zitate[0].text, QStringLiteral("Datei › Umbuchung"));
    EXPECT_EQ(zitate[0].ueberschrift, QStringLiteral("Kassenbuch"));
    EXPECT_EQ(zitate[1].text, QStringLiteral("Buchung"));
    EXPECT_EQ(zitate[1].fenster, QStringLiteral("kassenbuch"));
    EXPECT_EQ(zitate[2].zeile, 24);
    EXPECT_EQ(zitate[2].fenster, QStringLiteral("kontakte"));
    EXPECT_EQ(zitate[2].text, QStringLiteral("Datum:"));
    EXPECT_EQ(zitate[2].ueberschrift, QStringLiteral("Kontakt mit …"));
}

TEST(Kapitelquellen, KnowsEachHeadingByTheAnchorOfItsFile)
{
    const struct {
        const char* ueberschrift;
        const char* anker;
    } faelle[] = {
        {"Schritt 1: Firmendaten", "schritt-1-firmendaten"},
        {"Das Menü „Sonstiges“", "das-menü-sonstiges"},
        {"Kunden, Lieferanten und Artikel importieren", "kunden-lieferanten-und-artikel-importieren"},
        {"Der Rechnungen-Überblick", "der-rechnungen-überblick"},
        {"Neues Jahr/Daten übernehmen", "neues-jahrdaten-übernehmen"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(anker(QString::fromUtf8(f.ueberschrift)), QString::fromUtf8(f.anker)) << f.ueberschrift;

    test::TempFolder ordner;
    ordner.write(QStringLiteral("01-eins.md"), "# Eins\n\n## Beispiele\n\n```\n## kein Titel\n```\n");
    ordner.write(QStringLiteral("02-zwei.md"), "# Zwei\n\n## Beispiele\n\n### Beispiele\n");
    const Handbuchquelle quelle = leseKapitel(ordner.path());
    const QMap<QString, QString> erwartet{
        {QStringLiteral("01-eins.md#eins"), QStringLiteral("1\u2002Eins")},
        {QStringLiteral("01-eins.md#beispiele"), QStringLiteral("1.1\u2002Beispiele")},
        {QStringLiteral("02-zwei.md#zwei"), QStringLiteral("2\u2002Zwei")},
        {QStringLiteral("02-zwei.md#beispiele"), QStringLiteral("2.1\u2002Beispiele")},
        {QStringLiteral("02-zwei.md#beispiele-1"), QStringLiteral("2.1.1\u2002Beispiele")},
    };
    EXPECT_EQ(quelle.ueberschriften, erwartet);
}

} // namespace
} // namespace zv::handbuch
