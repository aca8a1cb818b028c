// The print of a stored document through the default layouts, read back from the PDF; the report
// data of a document; the numbers at first print; the copy series.
#include "geldtext.h"
#include "report_test_support.h"
#include "support/firm_fixture.h"

#include "app/global_state.h"
#include "documents/arbeitstabelle.h"
#include "platform/report/ui/report_control.h"
#include "printing/belegdruck.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

using pruefung::betragNach;
using pruefung::geld;

constexpr auto Beleg = "R-2024-0815";

// Net amount of position `pos` (1-based) in cents, and its VAT rate.
qint64 nettoCent(int pos)
{
    return 1250 + (qint64(pos) * 7919) % 40000;
}
int steuersatz(int pos)
{
    return pos % 4 == 0 ? 7 : 19;
}
qint64 steuerCent(qint64 netto, int satz)
{
    return (netto * satz + 50) / 100;
}
// "123,45" as stored.
QString gespeichert(qint64 cent)
{
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QChar('0'));
}

struct Summen {
    qint64 netto = 0, netto19 = 0, netto7 = 0;
    qint64 brutto() const { return netto + steuerCent(netto19, 19) + steuerCent(netto7, 7); }
};

Summen summen(int positionen)
{
    Summen s;
    for (int pos = 1; pos <= positionen; ++pos) {
        s.netto += nettoCent(pos);
        (steuersatz(pos) == 19 ? s.netto19 : s.netto7) += nettoCent(pos);
    }
    return s;
}

// Answers the next options dialog once it shows (the progress box lets events through before it).
void beantworteOptionsdialog(std::function<void(QDialog&)> antwort, int versuche = 200)
{
    QTimer::singleShot(5, [antwort = std::move(antwort), versuche]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->findChild<QComboBox*>(QStringLiteral("targetBox")))
            antwort(*dialog);
        else if (versuche > 0)
            beantworteOptionsdialog(std::move(antwort), versuche - 1);
    });
}

void waehleNaechstesMalPdf(const QString& datei)
{
    beantworteOptionsdialog([datei](QDialog& dialog) {
        auto* ziel = dialog.findChild<QComboBox*>(QStringLiteral("targetBox"));
        ziel->setCurrentIndex(ziel->findData(QStringLiteral("PDF")));
        dialog.findChild<QLineEdit*>(QStringLiteral("fileEdit"))->setText(datei);
        dialog.accept();
    });
}

void brichNaechstenDialogAb()
{
    beantworteOptionsdialog([](QDialog& dialog) { dialog.reject(); });
}

class DokumentDruck : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        execute(QStringLiteral(
            "INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort, F_Telefon1, F_EMail, "
            "F_Steuernummer, F_UstIdNr, F_Bank1, F_IBAN1, F_BIC1, Afa_Privat) VALUES ('Zorbel Werkzeuge "
            "GmbH', "
            "'Industriestraße 12', '70565', 'Stuttgart', '0711 123456', 'info@zorbel.example', "
            "'99/815/08150', "
            "'DE123456789', 'Musterbank Stuttgart', 'DE02120300000000202051', 'BYLADEM1001', 1800)"));
        legeBelegAn(45);
    }

    void legeBelegAn(int positionen)
    {
        execute(QStringLiteral("DELETE FROM Rechnung_Tabelle"));
        const Summen s = summen(positionen);
        execute(
            QStringLiteral(
                "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsnummer, Rechnungsdatum, "
                "Bestelldatum, Zahlungsziel, Kundennummer, Name_Firma, Strasse, Plz, Ort, Anschrift1, "
                "Anschrift2, Anschrift3, SummeNetto, SummeBrutto, Währung, Mitteilung, Zahlungsbedingung, "
                "Mahnung1, R_SortDatum) VALUES (2, 0, ?, '2024-03-05 00:00:00', '2024-03-01 00:00:00', "
                "'2024-03-19 00:00:00', '10042', 'Kunde & Co. KG', 'Lindenweg 3', '10115', 'Berlin', "
                "'Kunde & Co. KG', 'Lindenweg 3', '10115 Berlin', ?, ?, 'EUR', ?, '14 Tage netto', -1, "
                "20240305)"),
            {QString::fromLatin1(Beleg), gespeichert(s.netto), gespeichert(s.brutto()),
             QStringLiteral("Erste Zeile\r\nZweite Zeile")});
        belege::richteArbeitstabelleEin(firmenDB());
        belege::leereArbeitstabelle(firmenDB());
        for (int pos = 1; pos <= positionen; ++pos) {
            const qint64 netto = nettoCent(pos);
            const int satz = steuersatz(pos);
            execute(
                QStringLiteral("INSERT INTO Bestell_Tabelle (Positionsnummer, Bestellnummer, Bezeichnung, "
                               "Zusatz, Menge, Maßeinheit, Einzelpreis, MwSt_Prozent, Gesamtpreis_Netto, "
                               "Gesamtpreis_Brutto, Typ) VALUES (?, ?, ?, ?, '1', 'Stk', ?, ?, ?, ?, 'S')"),
                {pos, QStringLiteral("A-%1").arg(pos, 4, 10, QChar('0')),
                 QStringLiteral("Artikel %1").arg(pos, 3, 10, QChar('0')),
                 pos % 10 == 0 ? QStringLiteral("Langtext a\r\nLangtext b") : QString(), gespeichert(netto),
                 QString::number(satz), gespeichert(netto), gespeichert(netto + steuerCent(netto, satz))});
        }
    }

    QString layout(const QString& name)
    {
        const QString pfad = folder.file(name);
        QFile::remove(pfad);
        EXPECT_TRUE(QFile::copy(report::test::shippedLayout(name), pfad)) << name.toStdString();
        return pfad;
    }

    zv::druck::Belegdruck auftrag(int knopfNr = knopf::Rechnung,
                                  Belegfenster fenster = Belegfenster::Rechnungen)
    {
        return {fenster,
                knopfNr,
                QString::fromLatin1(Beleg),
                {QStringLiteral("Netto"), QStringLiteral("#,##0.00"),
                 QStringLiteral("Jetzt neu: Frühjahrskatalog")}};
    }

    // Prints a copy to PDF and returns its pages' texts.
    QStringList druckeAlsPdf(const QString& name, int knopfNr = knopf::Rechnung)
    {
        const QString pfad = layout(name);
        const QString pdf = pfad.left(pfad.size() - 4) + QStringLiteral(".pdf");
        QFile::remove(pdf);
        waehleNaechstesMalPdf(pdf);
        Kopienreihe reihe;
        druckeBeleg(control, &fenster, firmenDB(), auftrag(knopfNr), pfad, 3, reihe);
        EXPECT_EQ(reihe.Akt_Kopie, 2) << "an export ends the series after one copy";
        EXPECT_FALSE(control.job().isStarted());
        if (const QByteArray ablage = qgetenv("ZV_KEEP_PDF"); !ablage.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(ablage) + QLatin1Char('/') + QFileInfo(pdf).fileName());
        return report::test::pdfPageTexts(pdf);
    }

    QWidget fenster;
    report::ReportControl control;
};

struct Vorlage {
    const char* datei;
    const char* titel;
    bool preise;
    const char* vorzeichen;
    const char* endbetrag;
};

constexpr Vorlage Vorlagen[] = {
    {"Rechnung1.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"},
    {"Rechnung2.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"},
    {"Rechnung3.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"},
    {"Rechnung4.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"},
    {"Rechnung5.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"},
    {"Rechnung6.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"},
    {"Angebot1.lst", "Angebot Nr. R-2024-0815", true, "", "Angebotssumme EUR"},
    {"Angebot2.lst", "Angebot Nr. R-2024-0815", true, "", "Angebotssumme EUR"},
    {"Angebot3.lst", "Angebot Nr. R-2024-0815", true, "", "Angebotssumme EUR"},
    {"Bestätigung1.lst", "Auftragsbestätigung Nr. ", true, "", "Auftragssumme EUR"},
    {"Bestätigung2.lst", "Auftragsbestätigung Nr. ", true, "", "Auftragssumme EUR"},
    {"Bestätigung3.lst", "Auftragsbestätigung Nr. ", true, "", "Auftragssumme EUR"},
    {"Lieferschein1.lst", "Lieferschein Nr. ", false, "", ""},
    {"Lieferschein2.lst", "Lieferschein Nr. ", false, "", ""},
    {"Lieferschein3.lst", "Lieferschein Nr. ", false, "", ""},
    {"Storno1.lst", "Stornorechnung Nr. R-2024-0815", true, "-", "Gutschriftsbetrag EUR"},
    {"Storno2.lst", "Stornorechnung Nr. R-2024-0815", true, "-", "Gutschriftsbetrag EUR"},
    {"Storno3.lst", "Stornorechnung Nr. R-2024-0815", true, "-", "Gutschriftsbetrag EUR"},
};

// Every position once and in order over the pages, carry-over on every page break, the totals
// and the VAT of each rate equal to the document's.
void pruefeBeleg(const QStringList& seiten, const Vorlage& v, int positionen)
{
    ASSERT_GE(seiten.size(), 2) << "45 positions take more than one page";
    static const QRegularExpression zeile(QStringLiteral("Artikel (\\d{3})"));
    const QString vz = QString::fromLatin1(v.vorzeichen);
    int naechste = 1;
    qint64 netto = 0;
    for (int p = 0; p < seiten.size(); ++p) {
        const QString& seite = seiten[p];
        SCOPED_TRACE(QStringLiteral("Seite %1").arg(p + 1).toStdString());
        EXPECT_EQ(seite.count(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(seiten.size())), 1);
        if (v.preise && p > 0 && naechste <= positionen) {
            EXPECT_EQ(betragNach(seite, QStringLiteral("Übertrag netto")), vz + geld(netto));
        }
        for (auto it = zeile.globalMatch(seite); it.hasNext();) {
            EXPECT_EQ(it.next().captured(1).toInt(), naechste) << "every position once, in order";
            netto += nettoCent(naechste);
            ++naechste;
        }
        if (v.preise && p + 1 < seiten.size() && naechste <= positionen) {
            EXPECT_EQ(betragNach(seite, QStringLiteral("Zwischensumme netto")), vz + geld(netto));
        }
    }
    EXPECT_EQ(naechste, positionen + 1);
    const QString alles = seiten.join(QChar('\n'));
    EXPECT_TRUE(seiten.front().contains(QString::fromUtf8(v.titel))) << seiten.front().toStdString();
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("Kunde & Co. KG")));
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("10042")));
    if (v.preise) {
        EXPECT_TRUE(alles.contains(QStringLiteral("DE123456789")))
            << "the VAT id on plain and preprinted paper";
    }
    EXPECT_TRUE(alles.contains(QStringLiteral("Zweite Zeile")));
    if (!v.preise) {
        EXPECT_FALSE(alles.contains(QStringLiteral("Einzelpreis")));
        EXPECT_TRUE(alles.contains(QStringLiteral("%1 Positionen").arg(positionen)));
        return;
    }
    const Summen s = summen(positionen);
    const QString& letzte = seiten.back();
    EXPECT_EQ(betragNach(letzte, QStringLiteral("Summe netto")), vz + geld(s.netto));
    EXPECT_EQ(betragNach(letzte, QStringLiteral("zzgl. 19 % USt auf ") + vz + geld(s.netto19)),
              vz + geld(steuerCent(s.netto19, 19)));
    EXPECT_EQ(betragNach(letzte, QStringLiteral("zzgl. 7 % USt auf ") + vz + geld(s.netto7)),
              vz + geld(steuerCent(s.netto7, 7)));
    EXPECT_FALSE(letzte.contains(QStringLiteral("16 % USt"))) << "a rate not used has no line";
    EXPECT_EQ(betragNach(letzte, QString::fromUtf8(v.endbetrag)), vz + geld(s.brutto()));
}

TEST_F(DokumentDruck, EveryDefaultLayoutPrintsTheWholeDocumentWithItsTotals)
{
    for (const Vorlage& v : Vorlagen) {
        SCOPED_TRACE(v.datei);
        const QStringList seiten = druckeAlsPdf(QString::fromUtf8(v.datei));
        pruefeBeleg(seiten, v, 45);
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
}

TEST_F(DokumentDruck, TheReportDataCarryTheStoredRowsByTheirOwnNames)
{
    const BelegBerichtsdaten daten(firmenDB(), QString::fromLatin1(Beleg), auftrag().preise);
    report::JobCore job;
    job.setConvertLineBreaks(false);
    daten.definiereVorDemStart(job);
    const auto& v = job.values().variables();
    EXPECT_EQ(v.value(QStringLiteral("F_Firma")).text, QStringLiteral("Zorbel Werkzeuge GmbH"));
    EXPECT_EQ(v.value(QStringLiteral("Afa_Privat")).type, report::ValueType::Number);
    EXPECT_EQ(v.value(QStringLiteral("Rechnungsdatum")).text, QStringLiteral("05.03.2024"));
    EXPECT_EQ(v.value(QStringLiteral("Rechnungsdatum")).type, report::ValueType::Text);
    EXPECT_EQ(v.value(QStringLiteral("Mahnung1")).text, QStringLiteral("-1"));
    EXPECT_EQ(v.value(QStringLiteral("R_SortDatum")).text, QStringLiteral("20240305"));
    EXPECT_EQ(v.value(QStringLiteral("Zahlungsdatum")).text, QString());
    EXPECT_EQ(v.value(QStringLiteral("Mitteilung")).text, QStringLiteral("Erste Zeile\r\nZweite Zeile"));
    EXPECT_EQ(v.value(QStringLiteral("Nettosumme")).text, QString());
    daten.definiereSeite(job);
    EXPECT_EQ(job.values().variables().value(QStringLiteral("Mitteilung")).text,
              QStringLiteral("Erste Zeile\nZweite Zeile"));
    EXPECT_EQ(job.values().variables().value(QStringLiteral("Rechnungswährung")).text, QStringLiteral("EUR"));
    daten.definiereZeile(job, 9);
    const auto& f = job.values().fields();
    EXPECT_EQ(f.value(QStringLiteral("Zusatz")).text, QStringLiteral("Langtext a\nLangtext b"));
    EXPECT_EQ(f.value(QStringLiteral("Positionsnummer")).type, report::ValueType::Number);
    EXPECT_EQ(f.value(QStringLiteral("Gesamtpreis")).text, geld(nettoCent(10)));
    const Summen s = summen(45);
    const auto& z = job.values().variables();
    EXPECT_EQ(z.value(QStringLiteral("Nettosumme")).text, geld(s.netto));
    EXPECT_EQ(z.value(QStringLiteral("Mwstsumme")).text, geld(s.brutto() - s.netto));
    EXPECT_EQ(z.value(QStringLiteral("Gesamtsumme")).text, geld(s.brutto()));
}

TEST_F(DokumentDruck, AConfirmationGetsItsNumberAndDateAtTheFirstPrintOnly)
{
    execute(QStringLiteral("UPDATE Version_Tabelle SET AktVendrakbestNummer = 200000"));
    execute(QStringLiteral("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, VendrakbestNummer) "
                           "VALUES ('ANDERER', 2, '200000')"));
    for (int druck = 0; druck < 2; ++druck) {
        const QStringList seiten = druckeAlsPdf(QStringLiteral("Bestätigung1.lst"), knopf::Bestaetigung);
        ASSERT_FALSE(seiten.isEmpty());
        EXPECT_TRUE(seiten.front().contains(QStringLiteral("Auftragsbestätigung Nr. 200001")));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT VendrakbestNummer, VendrakbestDatum = date('now') || ' 00:00:00' "
                                  "FROM Rechnung_Tabelle WHERE Rechnungsnummer = 'R-2024-0815'")),
              QStringList{QStringLiteral("200001|1")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT AktVendrakbestNummer FROM Version_Tabelle")).toInt(), 200002);
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT Lieferscheinnummer FROM Rechnung_Tabelle WHERE Rechnungsnummer = "
                              "'R-2024-0815'"))
            .isNull());
}

TEST_F(DokumentDruck, ADocumentWithoutPositionsTakesNoNumber)
{
    belege::leereArbeitstabelle(firmenDB());
    Kopienreihe reihe;
    druckeBeleg(control, &fenster, firmenDB(), auftrag(knopf::Lieferschein),
                layout(QStringLiteral("Lieferschein1.lst")), 3, reihe);
    EXPECT_EQ(reihe.Akt_Kopie, 2) << "the error stops the series";
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT AktLieferNummer FROM Version_Tabelle")).toInt(), 300000);
    EXPECT_EQ(rows(QStringLiteral("SELECT Lieferscheinnummer, Lieferscheindatum FROM Rechnung_Tabelle")),
              QStringList{QStringLiteral("<null>|<null>")});
}

TEST_F(DokumentDruck, ACancelOrAFailureOfTheEngineStopsTheCopies)
{
    Kopienreihe reihe;
    brichNaechstenDialogAb();
    druckeBeleg(control, &fenster, firmenDB(), auftrag(), layout(QStringLiteral("Rechnung1.lst")), 3, reihe);
    EXPECT_EQ(reihe.Akt_Kopie, 2);
    EXPECT_TRUE(meldungen().isEmpty()) << "a cancel is silent";
    EXPECT_FALSE(control.job().isStarted());

    druckeBeleg(control, &fenster, firmenDB(), auftrag(), folder.file(QStringLiteral("Fehlt.lst")), 3, reihe);
    EXPECT_EQ(reihe.Akt_Kopie, 2);
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Fehler beim Listendruck")});
    EXPECT_FALSE(control.job().isStarted());
}

} // namespace
} // namespace zv::druck
