#pragma once

#include "app/state/global_state.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/canvas/document.h"
#include "platform/canvas/surface.h"

#include "reports/bookkeeping/buchungsbericht.h"
#include "support/firm_fixture.h"
#include <QFileInfo>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

// Failed comparisons of texts print the texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zv::test
{

inline const QColor schwarz(0, 0, 0);
inline const QColor rot(255, 0, 0);
inline const QColor blau(0, 0, 255);

// A firm with one account of each kind (8400 "E", 4400 "A", 0300 "L", 1800 "P", 1360 "N", 9000 of
// no kind), the VAT rows 0 tax-free, 1 tax only, 2 at 19 % and 3 at 7 %, and the cash book holding
// the year 2017 (open exclusively, as the cash book holds it).
class BuchungenTest : public FirmTest
{
  protected:
    struct Buchung {
        QString datum; // "dd.mm.yyyy"; empty: none
        QVariant konto;
        QVariant betrag;
        QVariant einAus = QStringLiteral("E");
        QVariant mwst = {};
        QVariant satz = 2;
        int ort = 5;
        QVariant nummer = {};
        QVariant text = QStringLiteral("Buchung");
        QVariant empfaenger = {};
    };

    void SetUp() override
    {
        FirmTest::SetUp();
        const QString konto =
            QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, EA_Konto) "
                           "VALUES (?, ?, ?)");
        execute(konto, {8400, QStringLiteral("Erlöse"), QStringLiteral("E")});
        execute(konto, {4400, QStringLiteral("Bürobedarf"), QStringLiteral("A")});
        execute(konto, {300, QStringLiteral("Maschinen"), QStringLiteral("L")});
        execute(konto, {1800, QStringLiteral("Privatentnahmen"), QStringLiteral("P")});
        execute(konto, {1360, QStringLiteral("Geldtransit"), QStringLiteral("N")});
        execute(konto, {9000, QStringLiteral("Ohne Art"), QStringLiteral("X")});
        jahr = std::make_unique<kasse::Kassenbuchjahr>(G().DB_Pfad);
        jahr->oeffne(2017);
    }
    void TearDown() override
    {
        jahr.reset();
        FirmTest::TearDown();
    }

    // Books into the open year, or into the file of another year (created when missing).
    void buche(const Buchung& b) { buche(jahr->datenbank(), b); }
    void bucheIn(int jahrNr, const Buchung& b)
    {
        const QString pfad = kasse::kassenDateiPfad(G().DB_Pfad, jahrNr);
        db::Database datei =
            QFileInfo::exists(pfad) ? db::Database::open(pfad) : kasse::Neue_Konto_Datenbank(pfad);
        buche(datei, b);
    }
    void buche(db::Database& datei, const Buchung& b)
    {
        const int sort = b.datum.isEmpty() ? 0
                                           : b.datum.mid(6, 4).toInt() * 10000 +
                                                 b.datum.mid(3, 2).toInt() * 100 + b.datum.mid(0, 2).toInt();
        datei.execute(
            QStringLiteral("INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Buchungstext, "
                           "Steuersatz, Betrag, Mwst, Kasse_Bank, Empf_Vendr, Ein_Aus, Sort_Datum1, "
                           "Sort_Datum2, Ident_Nr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {b.datum.isEmpty() ? QVariant() : QVariant(b.datum), b.nummer, b.konto, b.text, b.satz, b.betrag,
             b.mwst, b.ort, b.empfaenger, b.einAus, sort, 20170101, ++ident});
    }

    ReportContext kontext(const QString& von, const QString& bis, int ort = 7) const
    {
        ReportContext c;
        c.Datum_Von = von;
        c.Datum_Bis = bis;
        c.Auswahl_Kasse_Bank = ort;
        c.Firmenbanken = {QStringLiteral("Sparkasse"), QString(), QString(), QString(), QString()};
        c.Kassenjahr = 2017;
        c.today = QDate(2018, 3, 5);
        c.Fehler_Anzeigen = [this](const std::exception& e) { fehler << QString::fromUtf8(e.what()); };
        return c;
    }
    Buchungsquelle quelle()
    {
        Buchungsquelle q;
        q.firmenDB = &firmenDB();
        q.offen = jahr.get();
        q.firmenPfad = G().DB_Pfad;
        q.Steuersaetze = {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("19"),
                          QStringLiteral("7,00")};
        return q;
    }

    // What a page shows, one line per row of the drawing: the texts standing at the same height
    // joined by "|", with the colour of the line's first text.
    struct Zeile {
        QString text;
        QColor farbe;
        int seite;
    };
    static std::vector<Zeile> zeilen(const canvas::Document& doc)
    {
        std::vector<Zeile> ergebnis;
        for (int p = 0; p < doc.pageCount(); ++p) {
            std::vector<const print::TextItem*> texte;
            for (const auto& item : doc.page(p).items)
                if (const auto* t = std::get_if<print::TextItem>(&item))
                    texte.push_back(t);
            // By height, then from left to right (a wrapped cell's second line joins the line below).
            std::stable_sort(texte.begin(), texte.end(),
                             [](const print::TextItem* a, const print::TextItem* b) {
                                 if (std::abs(a->rect.top() - b->rect.top()) >= 1)
                                     return a->rect.top() < b->rect.top();
                                 return a->rect.left() < b->rect.left();
                             });
            double oben = -1;
            for (const print::TextItem* t : texte) {
                if (!ergebnis.empty() && ergebnis.back().seite == p && std::abs(t->rect.top() - oben) < 1) {
                    ergebnis.back().text += QLatin1Char('|') + t->text;
                } else {
                    ergebnis.push_back({t->text, t->color, p});
                    oben = t->rect.top();
                }
            }
        }
        return ergebnis;
    }
    // The lines of the document as texts.
    static QStringList texte(const canvas::Document& doc)
    {
        QStringList t;
        for (const Zeile& z : zeilen(doc))
            t << z.text;
        return t;
    }
    // The lines from the first that begins with `anfang` on (none: an empty list).
    static QStringList ab(const QStringList& zeilen, const QString& anfang)
    {
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].startsWith(anfang))
                return zeilen.mid(i);
        return {};
    }

    std::unique_ptr<kasse::Kassenbuchjahr> jahr;
    int ident = 0;
    mutable QStringList fehler;
};

} // namespace zv::test
