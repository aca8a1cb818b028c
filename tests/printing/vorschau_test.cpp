// The preview window of the document in entry: the form type offered first, the presets listed,
// the chosen layout rendered with the editor's header values, a layout rendered only once.
#include "beleg_fixture.h"
#include "geldtext.h"

#include "app/state/global_state.h"
#include "platform/report/job_core.h"
#include "platform/report/preview_file.h"
#include "platform/report/ui/preview_viewer.h"
#include "printing/Vorschau.h"
#include "printing/beleg_berichtsdaten.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

// Every text of every page of a preview file, joined.
QString vorschautext(const QString& datei)
{
    const report::PreviewDocument dokument = report::readPreviewFile(datei);
    QString text;
    for (const report::Page& seite : dokument.pages)
        for (const report::PageItem& item : seite.items)
            if (const auto* t = std::get_if<report::TextItem>(&item))
                text += t->text + QChar('\n');
    return text;
}

class EingabeVorschau : public druck::testbeleg::DokumentDruck
{
  protected:
    void SetUp() override
    {
        DokumentDruck::SetUp();
        for (const char* name : {"Rechnung1.lst", "Rechnung2.lst", "Angebot1.lst"})
            layout(QString::fromUtf8(name));
        kopf.anschrift = {QStringLiteral("Firma Neukunde"), QStringLiteral("Frau Erika Beispiel"),
                          QStringLiteral("Am Markt 1"), QStringLiteral("04109 Leipzig")};
        kopf.kundennummer = QStringLiteral("10077");
        kopf.waehrung = QStringLiteral("EUR");
        kopf.summeNetto = QStringLiteral("1.000,00");
        kopf.summeBrutto = QStringLiteral("1.190,00");
    }

    belege::Eingabekopf kopf;
};

TEST_F(EingabeVorschau, TheFormTypeOfTheDocumentInEntryComesFirstAndItsFirstLayoutIsShown)
{
    struct Fall {
        int belegArt;
        std::size_t knopf;
        const char* erstes;
        const char* datei;
    };
    for (const Fall fall :
         {Fall{2, 3, "Rechnungsformular1", "Rechnung1.LL"}, Fall{1, 0, "Angebotformular1", "Angebot1.LL"}}) {
        SCOPED_TRACE(fall.datei);
        kopf.belegArt = fall.belegArt;
        Vorschau fenster(kopf);
        EXPECT_TRUE(fenster.Option1[fall.knopf]->isChecked());
        ASSERT_GT(fenster.List1->count(), 0);
        EXPECT_EQ(fenster.List1->item(0)->text(), QString::fromUtf8(fall.erstes));
        EXPECT_EQ(fenster.Text2->text(),
                  QString::fromUtf8(fall.datei).replace(QStringLiteral(".LL"), QStringLiteral(".lst")));
        EXPECT_EQ(fenster.LLViewer->file(), folder.file(QString::fromUtf8(fall.datei)));
        EXPECT_GE(fenster.LLViewer->pageCount(), 2) << "45 positions take more than one page";
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
}

TEST_F(EingabeVorschau, TheLayoutReceivesTheEditorsHeaderAndTodayNotTheStoredDocument)
{
    Vorschau fenster(kopf);
    const QString text = vorschautext(fenster.LLViewer->file());
    for (const QString& zeile : kopf.anschrift)
        EXPECT_TRUE(text.contains(zeile)) << zeile.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10077")));
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Artikel 001")));
    EXPECT_TRUE(text.contains(QStringLiteral("Artikel 045")));
    EXPECT_FALSE(text.contains(QStringLiteral("R-2024-0815"))) << "the stored document's number stays empty";
    EXPECT_FALSE(text.contains(QStringLiteral("Kunde & Co. KG")))
        << "the stored document's address is not used";
}

TEST_F(EingabeVorschau, TheReportDataTakeTheTotalsFromTheEditorAndLeaveTheStoredHeaderEmpty)
{
    const druck::BelegBerichtsdaten daten(firmenDB(), kopf, QDate(2026, 2, 3),
                                          {QStringLiteral("Brutto"), QStringLiteral("#,##0.00"), {}});
    report::JobCore job;
    daten.definiereVorDemStart(job);
    daten.definiereSeite(job);
    daten.definiereZeile(job, 0);
    const auto& v = job.values().variables();
    const std::pair<const char*, const char*> erwartet[] = {
        {"Anschrift1", "Firma Neukunde"},
        {"Anschrift4", "04109 Leipzig"},
        {"Kundennummer", "10077"},
        {"Währung", "EUR"},
        {"Rechnungsdatum", "03.02.2026"},
        {"SummeNetto", "1.000,00"},
        {"SummeBrutto", "1.190,00"},
        {"Nettosumme", "1.000,00"},
        {"Mwstsumme", "1.682,35"}, // the VAT of the 45 positions, whatever the editor's totals
        {"Gesamtsumme", "1.190,00"},
        {"Rechnungsnummer", ""},
        {"Mitteilung", ""},
        {"Rechnungswährung", ""},
        {"Werbetext", ""},
        {"F_Firma", "Zorbel Werkzeuge GmbH"},
    };
    for (const auto& [name, wert] : erwartet)
        EXPECT_EQ(v.value(QString::fromUtf8(name)).text, QString::fromUtf8(wert)) << name;
    EXPECT_EQ(job.values().fields().value(QStringLiteral("Gesamtpreis")).text,
              druck::testbeleg::geld(druck::testbeleg::nettoCent(1) +
                                     druck::testbeleg::steuerCent(druck::testbeleg::nettoCent(1),
                                                                  druck::testbeleg::steuersatz(1))))
        << "the gross total of the position in the gross price mode";
}

// The partial payments typed in the editor print as the stored document's do: each "abzgl. <text>"
// ("Teilzahlung" without a text) negative under the gross total, then the amount still due.
TEST_F(EingabeVorschau, ThePartialPaymentsPrintUnderTheGrossTotalWithTheAmountStillDue)
{
    using druck::pruefung::betragNach;
    using druck::testbeleg::geld;
    const qint64 brutto = druck::testbeleg::summen(45).brutto();
    struct Fall {
        int belegArt;
        const char* endbetrag;
    };
    for (const Fall fall : {Fall{2, "Rechnungsbetrag"}, Fall{1, "Angebotssumme"}}) {
        SCOPED_TRACE(fall.endbetrag);
        kopf.belegArt = fall.belegArt;
        kopf.summeBrutto = geld(brutto);
        kopf.teilzahlungBrutto = {};
        kopf.teilzahlungText = {};
        const Vorschau ohneZahlungen(kopf);
        const QString ohne = vorschautext(ohneZahlungen.LLViewer->file());
        EXPECT_EQ(betragNach(ohne, QString::fromUtf8(fall.endbetrag)), geld(brutto));
        EXPECT_FALSE(ohne.contains(QStringLiteral("abzgl.")));
        EXPECT_FALSE(ohne.contains(QStringLiteral("Noch zu zahlen")));

        kopf.summeBrutto = geld(brutto - 15050);
        kopf.teilzahlungBrutto = {QStringLiteral("100,00"), QString(), QStringLiteral("50,50")};
        kopf.teilzahlungText = {QStringLiteral("Anzahlung vom 01.03.2024"), QString(), QString()};
        const Vorschau mitZahlungen(kopf);
        const QString mit = vorschautext(mitZahlungen.LLViewer->file());
        EXPECT_EQ(betragNach(mit, QString::fromUtf8(fall.endbetrag)), geld(brutto));
        EXPECT_EQ(betragNach(mit, QStringLiteral("abzgl. Anzahlung vom 01.03.2024")),
                  QStringLiteral("-100,00"));
        EXPECT_EQ(betragNach(mit, QStringLiteral("abzgl. Teilzahlung")), QStringLiteral("-50,50"));
        EXPECT_EQ(mit.count(QStringLiteral("abzgl.")), 2) << "an empty payment prints no line";
        EXPECT_EQ(betragNach(mit, QStringLiteral("Noch zu zahlen")), geld(brutto - 15050));
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
}

TEST_F(EingabeVorschau, ALayoutIsRenderedOnlyWhenTheViewerDoesNotShowItAlready)
{
    Vorschau fenster(kopf);
    const QString erste = fenster.LLViewer->file();
    QFile::remove(erste);
    fenster.List1->setCurrentRow(0);
    EXPECT_FALSE(QFile::exists(erste)) << "the shown layout is not rendered again";

    fenster.List1->setCurrentRow(1);
    EXPECT_EQ(fenster.Text2->text(), QStringLiteral("Rechnung2.lst"));
    EXPECT_EQ(fenster.LLViewer->file(), folder.file(QStringLiteral("Rechnung2.LL")));
    fenster.List1->setCurrentRow(0);
    EXPECT_TRUE(QFile::exists(erste)) << "going back renders it again";
    EXPECT_EQ(fenster.LLViewer->file(), erste);

    fenster.List1->setCurrentRow(2);
    EXPECT_TRUE(fenster.LLViewer->file().isEmpty()) << "Rechnung3.lst is not in the program folder";
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Fehler beim Listendruck")});
}

TEST_F(EingabeVorschau, AFormTypeWithoutPresetsLeavesTheListEmptyAndTheViewerHidden)
{
    execute(QStringLiteral("DELETE FROM Formular_Tabelle WHERE Formulartyp = 4"));
    Vorschau fenster(kopf);
    fenster.Option1[1]->click();
    EXPECT_EQ(fenster.List1->count(), 0);
    EXPECT_TRUE(fenster.Text1->text().isEmpty());
    EXPECT_TRUE(fenster.Text2->text().isEmpty());
    EXPECT_TRUE(fenster.LLViewer->file().isEmpty());
    EXPECT_TRUE(fenster.LLViewer->isHidden());
}

TEST_F(EingabeVorschau, MissingFirmDataWarnAndShowNothing)
{
    execute(QStringLiteral("DELETE FROM Firmendaten_Tabelle"));
    Vorschau fenster(kopf);
    EXPECT_TRUE(fenster.LLViewer->file().isEmpty());
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_EQ(meldungen().front(), QStringLiteral("Warnung! Keine Firmendaten eingegeben"));
}

} // namespace
} // namespace zv
