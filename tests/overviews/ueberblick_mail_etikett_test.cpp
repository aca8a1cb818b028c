// The mail and label commands of the overview windows: the mail button exports the current document
// and opens the document mail window for its customer; the label option previews and prints the
// address label of the current document's customer.
#include "app/state/global_state.h"
#include "mail/MailInp.h"
#include "overviews/BelegFormularwahl.h"
#include "overviews/BelegUeberblick.h"
#include "overviews/beleg_auswahl.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/ui/grid/bound_grid.h"
#include "support/dialog_answers.h"
#include "ueberblick_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

class UeberblickMailEtikettTest : public test::UeberblickTest
{
  protected:
    void SetUp() override
    {
        UeberblickTest::SetUp();
        kopiereLayouts();
        execute("UPDATE Kunden_Tabelle SET E_Mail = 'muster@beispiel.de' WHERE Kundennummer = 'K1'");
        execute("INSERT INTO Formular_Tabelle (Formulartyp, Beschreibung, Kopien, Dateiname) "
                "VALUES (8, 'Adressetikett', 2, 'Adressetikett.lbl')");
        speichere({QStringLiteral("9"), QDate(2024, 2, 1), 2, 0, 0, QStringLiteral("K1"), {"A|1"}});
        speichere({QStringLiteral("10"), QDate(2024, 2, 2), 2, 0, 0, QStringLiteral("K2"), {"B|1"}});
        G().Rechnungsfilter = ueberblick::rechnungsfilter({QDate(2024, 1, 1), QDate(2024, 12, 31)});
        G().SMTP_Versender = QStringLiteral("versand@firma.example");
        folder.write("F_Mail.txt", "\"Ihre Rechnung\"\r\n\"Anbei.\"\r\n");
    }
};

TEST_F(UeberblickMailEtikettTest, TheMailButtonExportsTheCurrentInvoiceForItsCustomer)
{
    ViewRechn2 fenster;
    fenster.sevgrid1->setCurrentRecordRow(0); // 9 of K1
    const QString pdf = folder.file("Rechnung 9.pdf");
    test::answerPrintOptions(QStringLiteral("PDF"), 1, pdf);
    QString empfaenger, betreff;
    dialogs.next([&](QDialog& dialog) {
        auto& mail = dynamic_cast<MailInp&>(dialog);
        empfaenger = mail.Text3->text();
        betreff = mail.Text1->text();
    });
    QTest::mouseClick(fenster.formularwahl->EMailButton, Qt::LeftButton);
    EXPECT_EQ(empfaenger, "muster@beispiel.de");
    EXPECT_EQ(betreff, "Ihre Rechnung");
    EXPECT_EQ(G().Mail_Anhang, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    fenster.sevgrid1->setCurrentRecordRow(1); // 10 of K2, who has no address
    QTest::mouseClick(fenster.formularwahl->EMailButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Kunde hat keine eMail-Adresse"});
    EXPECT_EQ(dialogs.shown().count("E-Mail senden ..."), 1) << "the mail window opened once";
}

TEST_F(UeberblickMailEtikettTest, TheLabelOptionPreviewsAndPrintsTheLabelOfTheCurrentCustomer)
{
    ViewRechn2 fenster;
    BelegFormularwahl& wahl = *fenster.formularwahl;
    fenster.sevgrid1->setCurrentRecordRow(0);
    wahl.Option1[ueberblick::knopf::Etiketten]->click();
    const QString vorschau = report::previewFileOf(QDir(G().AppPfad).filePath("Adressetikett.lbl"));
    ASSERT_EQ(wahl.LLViewer->file(), vorschau);
    int etiketten = 0;
    for (const auto& seite : report::readPreviewFile(vorschau).pages)
        for (const auto& item : seite.items)
            if (const auto* text = std::get_if<print::TextItem>(&item))
                etiketten += text->text.count("Anna Muster GmbH");
    EXPECT_EQ(etiketten, 2) << "the copies of the layout row";

    const QString pdf = folder.file("Etiketten.pdf");
    test::answerPrintOptions(QStringLiteral("PDF"), 3, pdf);
    fenster.drucken();
    QPdfDocument gedruckt;
    ASSERT_EQ(gedruckt.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(gedruckt.getAllText(0).text().count("Anna Muster GmbH"), 3);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
}

} // namespace
} // namespace zv
