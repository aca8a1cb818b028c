#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/dialogs/PfadForm2.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace zv
{
namespace
{

using ui::MessageButton;

PfadForm2* Sicherungsdialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<PfadForm2*>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

class CloseTest : public test::MainWindowTest
{
  protected:
    void TearDown() override
    {
        delete Sicherungsdialog();
        MainWindowTest::TearDown();
    }

    void mitFirma()
    {
        datenbank = firma("Firma.mdb", {"Ahrens"});
        startdatei(datenbank);
        starte().show();
    }

    QString datenbank;
    test::TempFolder sicherung;
};

TEST_F(CloseTest, WithoutAFirmNothingIsAskedAndEveryWindowCloses)
{
    starte().show();
    QWidget anderes;
    anderes.show();

    fenster->close();

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(anderes.isVisible());
    EXPECT_EQ(Sicherungsdialog(), nullptr);
    EXPECT_FALSE(QFile::exists(programm.file("fname.cnf")));
}

TEST_F(CloseTest, NoBackupClosesTheDatabasesAndKeepsTheQuickSearchField)
{
    mitFirma();
    haelfte().aufrufe.clear();
    boxes.answer(MessageButton::No);

    fenster->close();

    ASSERT_EQ(boxes.shownTexts(), QStringList{"Datensicherung durchführen ?"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::None);
    EXPECT_EQ(boxes.shown().front().buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(haelfte().aufrufe, QStringList({"Save_Feldname_Conf", "schliesseKunden"}));
    EXPECT_FALSE(G().DB_Offen);
    EXPECT_EQ(G().DB_Pfad, "");
    EXPECT_FALSE(G().PlzDB.has_value());
    EXPECT_EQ(Sicherungsdialog(), nullptr);
    EXPECT_FALSE(QFile::exists(programm.file("spfad.cnf")));
}

TEST_F(CloseTest, BackupCopiesIntoTheChosenFolderAndEndsTheProgram)
{
    schreibeEinzelnesElement(Sicherungspfad_Datei, sicherung.path());
    mitFirma();
    boxes.answer(MessageButton::Yes);

    fenster->close();

    PfadForm2* dialog = Sicherungsdialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Wo soll eine Sicherungskopie der Daten gespeichert werden ?");
    EXPECT_EQ(dialog->Text1->text(), sicherung.path());
    EXPECT_EQ(G().Uebergabe_Text, datenbank);
    boxes.clearShown();

    QTest::mouseClick(dialog->SaveButton, Qt::LeftButton);

    EXPECT_EQ(boxes.shownTexts(), QStringList{"OK"});
    EXPECT_EQ(Inhalt(sicherung.file("Firma.mdb")), Inhalt(datenbank));
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(Sicherungsdialog(), nullptr);
}

TEST_F(CloseTest, TheDatabaseFolderIsRefusedButRememberedAndTheDialogStays)
{
    mitFirma();
    boxes.answer(MessageButton::Yes);
    fenster->close();
    PfadForm2* dialog = Sicherungsdialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text1->text(), "");
    boxes.clearShown();

    QTest::mouseClick(dialog->SaveButton, Qt::LeftButton);
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Bitte Pfad auswählen"});

    const QString selberOrdner = daten.path() + "/./";
    dialog->Text1->setText(selberOrdner);
    QTest::mouseClick(dialog->SaveButton, Qt::LeftButton);

    EXPECT_EQ(boxes.shownTexts().last(),
              "Nicht möglich!\n\rOriginalverzeichnis und Sicherungsverzeichnis darf nicht dasselbe sein.");
    EXPECT_EQ(boxes.shown().last().icon, ui::MessageIcon::Information);
    EXPECT_EQ(liesErstesElement(Sicherungspfad_Datei), selberOrdner);
    EXPECT_EQ(Sicherungsdialog(), dialog);
    EXPECT_FALSE(beendet.has_value());

    QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    EXPECT_EQ(Sicherungsdialog(), nullptr);
    EXPECT_FALSE(beendet.has_value());
}

} // namespace
} // namespace zv
