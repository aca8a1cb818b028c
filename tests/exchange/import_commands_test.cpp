// The import commands and the wizard, driven by clicks: file dialog, table picker, pairing, import.
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/window_registry.h"
#include "exchange/ImportAssistent.h"
#include "exchange/import_commands.h"
#include "exchange/import_run.h"
#include "exchange/source_pickers.h"
#include "support/crafted_files.h"
#include "support/firm_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zv::exchange
{
namespace
{

class ImportCommands : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        registerExchangeWindows();
    }
    void TearDown() override
    {
        clearWindowRegistry();
        FirmTest::TearDown();
    }

    void datei(const QString& pfad)
    {
        dialogs.next([pfad](QDialog& d) {
            auto& dialog = dynamic_cast<frmDlgOpen&>(d);
            dialog.Text1->setText(pfad);
            QTest::mouseClick(dialog.OpenButton, Qt::LeftButton);
        });
    }

    static void klick(QDialog& dialog, const char* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QListWidget& liste(QDialog& dialog, const char* name)
    {
        return *dialog.findChild<QListWidget*>(QString::fromLatin1(name));
    }
};

TEST_F(ImportCommands, ACustomerTextFileIsImportedThroughTheWizardWithAutomaticPairs)
{
    const QString pfad = folder.write(QStringLiteral("kunden.txt"), "Kundennummer;name_firma;Ort ;\r\n"
                                                                    "K1;M\xfcller;K\xf6ln\r\n"
                                                                    "K2;Schmidt;Bonn\r\n");
    datei(pfad);
    QStringList quelle;
    QString eintrag;
    dialogs.next([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("Import2"));
        for (int i = 0; i < liste(d, "List1").count(); ++i)
            quelle << liste(d, "List1").item(i)->text();
        klick(d, "Command3");
        eintrag = liste(d, "List3").item(0)->text();
        EXPECT_EQ(liste(d, "List3").count(), 2);
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
        klick(d, "ImportButton");
    });
    ASSERT_TRUE(openWindow(QStringLiteral("mnuKunImp12"), nullptr));
    EXPECT_EQ(quelle, (QStringList{"Kundennummer", "name_firma", "Ort "}));
    EXPECT_EQ(eintrag, QStringLiteral("Kundennummer    Kundennummer   "));
    EXPECT_EQ(rows(QStringLiteral("SELECT Kundennummer, Name_Firma, Ort FROM Kunden_Tabelle ORDER BY 1")),
              (QStringList{QString::fromUtf8("K1|Müller|<null>"), "K2|Schmidt|<null>"}));
    ASSERT_FALSE(meldungen().isEmpty());
    EXPECT_TRUE(meldungen().last().startsWith(QStringLiteral("Daten übertragen")));
}

// A header line without a final ";" names its last field too, whose column is then paired and read.
TEST_F(ImportCommands, TheLastFieldOfAHeaderWithoutAFinalSeparatorIsImported)
{
    datei(folder.write(QStringLiteral("kunden.txt"), "Kundennummer;Name;Ort\r\n"
                                                     "K1;M\xfcller;K\xf6ln\r\n"
                                                     "K2;Schmidt;Bonn;\r\n"));
    QStringList quelle;
    int paare = 0;
    dialogs.next([&](QDialog& d) {
        for (int i = 0; i < liste(d, "List1").count(); ++i)
            quelle << liste(d, "List1").item(i)->text();
        klick(d, "Command3");
        paare = liste(d, "List3").count();
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
        klick(d, "ImportButton");
    });
    ASSERT_TRUE(openWindow(QStringLiteral("mnuKunImp12"), nullptr));
    EXPECT_EQ(quelle, (QStringList{"Kundennummer", "Name", "Ort"}));
    EXPECT_EQ(paare, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT Kundennummer, Ort FROM Kunden_Tabelle ORDER BY 1")),
              (QStringList{QString::fromUtf8("K1|Köln"), "K2|Bonn"}));
}

TEST_F(ImportCommands, TheTextCommandRefusesAFileWithoutNames)
{
    datei(folder.write(QStringLiteral("a.txt"), "\nK1;A\n"));
    openWindow(QStringLiteral("mnuImport12"), nullptr);
    datei(folder.write(QStringLiteral("b.txt"), "Nummer\nK1\n"));
    openWindow(QStringLiteral("mnuImport12"), nullptr);
    EXPECT_EQ(meldungen(), (QStringList{"keine Daten gefunden", "Kein Feldname gefunden"}));
}

TEST_F(ImportCommands, WithoutPairsTheWizardSaysSoAndStaysOpen)
{
    datei(folder.write(QStringLiteral("k.txt"), "Nr;Name;\nK1;A\n"));
    bool offen = false;
    dialogs.next([&](QDialog& d) {
        klick(d, "ImportButton");
        offen = d.isVisible();
        klick(d, "Command1");
        liste(d, "List1").setCurrentRow(0);
        klick(d, "Command1");
        klick(d, "Command2");
        klick(d, "CancelButton");
    });
    openWindow(QStringLiteral("mnuKunImp12"), nullptr);
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldungen(),
              (QStringList{"Zuerst Felder zuordnen", "Zuerst ein Feld in der Quelldatei markieren",
                           "Zuerst ein Feld in der Zieldatei markieren",
                           "Zuerst ein Feld in der Zuordnungsdatei markieren"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 0);
}

// Without a field paired with the number every record would be skipped: the wizard says so first and
// goes back to the pairs on Yes; on No the run goes on and skips them.
TEST_F(ImportCommands, WithoutAPairForTheNumberTheWizardAsksBeforeTheRun)
{
    const QString pfad = folder.write(QStringLiteral("k.txt"), "Nr;Name;\nK1;A\nK2;B\n");
    const QString frage = QStringLiteral("Kein Feld der Quelle ist der Kundennummer zugeordnet.\n"
                                         "Datensätze ohne Kundennummer werden übersprungen, so wird kein "
                                         "Datensatz übernommen.\n\nZurück zur Zuordnung?");
    bool offen = false;
    datei(pfad);
    dialogs.next([&](QDialog& d) {
        liste(d, "List1").setCurrentRow(1);
        liste(d, "List2").setCurrentRow(1);
        klick(d, "Command1");
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
        boxes.answer(ui::MessageButton::Yes);
        klick(d, "ImportButton");
        offen = d.isVisible();
        boxes.answer(ui::MessageButton::No);
        klick(d, "ImportButton");
    });
    openWindow(QStringLiteral("mnuKunImp12"), nullptr);
    EXPECT_TRUE(offen);
    ASSERT_EQ(meldungen().size(), 3);
    EXPECT_EQ(meldungen()[0], frage);
    EXPECT_EQ(meldungen()[1], frage);
    EXPECT_TRUE(meldungen()[2].contains(QStringLiteral("Ohne Nummer, nicht übernommen: 2")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 0);

    EXPECT_EQ(unpairedNumberQuestion(articleKind(), {{0, 1}}).value_or(QString()).left(49),
              QStringLiteral("Kein Feld der Quelle ist der Artikelnummer zugeor"));
    EXPECT_EQ(unpairedNumberQuestion(supplierKind(), {{1, 0}}), std::nullopt);
}

TEST_F(ImportCommands, AnArticleItemOpensTheArticleWizardOnAFoxProTable)
{
    datei(QStringLiteral(ZV_FOREIGN_DATA "/fox2/kunden.dbf"));
    QString name;
    QString muster;
    dialogs.next([&](QDialog& d) {
        name = d.objectName();
        liste(d, "List1").setCurrentRow(1);
        muster = d.findChild<QLabel*>(QStringLiteral("Label4"))->text();
        liste(d, "List1").setCurrentRow(0);
        liste(d, "List2").setCurrentRow(0);
        klick(d, "Command1");
        liste(d, "List1").setCurrentRow(1);
        liste(d, "List2").setCurrentRow(1);
        klick(d, "Command1");
        klick(d, "ImportButton");
    });
    ASSERT_TRUE(openWindow(QStringLiteral("ArtikelImport2"), nullptr));
    EXPECT_EQ(name, QStringLiteral("ImpArt1"));
    EXPECT_EQ(muster, QString::fromUtf8("Müller & Söhne"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Artikel_Tabelle")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Lieferanten_Tabelle")).toInt(), 0);
}

TEST_F(ImportCommands, AnAccessSourceAsksForTheTableAndAFileOfAnotherFormatIsRefused)
{
    datei(QStringLiteral(ZV_FOREIGN_DATA "/jet/nwind.mdb"));
    QStringList tabellen;
    dialogs.next([&](QDialog& d) {
        auto& picker = dynamic_cast<TabAusw&>(d);
        Q_UNUSED(picker);
        klick(d, "Command2");
    });
    openWindow(QStringLiteral("mnuImport1"), nullptr);
    datei(folder.write(QStringLiteral("kein.mdb"), "Nr;Name;\n"));
    openWindow(QStringLiteral("mnuImport1"), nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Datei liegt nicht im erwarteten Format vor"});
}

// A Paradox table whose block chain comes round to its first block again hung the import inside
// pxlib; it is refused with the file's name before pxlib sees it, the wizard not shown.
TEST_F(ImportCommands, ADamagedParadoxTableIsRefusedAsUnreadable)
{
    test::ParadoxShape shape;
    shape.blocks[0].next = 1;
    const QString pfad = folder.write(QStringLiteral("kunden.db"), test::paradoxTable(shape));
    datei(pfad);
    openWindow(QStringLiteral("mnuKunImp9"), nullptr);
    EXPECT_EQ(meldungen(),
              QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad)});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 0);
}

// A workbook whose container claims more sectors than the file holds is refused before it is read.
TEST_F(ImportCommands, AnUnreadableWorkbookIsRefusedWithItsName)
{
    QFile vorlage(QStringLiteral(ZV_FOREIGN_DATA "/excel/biff8/formeln.xls"));
    ASSERT_TRUE(vorlage.open(QIODevice::ReadOnly));
    QByteArray bytes = vorlage.readAll();
    bytes.replace(0x48, 4, QByteArray("\xf0\xff\xff\xff", 4)); // a DIFAT of 4,294,967,280 sectors
    const QString pfad = folder.write(QStringLiteral("kaputt.xls"), bytes);
    datei(pfad);
    openWindow(QStringLiteral("mnuKunImpExcel97"), nullptr);
    EXPECT_EQ(meldungen(),
              QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad)});
}

// A whole run from Access into the customers: nwind.mdb's 91 customers, value for value as
// mdbtools' own export gives them cut to their fields (tools/make_fixtures.sh), and the cut values
// in the report.
TEST_F(ImportCommands, TheCustomersOfNwindArriveValueForValueWithTheirCutValuesTold)
{
    datei(QStringLiteral(ZV_FOREIGN_DATA "/jet/nwind.mdb"));
    dialogs.next([](QDialog& d) {
        auto* tabellen = d.findChild<QComboBox*>(QStringLiteral("Combo1"));
        tabellen->setCurrentIndex(tabellen->findText(QStringLiteral("Customers")));
        klick(d, "Command1");
    });
    QStringList quelle;
    dialogs.next([&](QDialog& d) {
        for (int i = 0; i < liste(d, "List1").count(); ++i)
            quelle << liste(d, "List1").item(i)->text();
        // CustomerID, CompanyName, ContactName, Address, PostalCode, City, Country, Phone, Fax
        for (const auto& [source, target] : std::vector<std::pair<int, int>>{
                 {0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 6}, {5, 7}, {8, 5}, {9, 15}, {10, 16}}) {
            liste(d, "List1").setCurrentRow(source);
            liste(d, "List2").setCurrentRow(target);
            klick(d, "Command1");
        }
        klick(d, "ImportButton");
    });
    ASSERT_TRUE(openWindow(QStringLiteral("mnuKunImp1"), nullptr));
    EXPECT_EQ(quelle, (QStringList{"CustomerID", "CompanyName", "ContactName", "ContactTitle", "Address",
                                   "City", "Region", "PostalCode", "Country", "Phone", "Fax"}));

    QFile erwartet(QStringLiteral(ZV_FOREIGN_DATA "/jet/nwind_kunden.txt"));
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly));
    QString gelesen;
    for (QString zeile :
         rows(QStringLiteral("SELECT Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, Land, "
                             "Telefon, Telefax FROM Kunden_Tabelle ORDER BY Kundennummer")))
        gelesen += zeile.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")) + u'\n';
    EXPECT_EQ(gelesen.toStdString(), QString::fromUtf8(erwartet.readAll()).toStdString());

    ASSERT_FALSE(meldungen().isEmpty());
    const QString bericht = meldungen().last();
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Daten übertragen\n\nÜbernommen: 91\n")))
        << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Geänderte Werte: 79\n"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.endsWith(QStringLiteral(
        "Auf die Feldlänge gekürzt:\n"
        "Name_Firma (30 Zeichen): 3 Werte\n"
        "    Datensatz 2: \"Ana Trujillo Emparedados y helados\" → \"Ana Trujillo Emparedados y hel\"\n"
        "    Datensatz 22: \"FISSA Fabrica Inter. Salchichas S.A.\" → \"FISSA Fabrica Inter. Salchicha\"\n"
        "    Datensatz 82: \"Trail's Head Gourmet Provisioners\" → \"Trail's Head Gourmet Provision\"\n"
        "Strasse (30 Zeichen): 4 Werte, die ersten 3:\n"
        "    Datensatz 35: \"Carrera 22 con Ave. Carlos Soublette #8-35\" → \"Carrera 22 con Ave. Carlos "
        "Sou\"\n"
        "    Datensatz 36: \"City Center Plaza↵516 Main St.\" → \"City Center Plaza↵516 Main St\"\n"
        "    Datensatz 46: \"Carrera 52 con Ave. Bolívar #65-98 Llano Largo\" → \"Carrera 52 con Ave. "
        "Bolívar #6\"\n"
        "Land (5 Zeichen): 63 Werte, die ersten 3:\n"
        "    Datensatz 1: \"Germany\" → \"Germa\"\n"
        "    Datensatz 2: \"Mexico\" → \"Mexic\"\n"
        "    Datensatz 3: \"Mexico\" → \"Mexic\"\n"
        "Plz (8 Zeichen): 9 Werte, die ersten 3:\n"
        "    Datensatz 15: \"05432-043\" → \"05432-04\"\n"
        "    Datensatz 21: \"05442-030\" → \"05442-03\"\n"
        "    Datensatz 31: \"04876-786\" → \"04876-78\"")))
        << bericht.toStdString();
}

TEST_F(ImportCommands, AnEmptyTableSaysSoWithoutTheWizard)
{
    const QString leer = folder.write(QStringLiteral("leer.dbf"), [] {
        QFile vorlage(QStringLiteral(ZV_FOREIGN_DATA "/dbase/kunden.dbf"));
        vorlage.open(QIODevice::ReadOnly);
        QByteArray bytes = vorlage.readAll();
        bytes[4] = bytes[5] = bytes[6] = bytes[7] = 0; // no records
        return bytes;
    }());
    datei(leer);
    openWindow(QStringLiteral("mnuKunImp2"), nullptr);
    EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8("Keine Datensätze in der dBASE-Datei gefunden")});
}

} // namespace
} // namespace zv::exchange
