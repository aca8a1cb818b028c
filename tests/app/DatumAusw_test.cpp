#include "picker_test_support.h"

#include "app/dialogs/DatumAusw.h"

#include <QLineEdit>
#include <QPushButton>

namespace zv
{
namespace
{

class DatumAuswTest : public test::PickerTest
{
  protected:
    const QDate heute{2024, 3, 15};

    // Types into a box and leaves it with Tab.
    static void tippe(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Tab);
    }
};

TEST_F(DatumAuswTest, OkAtOnceHandsBackTheDefaults)
{
    G().Dialog_Ergebnis = 1;
    G().Datum_Von = "alt";
    DatumAusw dialog(nullptr, heute);
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    EXPECT_EQ(G().Datum_Von, "");
    zeige(dialog);
    EXPECT_EQ(dialog.Text1[0]->text(), "01.01.2024");
    EXPECT_EQ(dialog.Text1[1]->text(), "15.03.2024");

    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(G().Datum_Von, "01.01.2024");
    EXPECT_EQ(G().Datum_Bis, "15.03.2024");
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DatumAuswTest, LeavingABoxNormalisesOrEmptiesIt)
{
    const std::vector<std::pair<QString, QString>> faelle{
        {"1,2", "01.02.2024"},        {"1.2.24", "01.02.2024"}, {"3,4,98", "03.04.1998"},
        {"31.12.2023", "31.12.2023"}, {"31.02.2024", ""},       {"abc", ""}};
    DatumAusw dialog(nullptr, heute);
    zeige(dialog);
    for (const auto& [eingabe, erwartet] : faelle) {
        tippe(dialog.Text1[0], eingabe);
        EXPECT_EQ(dialog.Text1[0]->text(), erwartet) << eingabe.toStdString();
    }
}

TEST_F(DatumAuswTest, ACommaBecomesAPointWhileTyping)
{
    DatumAusw dialog(nullptr, heute);
    zeige(dialog);
    dialog.Text1[1]->setFocus();
    dialog.Text1[1]->clear();
    QTest::keyClicks(dialog.Text1[1], "5,6,");
    EXPECT_EQ(dialog.Text1[1]->text(), "5.6.");
}

TEST_F(DatumAuswTest, RefusesMissingDatesAndPutsTheFocusIntoTheBox)
{
    DatumAusw dialog(nullptr, heute);
    zeige(dialog);
    tippe(dialog.Text1[1], "31.02.2024");
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    tippe(dialog.Text1[0], "x");
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);

    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, "Zuerst ein Datum eingegeben");
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(boxes.shown()[1].text, "Zuerst ein Datum eingegeben");
    EXPECT_TRUE(dialog.Text1[0]->hasFocus());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
}

TEST_F(DatumAuswTest, EnterMovesOnAndNormalisesAndAStartAfterTheEndIsAccepted)
{
    DatumAusw dialog(nullptr, heute);
    zeige(dialog);
    dialog.Text1[0]->setFocus();
    QTest::keyClicks(dialog.Text1[0], "3,4");
    QTest::keyClick(dialog.Text1[0], Qt::Key_Return);
    EXPECT_EQ(dialog.Text1[0]->text(), "03.04.2024");
    ASSERT_TRUE(dialog.Text1[1]->hasFocus());
    EXPECT_EQ(dialog.Text1[1]->selectedText(), "15.03.2024");
    QTest::keyClicks(dialog.Text1[1], "1,2,2020");
    QTest::keyClick(dialog.Text1[1], Qt::Key_Return);
    ASSERT_TRUE(dialog.OKButton->hasFocus());
    QTest::keyClick(dialog.OKButton, Qt::Key_Return);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(G().Datum_Von, "03.04.2024");
    EXPECT_EQ(G().Datum_Bis, "01.02.2020");
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
}

TEST_F(DatumAuswTest, CancelAndTheWindowFrameLeaveTheResultEmpty)
{
    for (const bool perRahmen : {false, true}) {
        G().Dialog_Ergebnis = 1;
        G().Datum_Von = "01.01.2000";
        G().Datum_Bis = "02.01.2000";
        DatumAusw dialog(nullptr, heute);
        zeige(dialog);
        if (perRahmen) {
            dialog.close();
        } else {
            QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(G().Dialog_Ergebnis, 0);
        EXPECT_EQ(G().Datum_Von, "");
        EXPECT_EQ(G().Datum_Bis, "");
    }
}

} // namespace
} // namespace zv
