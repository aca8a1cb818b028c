// The layout-file presets: only bare names of files in the program folder are stored.
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "documents/editor/FormAusw.h"
#include "documents/store/formular_vorgaben.h"
#include "support/firm_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

TEST(Formularvorgaben, OnlyBareNamesAreLayoutNames)
{
    const std::vector<std::pair<const char*, bool>> faelle = {
        {"Rechnung1.lst", true},     {" Brief.hed ", true}, {"", false},
        {"../Rechnung1.lst", false}, {"..", false},         {"sub/Rechnung.lst", false},
        {"C:Rechnung.lst", false},   {"a\\b.lst", false},   {"ein_sehr_langer_name_ueber_25.lst", false}};
    for (const auto& [name, erlaubt] : faelle)
        EXPECT_EQ(istBloesserDateiname(QString::fromUtf8(name)), erlaubt) << name;
}

TEST(Formularvorgaben, AChosenFileMustLieInTheProgramFolder)
{
    EXPECT_EQ(layoutnameImProgrammordner("/prog/Rechnung1.lst", "/prog").value_or("-"), "Rechnung1.lst");
    EXPECT_EQ(layoutnameImProgrammordner("/prog/../Rechnung1.lst", "/prog").value_or("-"), "-");
    EXPECT_EQ(layoutnameImProgrammordner("/anders/Rechnung1.lst", "/prog").value_or("-"), "-");
}

class FormAuswTest : public test::FirmTest
{
};

TEST_F(FormAuswTest, APathIsRefusedAndABareNameStored)
{
    fuelleFesteListen(G());
    FormAusw fenster;
    fenster.show();
    const auto knopf = [&](const char* name) {
        QTest::mouseClick(fenster.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    };
    knopf("AddButton");
    EXPECT_EQ(fenster.formulartyp()->currentText(), "Rechnungs-Formular");
    EXPECT_EQ(fenster.text(2)->text(), "1");
    fenster.formulartyp()->setCurrentIndex(6);
    fenster.text(1)->setText(QStringLiteral("Etikett gross"));
    fenster.text(3)->setText(QStringLiteral("../../etc/x.lbl"));
    knopf("SaveButton");
    EXPECT_EQ(scalar("SELECT count(*) FROM Formular_Tabelle WHERE Beschreibung = 'Etikett gross'").toInt(),
              0);
    fenster.text(3)->setText(QStringLiteral(" Etikett9.lbl "));
    knopf("SaveButton");
    EXPECT_EQ(rows("SELECT Formulartyp, Kopien, Dateiname FROM Formular_Tabelle WHERE Beschreibung = "
                   "'Etikett gross'"),
              QStringList({"8|1|Etikett9.lbl"}));
}

} // namespace
} // namespace zv

namespace zv
{
namespace
{

struct LftDateiwahl {
    int art; // list entry
    const char* titel;
    const char* muster;
};

TEST_F(FormAuswTest, SupplierOrderPresetsOfferTheirThreeKindsAndTheirFilePatterns)
{
    FormAusw fenster(nullptr, FormAusw::Vorgaben::Lieferantenbestellungen);
    fenster.show();
    ASSERT_EQ(fenster.formulartyp()->count(), 3);
    EXPECT_EQ(fenster.formulartyp()->itemText(0), "Bestell-Formular");
    EXPECT_EQ(fenster.formulartyp()->itemText(1), "Sonstiges Formular");
    EXPECT_EQ(fenster.formulartyp()->itemText(2), "Adressen-Etikett");
    QTest::mouseClick(fenster.findChild<QPushButton*>("AddButton"), Qt::LeftButton);
    EXPECT_EQ(fenster.formulartyp()->currentIndex(), 0);
    const LftDateiwahl faelle[] = {{0, "Bestell-Formular auswählen", "*.lst"},
                                   {1, "Sonstiges Formular auswählen", "*.lst"},
                                   {2, "Etikett auswählen", "*.lbl"}};
    for (const LftDateiwahl& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        fenster.formulartyp()->setCurrentIndex(fall.art);
        QString titel;
        dialogs.next([&](QDialog& dialog) {
            titel = dialog.windowTitle();
            dialog.reject();
        });
        QTest::mouseClick(fenster.AuswButton, Qt::LeftButton);
        EXPECT_EQ(titel, fall.titel);
        EXPECT_EQ(belege::lftFormularauswahl(fall.art + 1).muster, fall.muster);
    }
    fenster.formulartyp()->setCurrentIndex(2);
    fenster.text(1)->setText("Etikett Lieferant");
    fenster.text(3)->setText("LftEtikett2.lbl");
    QTest::mouseClick(fenster.findChild<QPushButton*>("SaveButton"), Qt::LeftButton);
    EXPECT_EQ(rows("SELECT Formulartyp, Kopien, Dateiname FROM Lft_Formular_Tabelle WHERE Beschreibung = "
                   "'Etikett Lieferant'"),
              QStringList({"3|1|LftEtikett2.lbl"}));
    EXPECT_EQ(
        scalar("SELECT count(*) FROM Formular_Tabelle WHERE Beschreibung = 'Etikett Lieferant'").toInt(), 0);
}

} // namespace
} // namespace zv
