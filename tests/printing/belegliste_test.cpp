// The list of the quotes or invoices of a period: the selection dialog, the documents chosen, and
// the list printed through the default layout to PDF and read back.
#include "report_test_support.h"
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_speichern.h"
#include "platform/report/job_core.h"
#include "printing/PrintAusw.h"
#include "printing/belegliste.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

// One stored document of the test firm.
struct Testbeleg {
    QString nummer;
    int art; // 1 quote, 2 invoice
    QDate datum;
    bool bezahlt;
    qint64 nettoCent;
    qint64 bruttoCent() const { return (nettoCent * 119 + 50) / 100; }
};

// "1.234,56" for 123456 cents.
QString geld(qint64 cent)
{
    QString ganz = QString::number(cent / 100);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
        ganz.insert(i, QChar('.'));
    return ganz + QChar(',') + QStringLiteral("%1").arg(cent % 100, 2, 10, QChar('0'));
}

class Belegliste : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        // 90 invoices of 2024 (every third one open), out of date order in the table, a quote every
        // tenth day, and one invoice on each side of the year.
        for (int i = 89; i >= 0; --i)
            lege({QStringLiteral("R-%1").arg(i + 1, 3, 10, QChar('0')), 2, QDate(2024, 1, 1).addDays(i * 4),
                  i % 3 != 0, 10000 + qint64(i) * 1371});
        for (int i = 0; i < 5; ++i)
            lege({QStringLiteral("A-%1").arg(i + 1), 1, QDate(2024, 2, 1).addDays(i * 10), false, 5000});
        lege({QStringLiteral("R-ALT"), 2, QDate(2023, 12, 31), true, 777});
        lege({QStringLiteral("R-NEU"), 2, QDate(2025, 1, 1), false, 888});
    }

    void lege(const Testbeleg& b)
    {
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Rechnungsdatum, "
                    "R_SortDatum, Kundennummer, Name_Firma, Plz, Ort, SummeNetto, SummeBrutto, Währung) "
                    "VALUES (?, ?, ?, ?, ?, '10001', ?, '70565', 'Stuttgart', ?, ?, 'EUR')"),
                {b.nummer, b.art, b.bezahlt ? 1 : 0, b.datum.toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                 b.datum.toString(QStringLiteral("yyyyMMdd")).toInt(), QStringLiteral("Müller & Söhne OHG"),
                 geld(b.nettoCent).remove(QChar('.')), geld(b.bruttoCent()).remove(QChar('.'))});
        belege.push_back(b);
    }

    // The numbers of the documents of a choice, in the order of the list.
    QStringList nummern(const Listenauswahl& auswahl)
    {
        const Beleglistendaten daten(firmenDB(), auswahl);
        report::JobCore job;
        QStringList liste;
        for (int i = 0; i < daten.anzahlZeilen(); ++i) {
            daten.definiereZeile(job, i);
            liste << job.values().fields().value(QStringLiteral("Rechnungsnummer")).text;
        }
        return liste;
    }

    // The expected numbers: of the kind and state within the period, by date.
    QStringList erwartet(int art, int zahlstatus, QDate von, QDate bis)
    {
        std::vector<Testbeleg> passend;
        for (const Testbeleg& b : belege)
            if (b.art == art && b.datum >= von && b.datum <= bis &&
                (art == 1 || zahlstatus == 3 || b.bezahlt == (zahlstatus == 1)))
                passend.push_back(b);
        std::stable_sort(passend.begin(), passend.end(),
                         [](const Testbeleg& a, const Testbeleg& b) { return a.datum < b.datum; });
        QStringList liste;
        for (const Testbeleg& b : passend)
            liste << b.nummer;
        return liste;
    }

    // Prints the list of the period through the shipped layout to PDF (kept as `ablage` in the folder
    // ZV_KEEP_PDF names) and returns its pages' texts.
    QStringList druckeListe(const QString& von, const QString& bis, const QString& titel,
                            const QString& ablage);

    std::vector<Testbeleg> belege;
};

TEST_F(Belegliste, TheDocumentsOfTheKindStateAndPeriodAreListedByDate)
{
    struct Fall {
        int art, zahlstatus;
        QDate von, bis;
    };
    const Fall faelle[] = {
        {2, 3, {2024, 1, 1}, {2024, 12, 31}}, {2, 1, {2024, 1, 1}, {2024, 12, 31}},
        {2, 2, {2024, 1, 1}, {2024, 12, 31}}, {1, 2, {2024, 1, 1}, {2024, 12, 31}},
        {2, 3, {2023, 12, 31}, {2024, 1, 1}}, {2, 3, {2024, 3, 1}, {2024, 2, 1}},
    };
    for (const Fall& f : faelle) {
        const QString von = f.von.toString(QStringLiteral("dd.MM.yyyy"));
        const QString bis = f.bis.toString(QStringLiteral("dd.MM.yyyy"));
        SCOPED_TRACE(QStringLiteral("%1 %2 %3-%4").arg(f.art).arg(f.zahlstatus).arg(von, bis).toStdString());
        const QStringList liste = nummern({von, bis, f.art, f.zahlstatus, {}});
        EXPECT_EQ(liste, erwartet(f.art, f.zahlstatus, f.von, f.bis));
    }
    EXPECT_EQ(nummern({QStringLiteral("31.12.2023"), QStringLiteral("01.01.2024"), 2, 3, {}}),
              (QStringList{QStringLiteral("R-ALT"), QStringLiteral("R-001")}))
        << "both ends of the period belong to it";
}

TEST_F(Belegliste, TheHeadingIsGivenOnEveryPageAndEveryFieldOnEveryRow)
{
    const Beleglistendaten daten(firmenDB(), {QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"), 2,
                                              2, QStringLiteral("Offene Posten 2024")});
    report::JobCore job;
    daten.definiereVorDemStart(job);
    EXPECT_EQ(job.values().variables().value(QStringLiteral("TitelString")).text, QString());
    EXPECT_EQ(job.values().fields().value(QStringLiteral("Rechnungsnummer")).text, QStringLiteral("R-001"));
    daten.definiereSeite(job);
    EXPECT_EQ(job.values().variables().value(QStringLiteral("TitelString")).text,
              QStringLiteral("Offene Posten 2024"));
    daten.definiereZeile(job, 1);
    const auto& f = job.values().fields();
    EXPECT_EQ(f.value(QStringLiteral("Rechnungsnummer")).text, QStringLiteral("R-004"));
    EXPECT_EQ(f.value(QStringLiteral("Rechnungsdatum")).text, QStringLiteral("13.01.2024"));
    EXPECT_EQ(f.value(QStringLiteral("Bezahlt")).type, report::ValueType::Number);
    EXPECT_EQ(f.value(QStringLiteral("Mahnung1")).text, QString()) << "Null is the empty text";
}

// Answers the selection dialog, the file dialog and the options dialog of one list print.
void beantworteListendruck(ui::ModalResponder& dialogs, const QString& von, const QString& bis,
                           const QString& titel, const QString& layout, const QString& pdf)
{
    dialogs.next([=](QDialog& d) {
        auto& auswahl = static_cast<PrintAusw&>(d);
        auswahl.Text1[0]->setText(von);
        auswahl.Text1[1]->setText(bis);
        auswahl.Text2->setText(titel);
        auswahl.OKButton->click();
    });
    dialogs.next([=](QDialog& d) {
        auto& datei = static_cast<frmDlgOpen&>(d);
        datei.Text1->setText(layout);
        datei.OpenButton->click();
    });
    test::answerPrintOptions(QStringLiteral("PDF"), 1, pdf);
}

QStringList Belegliste::druckeListe(const QString& von, const QString& bis, const QString& titel,
                                    const QString& ablage)
{
    const QString layout = folder.file(QStringLiteral("Belegliste.lst"));
    QFile::remove(layout);
    EXPECT_TRUE(QFile::copy(report::test::shippedLayout(QStringLiteral("Belegliste.lst")), layout));
    const QString pdf = folder.file(QStringLiteral("Belegliste.pdf"));
    beantworteListendruck(dialogs, von, bis, titel, layout, pdf);
    QWidget hauptfenster;
    druckeBelegliste(&hauptfenster);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    if (const QByteArray ordner = qgetenv("ZV_KEEP_PDF"); !ordner.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(ordner) + QLatin1Char('/') + ablage);
    return report::test::pdfPageTexts(pdf);
}

TEST_F(Belegliste, TheListOfAYearIsPrintedWithCarriedOverSumsAndTotals)
{
    const QStringList seiten =
        druckeListe(QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"),
                    QStringLiteral("Rechnungen 2024"), QStringLiteral("Belegliste.pdf"));
    ASSERT_GE(seiten.size(), 2) << "90 invoices take more than one page";
    const QStringList reihenfolge = erwartet(2, 3, {2024, 1, 1}, {2024, 12, 31});
    static const QRegularExpression nummer(QStringLiteral("R-\\d{3}"));
    static const QRegularExpression uebertrag(QStringLiteral("Übertrag\\s+([\\d.]+,\\d\\d)"));
    int naechste = 0;
    qint64 netto = 0, brutto = 0;
    for (int p = 0; p < seiten.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(seiten[p].contains(QStringLiteral("Rechnungen 2024")));
        EXPECT_TRUE(seiten[p].contains(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(seiten.size())));
        if (p > 0) {
            EXPECT_EQ(uebertrag.match(seiten[p]).captured(1), geld(netto));
        }
        for (auto it = nummer.globalMatch(seiten[p]); it.hasNext();) {
            const QString gefunden = it.next().captured(0);
            ASSERT_LT(naechste, reihenfolge.size());
            EXPECT_EQ(gefunden, reihenfolge[naechste]) << "every document once, by date";
            const auto beleg = std::find_if(belege.begin(), belege.end(),
                                            [&](const Testbeleg& b) { return b.nummer == gefunden; });
            netto += beleg->nettoCent;
            brutto += beleg->bruttoCent();
            ++naechste;
        }
    }
    EXPECT_EQ(naechste, reihenfolge.size());
    const QRegularExpression summe(
        QStringLiteral("Summe \\(90 Belege\\)\\s+([\\d.]+,\\d\\d)\\s+([\\d.]+,\\d\\d)\\s+"
                       "([\\d.]+,\\d\\d)"));
    const auto m = summe.match(seiten.back());
    ASSERT_TRUE(m.hasMatch()) << seiten.back().toStdString();
    EXPECT_EQ(m.captured(1), geld(netto));
    EXPECT_EQ(m.captured(2), geld(brutto - netto));
    EXPECT_EQ(m.captured(3), geld(brutto));
}

// SummeBrutto keeps what is still due after the partial payments: the VAT column adds them back,
// the last column is the amount still due.
TEST_F(Belegliste, TheVatColumnHoldsEachDocumentsVatAlsoWhenItIsPartPaid)
{
    execute(QStringLiteral("DELETE FROM Rechnung_Tabelle"));
    struct Zeile {
        const char *nummer, *netto, *faellig, *teilzahlung1, *teilzahlung2;
        int bezahlt;
        const char* gedruckt; // state, net, VAT and amount still due as the list prints them
    };
    const Zeile zeilen[] = {
        {"R-TZ", "3008,59", "2580,22", "1.000,00", "", 0, "offen 3.008,59 571,63 2.580,22"},
        {"R-VOLL", "1000,00", "1190,00", "", "", 1, "bezahlt 1.000,00 190,00 1.190,00"},
        {"R-ZWEI", "500,00", "294,50", "200", "100,50", 0, "offen 500,00 95,00 294,50"},
    };
    int tag = 0;
    for (const Zeile& z : zeilen) {
        const QDate datum = QDate(2024, 6, 3).addDays(tag++);
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Rechnungsdatum, "
                    "R_SortDatum, Kundennummer, Name_Firma, Plz, Ort, SummeNetto, SummeBrutto, "
                    "Teilzahlung1_Brutto, Teilzahlung2_Brutto, Währung) VALUES (?, 2, ?, ?, ?, '10001', "
                    "'Müller & Söhne OHG', '70565', 'Stuttgart', ?, ?, ?, ?, 'EUR')"),
                {z.nummer, z.bezahlt, datum.toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                 datum.toString(QStringLiteral("yyyyMMdd")).toInt(), z.netto, z.faellig, z.teilzahlung1,
                 z.teilzahlung2});
    }
    const QStringList seiten = druckeListe(QStringLiteral("01.06.2024"), QStringLiteral("30.06.2024"),
                                           QString(), QStringLiteral("Belegliste-Teilzahlungen.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    const QString seite =
        QString(seiten.front()).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const Zeile& z : zeilen) {
        const QString zeile = QString::fromUtf8(z.nummer) +
                              QStringLiteral(" 10001 Müller & Söhne OHG 70565 Stuttgart ") +
                              QString::fromUtf8(z.gedruckt);
        EXPECT_TRUE(seite.contains(zeile)) << zeile.toStdString() << "\n" << seite.toStdString();
    }
    EXPECT_TRUE(seite.contains(QStringLiteral("Netto USt Restbetrag")))
        << "the caption says what the column holds";
    EXPECT_TRUE(seite.contains(QStringLiteral("Summe (3 Belege) 4.508,59 856,63 4.064,72")));
    EXPECT_TRUE(seite.contains(QStringLiteral("davon offen 3.508,59 666,63 2.874,72")));
}

// An invoice saved by the editor's save lists the totals its print states: the VAT of each rate is
// taken of the rate's unrounded sum and rounded once (19 % of 438,35 is 83,29, 7 % of 29,90 is
// 2,09), not added from the positions' VAT rounded one by one (85,37 and 553,62).
TEST_F(Belegliste, AnInvoiceSavedWithTwoRatesIsListedWithTheVatOfEachRateRoundedOnce)
{
    execute(QStringLiteral("DELETE FROM Rechnung_Tabelle"));
    execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Plz, Ort) VALUES "
                           "('10001', 'Müller & Söhne OHG', '70565', 'Stuttgart')"));
    belege::richteArbeitstabelleEin(firmenDB());
    belege::leereArbeitstabelle(firmenDB());
    // 2,5 × 89,50 and 4 × 58,00 less 7,5 % at 19 %, 1 × 29,90 at 7 %, as the editor stores them.
    const std::array<std::array<const char*, 3>, 3> positionen{
        {{"19,00", "223,75", "266,2625"}, {"19,00", "214,60", "255,374"}, {"7,00", "29,90", "31,993"}}};
    int nr = 0;
    for (const auto& [satz, netto, brutto] : positionen)
        execute(
            QStringLiteral("INSERT INTO Bestell_Tabelle (Positionsnummer, Bezeichnung, Menge, MwSt_Prozent, "
                           "Gesamtpreis_Netto, Gesamtpreis_Brutto, Typ) VALUES (?, 'Holz', '1', ?, ?, ?, "
                           "'M')"),
            {++nr, QString::fromUtf8(satz), QString::fromUtf8(netto), QString::fromUtf8(brutto)});
    belege::Belegkopf kopf;
    kopf.rechnungsdatum = QStringLiteral("03.06.2024");
    kopf.nummer = QStringLiteral("R-SATZ");
    belege::Belegauftrag auftrag;
    auftrag.kundennummer = QStringLiteral("10001");
    ASSERT_TRUE(std::holds_alternative<belege::Gespeichert>(
        belege::speichereBeleg(firmenDB(), auftrag, kopf, QStringLiteral("EUR"))));

    const QStringList seiten = druckeListe(QStringLiteral("01.06.2024"), QStringLiteral("30.06.2024"),
                                           QString(), QStringLiteral("Belegliste-Saetze.pdf"));
    ASSERT_EQ(seiten.size(), 1);
    const QString seite =
        QString(seiten.front()).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(seite.contains(
        QStringLiteral("R-SATZ 10001 Müller & Söhne OHG 70565 Stuttgart offen 468,25 85,38 553,63")))
        << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("Summe (1 Belege) 468,25 85,38 553,63")))
        << seite.toStdString();
}

TEST_F(Belegliste, APeriodWithoutDocumentsSaysSoBeforeAnyFileDialog)
{
    dialogs.next([](QDialog& d) {
        auto& auswahl = static_cast<PrintAusw&>(d);
        auswahl.Text1[0]->setText(QStringLiteral("01.01.2030"));
        auswahl.Text1[1]->setText(QStringLiteral("31.12.2030"));
        auswahl.OKButton->click();
    });
    QWidget hauptfenster;
    druckeBelegliste(&hauptfenster);
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Keine Angebote oder Rechnungen gefunden")});
    EXPECT_EQ(dialogs.shown().size(), 1) << "no file dialog";
}

TEST_F(Belegliste, TheSelectionDialogHandsOverItsChoice)
{
    G().Auswahl_Zahlstatus = 2;
    PrintAusw dialog(nullptr, QDate(2024, 5, 17));
    EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("01.01.2024"));
    EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("17.05.2024"));
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    EXPECT_TRUE(dialog.Option2[2]->isChecked());
    EXPECT_EQ(dialog.Text2->maxLength(), 40);
    dialog.Option1[0]->click();
    dialog.Option2[0]->click();
    dialog.Text2->setText(QStringLiteral("Angebote"));
    dialog.OKButton->click();
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    const Listenauswahl a = listenauswahlAusDialog();
    EXPECT_EQ(a.von, QStringLiteral("01.01.2024"));
    EXPECT_EQ(a.bis, QStringLiteral("17.05.2024"));
    EXPECT_EQ(a.art, 1);
    EXPECT_EQ(a.zahlstatus, 2) << "with quotes the payment state keeps its earlier value";
    EXPECT_EQ(a.titel, QStringLiteral("Angebote"));

    PrintAusw zweiter(nullptr, QDate(2024, 5, 17));
    zweiter.Option2[1]->click();
    zweiter.Text1[1]->clear();
    zweiter.OKButton->click();
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Zuerst ein Datum eingegeben")});
    zweiter.Text1[1]->setText(QStringLiteral("31.05.2024"));
    zweiter.OKButton->click();
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    EXPECT_EQ(listenauswahlAusDialog().art, 2);
    EXPECT_EQ(listenauswahlAusDialog().zahlstatus, 2);
}

} // namespace
} // namespace zv::druck
