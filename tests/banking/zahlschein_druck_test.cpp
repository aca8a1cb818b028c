// The print of the transfer form on the shipped card project, read back from PDF.
#include "banking/transfers/Gutschrift.h"
#include "banking/transfers/gutschrift_datei.h"
#include "banking/transfers/master_ueberweisung.h"
#include "banking/transfers/zahlschein_druck.h"
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>

namespace zv::gutschrift
{
namespace
{

class ZahlscheinDruck : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
        ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath(Kartenprojekt), kartenprojektPfad()));
    }
    // The text of each page of the PDF the print wrote beside the card project.
    QStringList seiten()
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(folder.file("Zahlschein.pdf")), QPdfDocument::Error::None);
        QStringList texte;
        for (int i = 0; i < pdf.pageCount(); ++i)
            texte << pdf.getAllText(i).text();
        return texte;
    }
    static Formularfelder formular()
    {
        Formularfelder felder;
        felder[Bank1] = "Sparkasse KölnBonn";
        felder[BIC] = "COLSDE33XXX";
        felder[Datum] = "17.12.2026";
        felder[Empfaenger] = " Stadtwerke Nord ";
        felder[IBAN2] = "DE89370400440532013000";
        felder[BIC2] = "COBADEFFXXX";
        felder[Bank2] = "Commerzbank";
        felder[Waehrung] = "EUR";
        felder[Betrag] = "1.234,50";
        felder[Verwzweck1] = "Rechnungs-Nr. R-1";
        felder[Verwzweck2] = "Kunden-Nr. K-7";
        felder[Vendrakgeber] = "Anna Ahrens";
        felder[IBAN1] = "DE02120300000000202051";
        return felder;
    }
};

TEST_F(ZahlscheinDruck, TheVariablesCarryTheFieldsAsEachPrintWantsThem)
{
    const QList<Formularvariable> fenster = formularvariablen(formular(), Herkunft::Fenster);
    QStringList namen, werte;
    for (const Formularvariable& v : fenster) {
        namen << v.name;
        werte << v.wert;
    }
    EXPECT_EQ(namen,
              QStringList({"Kreditinstitut_Name", "Kreditinstitut_BIC", "Empfänger_Name", "Empfänger_BIC",
                           "Empfänger_IBAN", "Empfänger_Betrag", "Verwendungszweck1", "Verwendungszweck2",
                           "Kontoinhaber_Name", "Kontoinhaber_IBAN", "Bank_Datum"}));
    EXPECT_EQ(werte[2], "Stadtwerke Nord");
    EXPECT_EQ(werte[5], "1234,50");
    EXPECT_EQ(werte[10], "17.12.2026");

    const QList<Formularvariable> kunde = formularvariablen(formular(), Herkunft::Kunde);
    EXPECT_EQ(kunde[5].wert, "1.234,50");
    EXPECT_EQ(kunde[10].wert, format::dateText(QDate::currentDate()));
}

TEST_F(ZahlscheinDruck, TheWindowPrintsOneFormPerCopy)
{
    Gutschrift fenster;
    fenster.setzeFelder(formular());
    test::answerPrintOptions("PDF", 3);
    fenster.PrintButton->click();

    EXPECT_TRUE(meldungen().isEmpty());
    const QStringList texte = seiten();
    ASSERT_EQ(texte.size(), 3);
    for (const QString& text : texte) {
        for (const char* erwartet : {"Sparkasse KölnBonn", "COLSDE33XXX", "Stadtwerke Nord",
                                     "DE89370400440532013000", "COBADEFFXXX", "1234,50", "Rechnungs-Nr. R-1",
                                     "Kunden-Nr. K-7", "Anna Ahrens", "DE02120300000000202051", "17.12.2026"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet)))
                << erwartet << " in " << text.toStdString();
        EXPECT_FALSE(text.contains("Commerzbank")); // the recipient's bank is not printed
    }
}

TEST_F(ZahlscheinDruck, AMissingCardProjectIsReportedAndPrintsNothing)
{
    QFile::remove(kartenprojektPfad());
    Gutschrift fenster;
    fenster.PrintButton->click();
    EXPECT_EQ(meldungen(), QStringList{"Fehler beim Formular drucken"});
    EXPECT_FALSE(QFile::exists(folder.file("Zahlschein.pdf")));
}

TEST_F(ZahlscheinDruck, ACustomersFormPrintsOnceWithTheAmountAsWritten)
{
    Formularfelder gefuellt = formular();
    test::answerPrintOptions("PDF", 4);
    QWidget hauptfenster;
    druckeKundenformular(&hauptfenster, gefuellt);
    const QStringList texte = seiten();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains("1.234,50"));
    EXPECT_TRUE(texte[0].contains(format::dateText(QDate::currentDate())));
}

TEST_F(ZahlscheinDruck, TheCustomersPrintNeedsAMasterAndACustomer)
{
    QWidget hauptfenster;
    druckeMasterFuerHauptfensterkunden(&hauptfenster);
    EXPECT_EQ(meldungen(), QStringList{"Zuerst ein Master-Überweisung-Formular auswählen"});

    schreibeFormular(folder.file("master.gut"), formular());
    schreibeMasterpfad(folder.file("master.gut"));
    druckeMasterFuerHauptfensterkunden(&hauptfenster);
    EXPECT_EQ(meldungen().last(), "Zuerst einen Datensatz auswählen");
    EXPECT_EQ(G().Gutschrift_Pfad, folder.file("master.gut"));
    EXPECT_EQ(G().Master_Gutschrift[Empfaenger], " Stadtwerke Nord ");

    schreibeMasterpfad(folder.file("fehlt.gut"));
    druckeMasterFuerHauptfensterkunden(&hauptfenster);
    EXPECT_TRUE(meldungen().last().startsWith("The following Error occurred:"));
    EXPECT_TRUE(meldungen().last().endsWith("Number: 53"));
}

TEST_F(ZahlscheinDruck, TheMasterFormIsFilledForTheCurrentCustomer)
{
    const auto& p = G().Platzhalter_Namen;
    Formularfelder master = formular();
    master[Empfaenger] = p[1] + " " + p[2];
    master[IBAN2] = p[7];
    master[BIC2] = p[8];
    master[Verwzweck2] = "Kd. " + p[0] + " <Gruss>";
    schreibeFormular(folder.file("master.gut"), master);
    schreibeMasterpfad(folder.file("master.gut"));
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, IBAN, BIC) "
            "VALUES ('K-9', 'Ahrens', NULL, 'DE02120300000000202051', 'BYLADEM1001')");
    std::unique_ptr<db::Recordset> kunden = firmenDB().openDynaset("Kunden_Tabelle");

    test::answerPrintOptions("PDF", 2);
    QWidget hauptfenster;
    druckeMasterFuerKunden(&hauptfenster, kunden.get());

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    EXPECT_EQ(G().Gutschrift_Felder[Empfaenger], "Ahrens ");
    EXPECT_EQ(G().Gutschrift_Felder[Verwzweck2], "Kd. K-9 <Gruss>");
    const QStringList texte = seiten();
    ASSERT_EQ(texte.size(), 1);
    for (const char* erwartet :
         {"Ahrens", "DE02120300000000202051", "BYLADEM1001", "Kd. K-9 <Gruss>", "1.234,50"})
        EXPECT_TRUE(texte[0].contains(QString::fromUtf8(erwartet))) << erwartet;
}

} // namespace
} // namespace zv::gutschrift
