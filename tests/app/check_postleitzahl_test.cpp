#include "postal_code_test_support.h"

#include "app/dialogs/OrtAusw.h"
#include "app/dialogs/check_postleitzahl.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace zv
{
namespace
{

class CheckPostleitzahlTest : public test::PostalCodeTest
{
  protected:
    void SetUp() override
    {
        PostalCodeTest::SetUp();
        oeffne();
        ort("D", "01067", "Dresden", 1067);
        ort("D", "54340", "Longuich", 54340);
        ort("D", "54340", "  Schleich ", 54340);
        ort("D", "54340", QVariant(), 54340);
        ort("D", "54340", "Riol", 54340);
        ort("A", "54340", "Nirgendwo", 54340);
        ort("d", "80331", "  München  ", 80331);
        ort("CH", "3000", "Bern", 3000);
        ort("NL", "1012 AB", "Amsterdam", QVariant());
        ort("D", "99999", QVariant(), 99999);
        ort("D", "88888", "Erstes", 88888);
        ort("D", "88888", "Zweites", 88888);
        ort("A", "88888", "Drittes", 88888);
    }

    // Runs Check_Postleitzahl; while the town picker is open, `imPicker` works it (and must close it);
    // without one the picker is closed by its window frame.
    // Returns the entries the picker offered, empty when none was shown.
    QStringList pruefe(const QString& land, const QString& plz, std::function<void(OrtAusw&)> imPicker = {})
    {
        QStringList angeboten;
        bool gezeigt = false;
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<OrtAusw*>(QApplication::activeModalWidget());
            if (!picker) {
                return;
            }
            gezeigt = true;
            for (int i = 0; i < picker->List1->count(); ++i) {
                angeboten << picker->List1->item(i)->text();
            }
            if (!imPicker) {
                picker->close(); // by the window frame
            } else {
                imPicker(*picker);
            }
            if (picker->isVisible()) { // never left open: a test fails instead of hanging
                ADD_FAILURE() << "town picker still open";
                picker->reject();
            }
        });
        Check_Postleitzahl(land, plz);
        QApplication::processEvents();
        return gezeigt ? angeboten : QStringList();
    }
};

TEST_F(CheckPostleitzahlTest, OneTownIsFoundWithoutThePicker)
{
    struct Fall {
        QString land, plz, ort;
    };
    const std::vector<Fall> faelle{
        {"D", "01067", "Dresden"},  // as stored
        {"D", "1067", "Dresden"},   // without the leading zero
        {"d", "01067", "Dresden"},  // country in lower case
        {"D", "80331", "München"},  // stored in lower case, blanks around the town removed
        {"CH", "3000", "Bern"},     // only the row of the given country counts
        {"A", "54340", "Nirgendwo"} // several rows under the code, one of them in the country
    };
    for (const Fall& fall : faelle) {
        G().Auswahl_Ort = "alt";
        EXPECT_TRUE(pruefe(fall.land, fall.plz).isEmpty()) << fall.plz.toStdString();
        EXPECT_EQ(G().Auswahl_Ort, fall.ort) << fall.land.toStdString() << " " << fall.plz.toStdString();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CheckPostleitzahlTest, NoTownGivesTheEmptyText)
{
    struct Fall {
        QString land, plz;
    };
    const std::vector<Fall> faelle{{"", "01067"},     {"D", ""},      {"D", "12a"},
                                   {"NL", "1012 AB"}, {"NL", "1012"}, {"F", "01067"},
                                   {"D", "55555"},    {"D", "99999"}, {"CH", "054340"}};
    for (const Fall& fall : faelle) {
        G().Auswahl_Ort = "alt";
        EXPECT_TRUE(pruefe(fall.land, fall.plz).isEmpty()) << fall.plz.toStdString();
        EXPECT_EQ(G().Auswahl_Ort, "") << fall.land.toStdString() << " " << fall.plz.toStdString();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CheckPostleitzahlTest, SeveralTownsOfferThePickerAndTheChoiceByKeysIsTaken)
{
    EXPECT_EQ(pruefe("D", "54340").size(), 3); // closed by the window frame: no town
    EXPECT_EQ(G().Auswahl_Ort, "");

    const QStringList angeboten = pruefe("d", "54340", [](OrtAusw& picker) {
        EXPECT_EQ(picker.windowTitle(), "Bitte einen Ort auswählen...");
        EXPECT_EQ(picker.List1->currentRow(), 0);
        picker.List1->setFocus();
        QTest::keyClick(picker.List1, Qt::Key_Down);
        QTest::keyClick(picker.List1, Qt::Key_Down);
        QTest::keyClick(picker.List1, Qt::Key_Return);
    });

    // In index order, without the row whose town is Null, the town as stored.
    EXPECT_EQ(angeboten, QStringList({"Longuich", "  Schleich ", "Riol"}));
    EXPECT_EQ(G().Auswahl_Ort, "Riol");
    EXPECT_EQ(G().Auswahl_Land, "d");
    EXPECT_EQ(G().Auswahl_Plz, "54340");
}

TEST_F(CheckPostleitzahlTest, ThePickerTakesTheTakeOverButtonAndTheDoubleClick)
{
    pruefe("D", "88888", [](OrtAusw& picker) {
        EXPECT_EQ(picker.Command1->text(), "Ü&bernehmen");
        QTest::mouseClick(picker.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(G().Auswahl_Ort, "Erstes");

    pruefe("D", "88888", [](OrtAusw& picker) {
        QListWidgetItem* zweites = picker.List1->item(1);
        const QRect feld = picker.List1->visualItemRect(zweites);
        QTest::mouseClick(picker.List1->viewport(), Qt::LeftButton, {}, feld.center());
        QTest::mouseDClick(picker.List1->viewport(), Qt::LeftButton, {}, feld.center());
    });
    EXPECT_EQ(G().Auswahl_Ort, "Zweites");
}

TEST_F(CheckPostleitzahlTest, CancellingThePickerOrEnterWithShiftLeavesTheTownEmpty)
{
    G().Auswahl_Ort = "alt";
    EXPECT_EQ(
        pruefe("D", "88888", [](OrtAusw& picker) { QTest::mouseClick(picker.Command2, Qt::LeftButton); })
            .size(),
        2);
    EXPECT_EQ(G().Auswahl_Ort, "");

    pruefe("D", "88888", [](OrtAusw& picker) {
        QTest::keyClick(picker.List1, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_TRUE(picker.isVisible());
        picker.reject();
    });
    EXPECT_EQ(G().Auswahl_Ort, "");
}

TEST_F(CheckPostleitzahlTest, WithoutADatabaseItShowsTheErrorBoxAndTheFunctionName)
{
    G().PlzDB.reset();
    G().Auswahl_Ort = "alt";

    Check_Postleitzahl("D", "01067");

    EXPECT_EQ(G().Auswahl_Ort, "");
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("The following Error occurred:"));
    EXPECT_EQ(boxes.shown()[1].text, "Funktion Check_Postleitzahl");
    EXPECT_EQ(boxes.shown()[1].icon, ui::MessageIcon::Information);
}

} // namespace
} // namespace zv
