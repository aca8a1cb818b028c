// The dunning settings: the row as the dialog shows it, what "&Beenden", "&Löschen" and
// "&Abbrechen" store, and refused values that keep the dialog open with what was typed.
#include "banking/dunning/MahnTage.h"
#include "banking/dunning/mahneinstellungen.h"
#include "support/firm_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::mahnung
{
namespace
{

const char* const Zeile =
    "SELECT Anz_Tage1, Anz_Tage2, Anz_Tage3, Anz_Tage4, Beschreibung1, Kopien1, Dateiname1, "
    "Beschreibung2, Kopien2, Dateiname2, Beschreibung3, Kopien3, Dateiname3 FROM "
    "Mahntage_Tabelle";

using Mahneinstellungsdialog = test::FirmTest;

TEST_F(Mahneinstellungsdialog, ANewFirmShowsItsDefaultRow)
{
    MahnTage dialog;
    for (QLineEdit* tage : dialog.MaskEdBox1)
        EXPECT_EQ(tage->displayText(), "");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.Text5[i]->text(), QStringLiteral("%1. Mahnung").arg(i + 1));
        EXPECT_EQ(dialog.MaskEdBox5[i]->text(), "1");
        EXPECT_EQ(dialog.Option1[i]->text(), QStringLiteral("Mahnung%1.lst").arg(i + 1));
    }
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
}

TEST_F(Mahneinstellungsdialog, FinishStoresWhatWasTypedAndEmptyAsNull)
{
    MahnTage dialog;
    QTest::keyClicks(dialog.MaskEdBox1[0], "7");
    QTest::keyClicks(dialog.MaskEdBox1[1], "14");
    QTest::keyClicks(dialog.MaskEdBox1[3], "30");
    dialog.MaskEdBox5[2]->clear();
    dialog.Text5[0]->setText(" Erinnerung ");
    dialog.Option1[1]->setChecked(true);
    dialog.Command1->click(); // "&Löschen" on level 2
    dialog.EndButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rows(Zeile), QStringList({"7|14|<null>|30| Erinnerung |1|Mahnung1.lst|<null>|<null>|<null>|3. "
                                        "Mahnung|<null>|Mahnung3.lst"}));
    EXPECT_EQ(dialog.MaskEdBox1[0]->displayText(), "7");
}

TEST_F(Mahneinstellungsdialog, CancelStoresNothing)
{
    const QStringList vorher = rows(Zeile);
    MahnTage dialog;
    dialog.Command1->click();
    dialog.CancelButton->click();
    EXPECT_EQ(rows(Zeile), vorher);
}

TEST_F(Mahneinstellungsdialog, ARefusedValueKeepsTheDialogOpenWithWhatWasTyped)
{
    const QStringList vorher = rows(Zeile);
    MahnTage dialog;
    dialog.show();
    QTest::keyClicks(dialog.MaskEdBox1[2], "21");
    dialog.Option1[2]->setText("Eine_sehr_lange_Mahnung3.lst");
    dialog.EndButton->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(meldungen(), QStringList({"Der Dateiname der 3. Mahnung ist länger als 25 Zeichen."}));
    EXPECT_EQ(rows(Zeile), vorher);
    EXPECT_EQ(dialog.MaskEdBox1[2]->text(), "21");
    EXPECT_EQ(dialog.Option1[2]->text(), "Eine_sehr_lange_Mahnung3.lst");
}

TEST_F(Mahneinstellungsdialog, AnEmptyTableGetsOneRow)
{
    execute("DELETE FROM Mahntage_Tabelle");
    MahnTage dialog;
    EXPECT_EQ(dialog.MaskEdBox5[0]->displayText(), "");
    EXPECT_TRUE(dialog.Option1[0]->text().isEmpty());
    QTest::keyClicks(dialog.MaskEdBox5[0], "2");
    dialog.EndButton->click();
    EXPECT_EQ(rows(Zeile),
              QStringList({"<null>|<null>|<null>|<null>|<null>|2|<null>|<null>|<null>|<null>|<null>|"
                           "<null>|<null>"}));
}

TEST_F(Mahneinstellungsdialog, ValuesAreCheckedBeforeAnythingIsWritten)
{
    struct Fall {
        const char* name;
        std::function<void(Mahneinstellungen&)> aendere;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"defaults", [](Mahneinstellungen&) {}, true},
        {"days of three digits", [](Mahneinstellungen& w) { w.tage[0] = "100"; }, false},
        {"days not a number", [](Mahneinstellungen& w) { w.tage[3] = "1a"; }, false},
        {"copies of three digits", [](Mahneinstellungen& w) { w.kopien[1] = "123"; }, false},
        {"description of 31 characters", [](Mahneinstellungen& w) { w.beschreibung[2] = QString(31, 'x'); },
         false},
        {"description of 30 characters", [](Mahneinstellungen& w) { w.beschreibung[2] = QString(30, 'x'); },
         true},
        {"file name of 26 characters", [](Mahneinstellungen& w) { w.dateiname[0] = QString(26, 'x'); },
         false},
        {"file name of 25 characters", [](Mahneinstellungen& w) { w.dateiname[0] = QString(25, 'x'); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Mahneinstellungen vorher = ladeMahneinstellungen(firmenDB());
        Mahneinstellungen werte = vorher;
        f.aendere(werte);
        EXPECT_EQ(!pruefeMahneinstellungen(werte).has_value(), f.angenommen);
        try {
            speichereMahneinstellungen(firmenDB(), werte);
            EXPECT_TRUE(f.angenommen);
            EXPECT_EQ(ladeMahneinstellungen(firmenDB()), werte);
        } catch (const std::exception&) {
            EXPECT_FALSE(f.angenommen);
            EXPECT_EQ(ladeMahneinstellungen(firmenDB()), vorher);
        }
    }
}

TEST_F(Mahneinstellungsdialog, AChosenProjectKeepsItsFileNameOnly)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"/home/anna/Vorlagen/Mahnung9.lst", "Mahnung9.lst"},
        {"C:\\Vendrak\\Mahnung9.lst", "Mahnung9.lst"},
        {"Mahnung9.lst  ", "Mahnung9.lst"},
        {"/home/anna/", ""},
    };
    for (const auto& [pfad, name] : faelle)
        EXPECT_EQ(projektdateiname(QString::fromUtf8(pfad)), QString::fromUtf8(name)) << pfad;
}

} // namespace
} // namespace zv::mahnung
