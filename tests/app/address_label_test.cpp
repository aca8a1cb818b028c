// The address label of the current customer, printed on the shipped label layout to PDF.
#include "app/prints/address_label.h"
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "platform/db/recordset/recordset.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>

namespace zv
{
namespace
{

class AddressLabel : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        etikett = folder.file("Adressetikett.lbl");
        ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath("Adressetikett.lbl"), etikett));
        execute("DELETE FROM Firmendaten_Tabelle");
        execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) "
                "VALUES ('Zorbel GmbH', 'Hafenweg 2', '20457', 'Hamburg')");
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Zusatz, Strasse, Plz, Ort, "
                "Anrede) "
                "VALUES ('K-1', 'Ahrens', 'Anna', NULL, 'Lindenallee 5', '50667', 'Köln', 'Frau')");
        kunden = firmenDB().openDynaset("Kunden_Tabelle");
    }
    QString pdfText()
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(folder.file("Adressetikett.pdf")), QPdfDocument::Error::None);
        EXPECT_EQ(pdf.pageCount(), 1);
        return pdf.getAllText(0).text();
    }

    QString etikett;
    std::unique_ptr<db::Recordset> kunden;
    QWidget hauptfenster;
};

TEST_F(AddressLabel, EachCopyIsOneLabelOfTheCurrentCustomer)
{
    test::answerProjectFile(etikett);
    test::answerPrintOptions("PDF", 3);
    Print_Adressetikett(&hauptfenster, kunden.get());

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    const QString text = pdfText();
    EXPECT_EQ(text.count("Anna Ahrens"), 3);
    EXPECT_EQ(text.count("50667 Köln"), 3);
    EXPECT_EQ(text.count("Lindenallee 5"), 3);
    EXPECT_TRUE(text.contains("Zorbel GmbH · Hafenweg 2 · 20457 Hamburg"));
}

TEST_F(AddressLabel, ALabelThatUsesNoFirmDataPrintsWithoutIt)
{
    execute("DELETE FROM Firmendaten_Tabelle");
    QFile datei(etikett);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QString layout = QString::fromUtf8(datei.readAll());
    datei.close();
    layout.replace("{F_Firma} · {F_Strasse} · {F_Plz} {F_Ort}", "Absender");
    folder.write("Adressetikett.lbl", layout.toUtf8());

    test::answerProjectFile(etikett);
    test::answerPrintOptions("PDF", 1);
    Print_Adressetikett(&hauptfenster, kunden.get());
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    EXPECT_EQ(pdfText().count("Anna Ahrens"), 1);
}

TEST_F(AddressLabel, WithoutACurrentCustomerOnlyTheWarningShows)
{
    kunden->MoveLast();
    kunden->MoveNext();
    Print_Adressetikett(&hauptfenster, kunden.get());
    Print_Adressetikett(&hauptfenster, nullptr);
    EXPECT_EQ(meldungen(),
              QStringList({"Zuerst einen Datensatz auswählen", "Zuerst einen Datensatz auswählen"}));
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Warning);
}

TEST_F(AddressLabel, AFileThatIsNoLabelFailsAtTheStart)
{
    const QString liste = folder.write("liste.lbl", "kein Etikett");
    test::answerProjectFile(liste);
    Print_Adressetikett(&hauptfenster, kunden.get());
    EXPECT_EQ(meldungen(), QStringList{"Fehler beim Etiketten drucken"});
}

} // namespace
} // namespace zv
