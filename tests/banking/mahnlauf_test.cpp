// The dunning run: the selection of overdue documents, the level a print chooses, records and the
// back button takes back, the letter's project and copies, and the window's print with a successful,
// a failed and a cancelled print (the letter read back from PDF).
#include "banking/dunning/CheckMahn.h"
#include "banking/dunning/mahnlauf.h"
#include "banking/dunning/zahlung_mahnung_befehle.h"
#include "report_test_support.h"
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "app/state/global_state.h"
#include "documents/store/belegsperre.h"
#include "platform/db/core/db_error.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace zv::mahnung
{
namespace
{

const QDateTime Jetzt(QDate(2026, 12, 17), QTime(9, 30));

class Mahnlauf : public test::FirmTest
{
  protected:
    void beleg(const QString& nummer, int art, int bezahlt, const QVariant& ziel,
               const QString& datum = "2026-11-01")
    {
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsnummer, Rechnungsdatum, "
                    "Zahlungsziel, Anschrift1, Anschrift2, Anschrift3, Kundennummer, SummeNetto, "
                    "SummeBrutto, Währung, Mahnung1, Mahnung2, Mahnung3) VALUES (?, ?, ?, ?, ?, ?, "
                    "'Lindenweg 3', '10115 Berlin', '10042', '1.037,39', '1.234,50', 'EUR', 0, 0, 0)"),
                {art, bezahlt, nummer, datum + " 00:00:00", ziel, QStringLiteral("Kunde ") + nummer});
    }
    QStringList ausgewaehlt()
    {
        auto rs = firmenDB().openDynaset("Rechnung_Tabelle", mahnfilter(Jetzt), mahnsortierung());
        QStringList nummern;
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext())
            nummern << rs->field("Rechnungsnummer").toString();
        return nummern;
    }
};

TEST_F(Mahnlauf, OnlyUnpaidOrdersAndInvoicesPastTheirTargetAreSelectedLongestOverdueFirst)
{
    beleg("gestern", 2, 0, "2026-12-16 00:00:00", "2026-11-03");
    beleg("heute", 2, 0, "2026-12-17 00:00:00", "2026-11-02");
    beleg("morgen", 2, 0, "2026-12-18 00:00:00");
    beleg("bezahlt", 2, 1, "2026-12-01 00:00:00");
    beleg("angebot", 1, 0, "2026-12-01 00:00:00");
    beleg("ohneZiel", 2, 0, QVariant());
    beleg("alt", 2, 0, "2026-10-01 00:00:00", "2026-09-01");
    beleg("zielAelter", 2, 0, "2026-12-16 00:00:00", "2026-10-03");
    EXPECT_EQ(ausgewaehlt(), QStringList({"alt", "zielAelter", "gestern", "heute"}));
    EXPECT_TRUE(gibtUeberfaelligeRechnungen(firmenDB(), Jetzt));
    execute("UPDATE Rechnung_Tabelle SET Bezahlt = 1 WHERE VendrakArt = 2");
    EXPECT_FALSE(gibtUeberfaelligeRechnungen(firmenDB(), Jetzt)) << "the overdue quote is never dunned";
}

TEST_F(Mahnlauf, TheFlagsChooseTheLevelToPrintToRecordAndToTakeBack)
{
    const QVariant an(-1), aus(0), leer;
    struct Fall {
        QVariant m1, m2, m3;
        int drucken;
        std::optional<int> vermerken, zurueck;
    };
    const Fall faelle[] = {
        {aus, aus, aus, 1, 1, std::nullopt},
        {an, aus, aus, 2, 2, 1},
        {an, an, aus, 3, 3, 2},
        {an, an, an, 3, std::nullopt, 3},
        {aus, an, aus, 1, 1, 2},
        {aus, aus, an, 1, 1, 3},
        {leer, aus, aus, 2, 2, std::nullopt},
        {leer, leer, leer, 3, std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(f.m1.toString(), f.m2.toString(), f.m3.toString()).toStdString());
        const Mahnstand stand{f.m1, f.m2, f.m3};
        EXPECT_EQ(naechsteStufe(stand), f.drucken);
        EXPECT_EQ(zuVermerkendeStufe(stand), f.vermerken);
        EXPECT_EQ(zurueckzunehmendeStufe(stand), f.zurueck);
    }
}

TEST_F(Mahnlauf, EachLevelPrintsWithItsProjectAndCopies)
{
    EXPECT_EQ(stufendruck(firmenDB(), 2).dateiname, "Mahnung2.lst");
    EXPECT_EQ(stufendruck(firmenDB(), 2).kopien, 1);
    execute("UPDATE Mahntage_Tabelle SET Kopien3 = 3, Kopien1 = NULL, Dateiname2 = NULL");
    EXPECT_EQ(stufendruck(firmenDB(), 3).kopien, 3);
    EXPECT_EQ(stufendruck(firmenDB(), 1).kopien, 1) << "no copies given: one";
    EXPECT_TRUE(stufendruck(firmenDB(), 2).dateiname.isEmpty());
    execute("DELETE FROM Mahntage_Tabelle");
    try {
        stufendruck(firmenDB(), 1);
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), 3021);
    }
}

TEST_F(Mahnlauf, TheCommandOpensTheWindowOnlyWhenSomethingIsOverdue)
{
    zahlung::oeffneMahnungen(nullptr);
    beleg("A-1", 1, 0, "2020-01-01 00:00:00");
    beleg("R-1", 2, 0, "2099-01-01 00:00:00");
    zahlung::oeffneMahnungen(nullptr);
    EXPECT_EQ(meldungen(),
              QStringList({"Noch keine Rechnung eingegeben", "Keine unbezahlten Rechnungen gefunden"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    beleg("R-2", 2, 0, "2020-01-01 00:00:00");
    zahlung::oeffneMahnungen(nullptr);
    EXPECT_EQ(dialogs.shown(), QStringList({"Mahnungen..."}));
}

class Mahnfenster : public Mahnlauf
{
  protected:
    void SetUp() override
    {
        Mahnlauf::SetUp();
        execute(
            "INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort, F_Bank1, F_IBAN1, F_BIC1) "
            "VALUES ('Zorbel Werkzeuge GmbH', 'Industriestraße 12', '70565', 'Stuttgart', 'Musterbank', "
            "'DE02120300000000202051', 'BYLADEM1001')");
        beleg("R-1", 2, 0, "2026-12-01 00:00:00", "2026-11-01");
        beleg("R-2", 2, 0, "2026-12-02 00:00:00", "2026-11-02");
        for (int pos = 1; pos <= 3; ++pos)
            execute(
                "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Positionsnummer, Bezeichnung, Menge, "
                "Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto) VALUES ('R-1', ?, ?, '1', "
                "'345,80', '19', '345,80', '411,50')",
                {pos, QStringLiteral("Werkzeugkoffer %1").arg(pos)});
        for (const char* name : {"Mahnung1.lst", "Mahnung2.lst", "Mahnung3.lst"})
            ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath(name), folder.file(name)));
    }
    QStringList flags(const QString& nummer)
    {
        return rows(QStringLiteral("SELECT Mahnung1, Mahnung2, Mahnung3 FROM Rechnung_Tabelle WHERE "
                                   "Rechnungsnummer = '%1'")
                        .arg(nummer));
    }
};

TEST_F(Mahnfenster, TheWindowShowsTheOldestOverdueDocument)
{
    CheckMahn fenster;
    EXPECT_EQ(fenster.Label1[0]->text(), "Kunde R-1");
    EXPECT_EQ(fenster.Text1[0]->text(), "01.11.2026");
    EXPECT_EQ(fenster.Text1[1]->text(), "R-1");
    EXPECT_EQ(fenster.Text1[2]->text(), "01.12.2026");
    EXPECT_EQ(fenster.Text1[3]->text(), "1.234,50");
    EXPECT_EQ(G().Akt_Belegnummer, "R-1");
    fenster.NextButton->click();
    EXPECT_EQ(fenster.Text1[1]->text(), "R-2");
    fenster.NextButton->click();
    EXPECT_TRUE(fenster.Text1[1]->text().isEmpty());
    fenster.NextButton->click();
    fenster.PrevButton->click();
    EXPECT_EQ(fenster.Text1[1]->text(), "R-2");
    EXPECT_EQ(meldungen(), QStringList({"Kein weiterer Datensatz", "Kein weiterer Datensatz"}));
}

// Home, End and the page keys browse the documents while no record window has a row in hand.
TEST_F(Mahnfenster, ThePageKeysBrowseWhileNoRowIsInHand)
{
    CheckMahn fenster;
    fenster.show();
    const auto taste = [&fenster](int key) {
        QTest::keyClick(&fenster, Qt::Key(key));
        QApplication::processEvents();
        return fenster.Text1[1]->text();
    };
    EXPECT_EQ(taste(Qt::Key_End), "R-2");
    EXPECT_EQ(taste(Qt::Key_Home), "R-1");
    EXPECT_EQ(taste(Qt::Key_PageDown), "R-2");
    EXPECT_EQ(taste(Qt::Key_PageUp), "R-1");
    G().Edit_Modus = true;
    EXPECT_EQ(taste(Qt::Key_PageDown), "R-1");
    G().Edit_Modus = false;
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Mahnfenster, ALevelIsRecordedOnlyWhenItsLetterPrinted)
{
    enum class Ausgang { Pdf, Abgebrochen, Fehlgeschlagen };
    struct Fall {
        const char* name;
        Ausgang ausgang;
        QStringList flags;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"printed", Ausgang::Pdf, {"-1|0|0"}, {}},
        {"options cancelled", Ausgang::Abgebrochen, {"0|0|0"}, {}},
        {"engine failed", Ausgang::Fehlgeschlagen, {"0|0|0"}, {"Fehler beim Listendruck"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxes.clearShown();
        execute("UPDATE Rechnung_Tabelle SET Mahnung1 = 0, Mahnung2 = 0, Mahnung3 = 0");
        const QString pdf = folder.file("mahnung.pdf");
        QFile::remove(pdf);
        QFile::remove(folder.file("Mahnung1.lst"));
        if (f.ausgang != Ausgang::Fehlgeschlagen) {
            ASSERT_TRUE(
                QFile::copy(QDir(ZV_LAYOUT_DIR).filePath("Mahnung1.lst"), folder.file("Mahnung1.lst")));
        }
        if (f.ausgang == Ausgang::Pdf)
            test::answerPrintOptions("PDF", 1, pdf);
        if (f.ausgang == Ausgang::Abgebrochen)
            test::answerNextDialog<QDialog>([](QDialog& d) {
                if (!d.findChild<QObject*>("targetBox"))
                    return false;
                d.reject();
                return true;
            });
        CheckMahn fenster;
        fenster.PrintButton->click();
        EXPECT_EQ(flags("R-1"), f.flags);
        EXPECT_EQ(fenster.MahnCheck[0]->isChecked(), f.ausgang == Ausgang::Pdf);
        EXPECT_EQ(meldungen(), f.meldungen);
        EXPECT_EQ(QFile::exists(pdf), f.ausgang == Ausgang::Pdf);
    }
}

// While the letter prints (its options shown), the document stays locked: another program cannot
// open it and make the level of the printed letter be refused.
TEST_F(Mahnfenster, TheDocumentStaysLockedFromThePrintUntilItsLevelIsRecorded)
{
    const QString pdf = folder.file("mahnung.pdf");
    std::optional<bool> gesperrtImDruck;
    test::answerNextDialog<QDialog>([&](QDialog& d) {
        auto* ziele = d.findChild<QComboBox*>("targetBox");
        if (!ziele)
            return false;
        gesperrtImDruck =
            !belege::Belegsperre::nimm(firmenDB().path(), belege::Gesperrt::Kundenbeleg, "R-1").has_value();
        ziele->setCurrentIndex(ziele->findData("PDF"));
        d.findChild<QLineEdit*>("fileEdit")->setText(pdf);
        d.accept();
        return true;
    });
    CheckMahn fenster;
    fenster.PrintButton->click();
    ASSERT_TRUE(gesperrtImDruck.has_value());
    EXPECT_TRUE(*gesperrtImDruck);
    EXPECT_EQ(flags("R-1"), QStringList({"-1|0|0"}));
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('\n').toStdString();
    // Once the level is recorded the lock is let go.
    EXPECT_TRUE(
        belege::Belegsperre::nimm(firmenDB().path(), belege::Gesperrt::Kundenbeleg, "R-1").has_value());
}

TEST_F(Mahnfenster, TheLetterNamesTheInvoiceItsPositionsAndTheAmountDue)
{
    const struct {
        int stufe;
        const char* titel;
    } faelle[] = {{1, "Zahlungserinnerung zur Rechnung Nr. R-1"},
                  {2, "2. Mahnung zur Rechnung Nr. R-1"},
                  {3, "Letzte Mahnung zur Rechnung Nr. R-1"}};
    CheckMahn fenster;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stufe);
        const QString pdf = folder.file(QStringLiteral("stufe%1.pdf").arg(f.stufe));
        test::answerPrintOptions("PDF", 1, pdf);
        fenster.PrintButton->click();
        if (const QByteArray ablage = qgetenv("ZV_KEEP_PDF"); !ablage.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(ablage) + QStringLiteral("/stufe%1.pdf").arg(f.stufe));
        const QString text = report::test::pdfPageTexts(pdf).join('\n');
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.titel))) << text.toStdString();
        EXPECT_TRUE(text.contains("Kunde R-1"));
        for (int pos = 1; pos <= 3; ++pos)
            EXPECT_TRUE(text.contains(QStringLiteral("Werkzeugkoffer %1").arg(pos)));
        static const QRegularExpression offen(QStringLiteral("Offener Betrag EUR\\s+1\\.234,50"));
        EXPECT_TRUE(offen.match(text).hasMatch()) << text.toStdString();
        EXPECT_TRUE(text.contains("offenen Betrag von 1.234,50 EUR")) << text.toStdString();
        EXPECT_TRUE(fenster.MahnCheck[std::size_t(f.stufe - 1)]->isChecked());
    }
    EXPECT_EQ(flags("R-1"), QStringList({"-1|-1|-1"}));
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('\n').toStdString();
}

TEST_F(Mahnfenster, TheBackButtonTakesTheHighestLevelBack)
{
    execute("UPDATE Rechnung_Tabelle SET Mahnung1 = -1, Mahnung2 = -1, Mahnung3 = -1 WHERE Rechnungsnummer = "
            "'R-1'");
    CheckMahn fenster;
    EXPECT_TRUE(fenster.MahnCheck[2]->isChecked());
    fenster.BackButton->click();
    EXPECT_EQ(flags("R-1"), QStringList({"-1|-1|0"}));
    EXPECT_FALSE(fenster.MahnCheck[2]->isChecked());
    fenster.BackButton->click();
    fenster.BackButton->click();
    fenster.BackButton->click();
    EXPECT_EQ(flags("R-1"), QStringList({"0|0|0"}));
}

TEST_F(Mahnfenster, WithoutADocumentShownPrintAndBackChangeNothing)
{
    CheckMahn fenster;
    fenster.LastButton->click();
    fenster.NextButton->click();
    boxes.clearShown();
    fenster.PrintButton->click();
    fenster.BackButton->click();
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_TRUE(meldungen()[0].endsWith("Number: 3021"));
    EXPECT_EQ(flags("R-1"), QStringList({"0|0|0"}));
}

} // namespace
} // namespace zv::mahnung
