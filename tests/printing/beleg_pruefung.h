#pragma once

// The check of a printed document read back page by page: every position once and in order, the
// carried-over subtotals and the totals with the VAT of each rate.
#include "beleg_fixture.h"
#include "geldtext.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace zv::druck::testbeleg
{

using pruefung::betragNach;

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
              vz + geld(s.mwst19));
    EXPECT_EQ(betragNach(letzte, QStringLiteral("zzgl. 7 % USt auf ") + vz + geld(s.netto7)),
              vz + geld(s.mwst7));
    EXPECT_FALSE(letzte.contains(QStringLiteral("16 % USt"))) << "a rate not used has no line";
    EXPECT_EQ(betragNach(letzte, QString::fromUtf8(v.endbetrag)), vz + geld(s.brutto()));
}

} // namespace zv::druck::testbeleg
