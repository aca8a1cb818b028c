#include "app/dialogs/Copyright.h"
#include "app/dialogs/Tastatur.h"
#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

class AboutBoxTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        G().AppPfad = programm.path();
    }
    void TearDown() override { resetGlobalState(); }

    test::TempFolder programm;
    ui::ScriptedResponder boxes;
};

TEST_F(AboutBoxTest, NamesTheProductAndStoresWhetherItShowsAtStart)
{
    Copyright box;
    box.show();
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(box.mask().isEmpty());
    EXPECT_EQ(box.findChild<QLabel*>("ProduktLabel")->text(), "Zorbel-Vendrak");
    EXPECT_EQ(box.findChild<QLabel*>("VersionLabel")->text(), "Version 2.5");
    EXPECT_EQ(box.Check1->text(), "Fenster beim Programmstart anzeigen");
    EXPECT_EQ(box.OKButton->text(), "&OK");
    EXPECT_TRUE(box.Check1->isChecked());

    box.Check1->click();
    QTest::mouseClick(box.OKButton, Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(liesErstesElement(Copyright_Datei), "0");
    EXPECT_FALSE(copyrightBeimStartAnzeigen());

    // Opened again the box is ticked, whatever the file says; Escape stores nothing.
    Copyright wieder;
    wieder.show();
    EXPECT_TRUE(wieder.Check1->isChecked());
    QTest::keyClick(&wieder, Qt::Key_Escape);
    EXPECT_EQ(liesErstesElement(Copyright_Datei), "0");
    Copyright dritte;
    dritte.show();
    QTest::mouseClick(dritte.OKButton, Qt::LeftButton);
    EXPECT_EQ(liesErstesElement(Copyright_Datei), "1");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(AboutBoxTest, TheStartFileDecidesWhetherTheBoxShows)
{
    EXPECT_TRUE(copyrightBeimStartAnzeigen()); // no file
    const std::pair<const char*, bool> faelle[] = {
        {"\"0\"\r\n", false}, {"\"2\"\r\n", false}, {"\"1\"\r\n", true}, {"\"ja\"\r\n", true}, {"", true}};
    for (const auto& [inhalt, anzeigen] : faelle) {
        programm.write("Copyright.cnf", inhalt);
        EXPECT_EQ(copyrightBeimStartAnzeigen(), anzeigen) << inhalt;
    }
}

TEST_F(AboutBoxTest, OnlyTheLeftButtonDragsTheBody)
{
    Copyright box;
    box.show();
    box.move(100, 100);
    const QPoint start = box.pos();

    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(10, 10));
    QMouseEvent rechts(QEvent::MouseMove, QPointF(60, 40), box.mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                       Qt::RightButton, {});
    QApplication::sendEvent(&box, &rechts);
    QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(60, 40));
    EXPECT_EQ(box.pos(), start);

    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent links(QEvent::MouseMove, QPointF(60, 40), box.mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(&box, &links);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(box.pos(), start + QPoint(50, 30));
}

TEST_F(AboutBoxTest, KeyOverviewShowsItsTwentyOneLinesExactly)
{
    G().Farbe_Dialog_R = 224;
    G().Farbe_Dialog_G = 200;
    G().Farbe_Dialog_B = 180;
    Tastatur fenster;
    fenster.show();
    EXPECT_EQ(fenster.Frame3->title(), "Tastaturbelegung");
    EXPECT_EQ(fenster.Command1->text(), "&Schliessen");
    EXPECT_EQ(fenster.Frame3->palette().color(QPalette::Window), QColor(224, 200, 180));

    const QStringList erwartet = {"<F1>: Handbuch einblenden",
                                  "<F2>: Kunde neu hinzufügen",
                                  "<F3>: Kundendaten ändern (aktueller Kunde)",
                                  "<F4>: Kunden-Überblick",
                                  "<F5>: Bestellung (aktueller Kunde)",
                                  "<F6>: Artikel",
                                  "<F7>: Lieferanten",
                                  "",
                                  "<Esc>:   Auswahl abbrechen/zurück",
                                  "<Enter>: Bestätigen",
                                  "<Pos1>:       Zum ersten Datensatz",
                                  "<Bild oben>:  Zum vorherigen Datensatz",
                                  "<Bild unten>: Zum nächsten Datensatz",
                                  "<Ende>:       Zum letzten Datensatz",
                                  "<Alt> + <unterstrichener Buchstabe>: Button aktivieren",
                                  "Beispiel: Alt+S = Vendrak speichern)",
                                  "Im Eingabemodus:",
                                  "<Enter>:      Position weiter",
                                  "<Esc>:        Eingabe abbrechen",
                                  "<Bild oben>:  Poition zurück",
                                  "<Bild unten>: Position weiter"};
    QStringList gezeigt;
    for (int nummer = 1; nummer <= 21; ++nummer) {
        const QLabel* zeile = fenster.Frame3->findChild<QLabel*>(QStringLiteral("Zeile%1").arg(nummer));
        ASSERT_NE(zeile, nullptr) << nummer;
        gezeigt << zeile->text();
        EXPECT_EQ(zeile->font().fixedPitch(), nummer != 17) << nummer;
    }
    EXPECT_EQ(gezeigt, erwartet);
    EXPECT_EQ(fenster.Frame3->findChildren<QLabel*>().size(), 21);

    QTest::mouseClick(fenster.Command1, Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
}

} // namespace
} // namespace zv
