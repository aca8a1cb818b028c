/*
 * Operates the search, filter and choice dialogs of the master data and checks what they leave for
 * their caller. Most results go into the global state, as field names, values, a cancel flag or a
 * result number, while the article description is read from the dialog itself. The criteria
 * dialogs share the same rows of field, operator and value, but differ in their field lists, their
 * defaults and their use of the cancel flag.
 */
#include "kunden_fixture.h"

#include "masterdata/customers/LandAusw.h"
#include "masterdata/selection/SeekAusw2.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/kinds/kunden_regeln.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::test
{
namespace
{

class KriterienDialoge : public KundenTest
{
  protected:
    static QStringList eintraege(QComboBox* box)
    {
        QStringList texte;
        for (int i = 0; i < box->count(); ++i) {
            texte << box->itemText(i);
        }
        return texte;
    }
};

TEST_F(KriterienDialoge, SeekFormHandsBackFieldNamesAndNormalisesDates)
{
    // The caption of the newest free field is changed before the dialog is built, so that it
    // differs from the field name Datum. Only then can the test tell which of the two is handed
    // back.
    firmenDB().execute("UPDATE Freifeld_Tabelle1 SET Freifeld = 'Umsatz ab:' WHERE rowid = (SELECT "
                       "MAX(rowid) FROM Freifeld_Tabelle1)");
    SeekForm dialog;
    dialog.show();
    KriterienZeilen* zeilen = dialog.zeilen();
    EXPECT_EQ(zeilen->cFeldname(0)->currentText(), "Kundennummer");
    EXPECT_EQ(zeilen->cOperator(0)->currentText(), "=");
    EXPECT_EQ(zeilen->cOperator(1)->currentIndex(), -1);
    EXPECT_EQ(zeilen->cFeldname(0)->itemText(kunden::Datum), "Umsatz ab:");
    zeilen->cFeldname(0)->setCurrentIndex(kunden::Datum);
    // The date is rewritten when the box loses focus, so the box needs the focus first and real
    // key presses: 1,2,2017 becomes 01.02.2017.
    zeilen->cEdit(0)->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(zeilen->cEdit(0), "1,2,2017");
    zeilen->cOperator(1)->setFocus(); // leaving the value box
    QApplication::processEvents();
    EXPECT_EQ(zeilen->cEdit(0)->text(), "01.02.2017");
    // A value in a row without a chosen field is dropped on OK; its name and its value both come
    // back empty.
    zeilen->cEdit(1)->setText("ohne Feld");
    dialog.OkButton()->click();
    EXPECT_FALSE(G().Such_Abbruch);
    EXPECT_EQ(G().Such_Feldname[0], "Datum"); // the field name, never the caption
    EXPECT_EQ(G().Such_Wert[0], "01.02.2017");
    EXPECT_EQ(G().Such_Feldname[1], "");
    EXPECT_EQ(G().Such_Wert[1], "");
    EXPECT_EQ(G().Such_Verknuepfung, "and");
}

TEST_F(KriterienDialoge, SupplierSearchOffersNoIsAndLimitsTownAndPhone)
{
    SeekForm2 dialog;
    KriterienZeilen* zeilen = dialog.zeilen();
    EXPECT_EQ(zeilen->cFeldname(0)->count(), 31);
    EXPECT_EQ(zeilen->cOperator(0)->currentIndex(), -1);
    EXPECT_FALSE(eintraege(zeilen->cOperator(0)).contains("IS"));
    EXPECT_EQ(zeilen->cEdit(0)->maxLength(), 15);
    zeilen->cFeldname(0)->setCurrentIndex(17);
    // Qt does not emit activated when the index is set from code, so the test emits it to set off
    // the reaction to a user's choice.
    zeilen->cFeldname(0)->activated(17); // L_Ort
    EXPECT_EQ(eintraege(zeilen->cOperator(0)), QStringList{"Like"});
    EXPECT_EQ(zeilen->cEdit(0)->maxLength(), 10);
    zeilen->cFeldname(0)->setCurrentIndex(2);
    zeilen->cFeldname(0)->activated(2);
    // Moving on to another field brings back the full operator list and a new length limit, so the
    // narrowing for L_Ort does not stick.
    EXPECT_EQ(zeilen->cOperator(0)->count(), 7);
    EXPECT_EQ(zeilen->cEdit(0)->maxLength(), 30);
    dialog.CancelButton()->click();
    EXPECT_TRUE(G().Such_Abbruch);
}

TEST_F(KriterienDialoge, SupplierCriteriaLeaveTheCancelFlagAlone)
{
    // The flag starts as true, because a dialog that cleared it on OK, as SeekForm does, would
    // otherwise go unnoticed.
    G().Such_Abbruch = true;
    FilterInp2 dialog;
    KriterienZeilen* zeilen = dialog.zeilen();
    EXPECT_EQ(zeilen->cFeldname(0)->count(), 30); // without Bemerkung
    EXPECT_EQ(zeilen->cOperator(0)->currentText(), "=");
    zeilen->cEdit(0)->setText("L100");
    dialog.OkButton()->click();
    EXPECT_TRUE(G().Such_Abbruch);
    EXPECT_EQ(G().Such_Feldname[0], "Lieferantennummer");
    EXPECT_EQ(G().Such_Wert[0], "L100");
}

TEST_F(KriterienDialoge, ArticleSearchChoiceHandsBackNumberOrDescription)
{
    SeekAusw2 dialog;
    dialog.Text1(0)->setText("A-1");
    // Choosing the second option empties and locks the number box, so only one of the two criteria
    // can be filled in. The result is then 2.
    dialog.Option1(1)->click();
    EXPECT_EQ(dialog.Text1(0)->text(), "");
    EXPECT_FALSE(dialog.Text1(0)->isEnabled());
    dialog.Text1(1)->setText("Schraube");
    dialog.SeekButton()->click();
    EXPECT_EQ(G().Dialog_Ergebnis, 2);
    EXPECT_EQ(dialog.Bezeichnung(), "Schraube");
}

TEST_F(KriterienDialoge, CountryDialogHandsBackCapitals)
{
    // The old value shows that the constructor clears the country, so closing the dialog without
    // an entry cannot hand back an earlier choice.
    G().Auswahl_Land = "alt";
    LandAusw dialog;
    EXPECT_EQ(G().Auswahl_Land, "");
    dialog.show();
    QTest::keyClicks(dialog.Text1(), "de");
    dialog.EndButton()->click();
    EXPECT_EQ(G().Auswahl_Land, "DE");
}

} // namespace
} // namespace zv::test
