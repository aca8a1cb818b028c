#pragma once

// A stored document of many positions with known amounts, for the print and preview tests.
#include "report_test_support.h"
#include "support/firm_fixture.h"

#include "documents/arbeitstabelle.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace zv::druck
{

inline constexpr auto Beleg = "R-2024-0815";

// Net amount of position `pos` (1-based) in cents, and its VAT rate.
inline qint64 nettoCent(int pos)
{
    return 1250 + (qint64(pos) * 7919) % 40000;
}
inline int steuersatz(int pos)
{
    return pos % 4 == 0 ? 7 : 19;
}
inline qint64 steuerCent(qint64 netto, int satz)
{
    return (netto * satz + 50) / 100;
}
// "12.345,67" for 1234567 cents.
inline QString geld(qint64 cent)
{
    QString ganz = QString::number(cent / 100);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
        ganz.insert(i, QChar('.'));
    return ganz + QChar(',') + QStringLiteral("%1").arg(cent % 100, 2, 10, QChar('0'));
}
// "123,45" as stored.
inline QString gespeichert(qint64 cent)
{
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QChar('0'));
}

struct Summen {
    qint64 netto = 0, netto19 = 0, netto7 = 0;
    qint64 brutto() const { return netto + steuerCent(netto19, 19) + steuerCent(netto7, 7); }
};

inline Summen summen(int positionen)
{
    Summen s;
    for (int pos = 1; pos <= positionen; ++pos) {
        s.netto += nettoCent(pos);
        (steuersatz(pos) == 19 ? s.netto19 : s.netto7) += nettoCent(pos);
    }
    return s;
}

// The money amount after `label` on a page, or an empty text.
inline QString betragNach(const QString& seite, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s+(-?[\\d.]+,\\d\\d)"));
    const auto m = re.match(seite);
    return m.hasMatch() ? m.captured(1) : QString();
}

struct Vorlage {
    const char* datei;
    const char* titel;
    bool preise;
    const char* vorzeichen;
    const char* endbetrag;
};

// Every position once and in order over the pages, carry-over on every page break, the totals
// and the VAT of each rate equal to the document's.
inline void pruefeBeleg(const QStringList& seiten, const Vorlage& v, int positionen)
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

// A firm with its data and the stored document `Beleg` whose positions stand in the work table.
class BelegTest : public test::FirmTest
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
};

} // namespace zv::druck
