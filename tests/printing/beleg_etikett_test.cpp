// The address label of a document's customer from the document windows: the preview file with its
// labels, the print to PDF, the customer lookup's messages, and no older preview after a failure.
#include "report_test_support.h"
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "platform/report/preview_file.h"
#include "platform/report/ui/report_control.h"
#include "printing/beleg_etikett.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

class BelegEtikett : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        etikett = folder.file("Adressetikett.lbl");
        ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath("Adressetikett.lbl"), etikett));
        execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) "
                "VALUES ('Zorbel GmbH', 'Hafenweg 2', '20457', 'Hamburg')");
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort) "
                "VALUES ('K-1', 'Ahrens', 'Anna', 'Lindenallee 5', '50667', 'Köln')");
        execute("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, Kundennummer) VALUES ('RE-1', 'K-1'), "
                "('RE-2', NULL), ('RE-3', 'K-9')");
    }

    // The texts of every page of the preview file, joined.
    static QString vorschautext(const QString& datei)
    {
        const report::PreviewDocument doc = report::readPreviewFile(datei);
        EXPECT_TRUE(doc.ok) << doc.error.toStdString();
        QString text;
        for (const auto& seite : doc.pages)
            for (const auto& item : seite.items)
                if (const auto* t = std::get_if<print::TextItem>(&item))
                    text += t->text + QLatin1Char('\n');
        return text;
    }

    QString etikett;
    QWidget fenster;
    report::ReportControl control;
};

struct Anzahlfall {
    const char* kopienfeld;
    int etiketten;
};

TEST_F(BelegEtikett, ThePreviewShowsAsManyLabelsOfTheCustomerAsTheCopiesBoxSays)
{
    const Anzahlfall faelle[] = {{"", 1}, {"  ", 1}, {"3", 3}, {" 2 ", 2}};
    for (const Anzahlfall& fall : faelle) {
        SCOPED_TRACE(fall.kopienfeld);
        const auto datei = EtikettPreview(control, &fenster, firmenDB(), "RE-1", etikett,
                                          QString::fromLatin1(fall.kopienfeld));
        ASSERT_TRUE(datei.has_value());
        EXPECT_EQ(*datei, report::JobCore::previewFile(etikett));
        const QString text = vorschautext(*datei);
        EXPECT_EQ(text.count("Anna Ahrens"), fall.etiketten);
        EXPECT_EQ(text.count("50667 Köln"), fall.etiketten);
        EXPECT_TRUE(text.contains("Zorbel GmbH · Hafenweg 2 · 20457 Hamburg"));
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    EXPECT_FALSE(control.job().isStarted());
}

TEST_F(BelegEtikett, TheAddressBeginsWithTheNameAndLeavesNoLineForWhatIsEmpty)
{
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Zusatz, Strasse, Plz, Ort) "
            "VALUES ('K-2', 'Ahrens GmbH', '', 'Lindenallee 5', '50667', 'Köln')");
    execute("UPDATE Rechnung_Tabelle SET Kundennummer = 'K-2' WHERE Rechnungsnummer = 'RE-1'");
    const auto datei = EtikettPreview(control, &fenster, firmenDB(), "RE-1", etikett, "1");
    ASSERT_TRUE(datei.has_value());
    EXPECT_TRUE(vorschautext(*datei).contains("\nAhrens GmbH\nLindenallee 5\n50667 Köln\n"))
        << "no first name: no blank before the name; no Zusatz: no empty line";
}

struct Fehlerfall {
    const char* name;
    const char* beleg;
    const char* projekt; // empty: the label layout
    const char* kopienfeld;
    const char* meldung;
};

TEST_F(BelegEtikett, APreviewThatFailsLeavesNoOlderPreviewToShow)
{
    folder.write("Liste.lbl", "kein Etikett");
    const Fehlerfall faelle[] = {
        {"ohne Kundennummer", "RE-2", "", "1", "Keine Kundennummer"},
        {"Kunde fehlt", "RE-3", "", "1", "Kunde nicht gefunden"},
        {"kein Etikett", "RE-1", "Liste.lbl", "1", "Fehler beim Etiketten drucken"},
        {"Kopien keine Zahl", "RE-1", "", "drei", "Number: 13"},
        {"Kopien zu viele", "RE-1", "", "40000", "Number: 6"},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.clearShown();
        const QString projekt = *fall.projekt ? folder.file(fall.projekt) : etikett;
        const QString alt = folder.write(QFileInfo(report::JobCore::previewFile(projekt)).fileName(), "alt");
        const auto datei = EtikettPreview(control, &fenster, firmenDB(), QString::fromLatin1(fall.beleg),
                                          projekt, QString::fromLatin1(fall.kopienfeld));
        EXPECT_FALSE(datei.has_value());
        EXPECT_FALSE(QFile::exists(alt)) << "the older preview is gone";
        ASSERT_EQ(meldungen().size(), 1);
        EXPECT_TRUE(meldungen().front().contains(fall.meldung)) << meldungen().front().toStdString();
        EXPECT_FALSE(control.job().isStarted());
    }
}

TEST_F(BelegEtikett, ThePrintGivesOneLabelPerCopyChosenInTheOptionsDialog)
{
    test::answerPrintOptions("PDF", 3, folder.file("Etiketten.pdf"));
    PrintAuswEtk(control, &fenster, firmenDB(), "RE-1", etikett);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    const QStringList seiten = report::test::pdfPageTexts(folder.file("Etiketten.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_EQ(seiten.front().count("Anna Ahrens"), 3);
    EXPECT_EQ(seiten.front().count("Lindenallee 5"), 3);

    PrintAuswEtk(control, &fenster, firmenDB(), "RE-2", etikett);
    EXPECT_EQ(meldungen(), QStringList{"Keine Kundennummer"});
    EXPECT_FALSE(control.job().isStarted());
}

} // namespace
} // namespace zv::druck
