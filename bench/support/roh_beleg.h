#pragma once

#include "roh_seiten.h"

#include <QFontMetricsF>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

// The raw side's drawing of a document on the letterhead layouts ("Rechnung1.lst", "Bestellung1.lst"):
// the texts read by the raw side, the pages drawn with QPdfWriter as those layouts lay them out.
namespace zv::bench
{

// A text column of a raw row, empty for NULL.
inline QString spaltenText(sqlite3_stmt* zeile, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(zeile, i)),
                             sqlite3_column_bytes(zeile, i));
}

// The lines that have a value, joined by line breaks: a line of a label and an empty value is left
// out, as the layouts drop their empty lines.
inline QString nichtLeere(std::initializer_list<std::pair<QString, QString>> zeilen)
{
    QString text;
    for (const auto& [vorne, wert] : zeilen) {
        if (wert.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QChar('\n');
        text += vorne + wert;
    }
    return text;
}

struct RohPosition {
    QString texte[8]; // position, article number, name, quantity, unit, unit price, VAT rate, total
    std::int64_t netto = 0, brutto = 0;
    QString satz; // the VAT rate as stored, the key of its total
};

struct RohBeleg {
    // The firm: its name, sender line, the addition under its name and the three footer blocks.
    QString firma, zusatz, absender, fuss1, fuss2, fuss3;
    QString anschrift, infoBeschriftung, infoWerte, titel, einleitung, folgekopf;
    QString nummernTitel; // the caption of the article number's column
    QString summenzeile;  // the total line's text ("Rechnungsbetrag EUR")
    std::vector<RohPosition> positionen;
    std::vector<QString> folgetexte; // after the table, each under the one before
};

// The firm's texts as the letterhead layouts show them, from the columns F_Firma, F_Strasse, F_Plz,
// F_Ort, F_Postfach, F_Zusatz1, F_Zusatz2, F_Telefon1, F_Telefax, F_EMail, F_Internet, F_Bank1,
// F_IBAN1, F_BIC1 of a raw row (in this order from column 0).
inline void firmaAusZeile(RohBeleg& beleg, sqlite3_stmt* zeile)
{
    QString f[14];
    for (int i = 0; i < 14; ++i)
        f[i] = spaltenText(zeile, i);
    beleg.firma = f[0];
    beleg.absender = f[0] + QStringLiteral(" · ") + f[1] + QStringLiteral(" · ") + f[2] + QChar(' ') + f[3];
    beleg.zusatz = nichtLeere({{{}, f[5]}, {{}, f[6]}});
    beleg.fuss1 =
        nichtLeere({{{}, f[0]}, {{}, f[1]}, {{}, (f[2] + QChar(' ') + f[3]).trimmed()}, {{}, f[4]}});
    beleg.fuss2 = nichtLeere(
        {{QStringLiteral("Tel. "), f[7]}, {QStringLiteral("Fax "), f[8]}, {{}, f[9]}, {{}, f[10]}});
    beleg.fuss3 =
        nichtLeere({{{}, f[11]}, {QStringLiteral("IBAN "), f[12]}, {QStringLiteral("BIC "), f[13]}});
}

// The firm's columns `firmaAusZeile` takes.
inline constexpr const char* FirmenSpalten =
    "F_Firma, F_Strasse, F_Plz, F_Ort, F_Postfach, F_Zusatz1, F_Zusatz2, F_Telefon1, F_Telefax, F_EMail, "
    "F_Internet, F_Bank1, F_IBAN1, F_BIC1";

// The firm's row read into `beleg` (the benchmark stops without one).
inline void liesFirma(sqlite3* db, RohBeleg& beleg)
{
    sqlite3_stmt* firma = nullptr;
    const std::string sql =
        std::string("SELECT ") + FirmenSpalten + " FROM Firmendaten_Tabelle ORDER BY rowid LIMIT 1";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &firma, nullptr) != SQLITE_OK ||
        sqlite3_step(firma) != SQLITE_ROW) {
        std::fprintf(stderr, "no firm data: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    firmaAusZeile(beleg, firma);
    sqlite3_finalize(firma);
}

// The texts of the one row of a document's head that `sql` reads with the document's number bound
// (the benchmark stops without it).
inline std::vector<QString> liesKopf(sqlite3* db, const char* sql, const char* nummer)
{
    sqlite3_stmt* kopf = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &kopf, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_bind_text(kopf, 1, nummer, -1, SQLITE_STATIC);
    if (sqlite3_step(kopf) != SQLITE_ROW) {
        std::fprintf(stderr, "no document %s\n", nummer);
        std::exit(1);
    }
    std::vector<QString> texte;
    for (int i = 0; i < sqlite3_column_count(kopf); ++i)
        texte.push_back(spaltenText(kopf, i));
    sqlite3_finalize(kopf);
    return texte;
}

// The position columns `positionAusZeile` takes, in the work table's order of the positions.
inline constexpr const char* PositionenSql =
    "SELECT Bestellnummer, Bezeichnung, Zusatz, Menge, Maßeinheit, Einzelpreis, MwSt_Prozent, "
    "Gesamtpreis_Netto, "
    "Gesamtpreis_Brutto FROM Bestell_Tabelle ORDER BY Positionsnummer, rowid";

// The position of a row of `PositionenSql` as the layouts show it, the `nr`th of the document: its
// article number `artikel`, the name with the addition under it, the unit price formatted, the
// total as stored or, with `summeFormatiert`, formatted.
inline RohPosition positionAusZeile(sqlite3_stmt* zeile, std::size_t nr, const QString& artikel,
                                    bool summeFormatiert)
{
    RohPosition p;
    const auto cent = [&](int i) {
        return centVon(reinterpret_cast<const char*>(sqlite3_column_text(zeile, i)));
    };
    p.texte[0] = QString::number(nr);
    p.texte[1] = artikel;
    const QString bezeichnung = spaltenText(zeile, 1), zusatz = spaltenText(zeile, 2);
    p.texte[2] = zusatz.isEmpty()        ? bezeichnung
                 : bezeichnung.isEmpty() ? zusatz
                                         : bezeichnung + QChar('\n') + zusatz;
    p.texte[3] = spaltenText(zeile, 3);
    p.texte[4] = spaltenText(zeile, 4);
    p.texte[5] = betragText(cent(5));
    p.texte[6] = p.satz = spaltenText(zeile, 6);
    p.netto = cent(7);
    p.brutto = cent(8);
    p.texte[7] = summeFormatiert ? betragText(p.netto) : spaltenText(zeile, 7);
    return p;
}

// The pages: the firm's name on every page, the head line on the first and the short head and its line
// on the others; the sender line, address and information block, title and introduction on the first
// page; on every page the table's caption in its box over a line, the carry-over lines, eight texts a
// position (27 positions on the first page, 44 on the others), the page number and the firm's
// footer; after the last position a line, the net total, the VAT of each rate, the total and the
// texts that follow the table, each as high as its lines and 4 mm under the one before.
inline void zeichneBeleg(const QString& datei, const RohBeleg& beleg)
{
    const QColor grau(0x40, 0x40, 0x40), blau(0x1f, 0x4e, 0x79);
    const QFont firmenname = schrift(16, true), folgekopf = schrift(9, true), absender = schrift(6.5),
                anschrift = schrift(10), info = schrift(8.5), infoFett = schrift(8.5, true),
                titel = schrift(14, true), text = schrift(9.5), kopf = schrift(8.5, true), zeile = schrift(9),
                zeileFett = schrift(9, true), seitenzahl = schrift(8), fuss = schrift(7);
    const double spalten[][2] = {{21, 8},   {31, 20},  {53, 55}, {110, 14},
                                 {126, 12}, {140, 19}, {161, 9}, {172, 22}};
    const bool rechts[] = {true, false, false, true, false, true, true, true};
    const QString titel8[] = {QStringLiteral("Pos."),        beleg.nummernTitel,
                              QStringLiteral("Bezeichnung"), QStringLiteral("Menge"),
                              QStringLiteral("Einheit"),     QStringLiteral("Einzelpreis"),
                              QStringLiteral("USt %"),       QStringLiteral("Gesamt")};
    constexpr std::size_t ersteSeite = 27, folgende = 44;
    const std::size_t n = beleg.positionen.size();
    const int seiten = n <= ersteSeite ? 1 : 1 + int((n - ersteSeite + folgende - 1) / folgende);

    RohSeiten pdf(datei);
    std::int64_t netto = 0, brutto = 0;
    std::map<QString, std::pair<std::int64_t, std::int64_t>> jeSatz; // net and VAT of each rate
    const auto zweiTexte = [&](double y, const QFont& font, const QString& erster, const QString& zweiter) {
        pdf.text(font, 21, y, 149, 4.2, Rechts, erster);
        pdf.text(font, 172, y, 22, 4.2, Rechts, zweiter);
    };
    std::size_t von = 0;
    for (int seite = 1; seite <= seiten; ++seite) {
        if (seite > 1)
            pdf.neueSeite();
        pdf.text(firmenname, 110, 12, 85, 9, Rechts, beleg.firma);
        double y = 24;
        if (seite == 1) {
            if (!beleg.zusatz.isEmpty())
                pdf.text(schrift(9), 110, 21, 85, 10, Rechts, beleg.zusatz, grau);
            pdf.linie(20, 33, 195, 33, 0.6, blau);
            pdf.text(absender, 25, 47, 85, 4, Links, beleg.absender, grau);
            pdf.text(anschrift, 25, 55, 85, 35, Links, beleg.anschrift);
            pdf.text(info, 125, 52, 34, 40, Links, beleg.infoBeschriftung, grau);
            pdf.text(infoFett, 159, 52, 36, 40, Links, beleg.infoWerte);
            pdf.text(titel, 20, 98, 175, 8, Links, beleg.titel);
            pdf.text(text, 20, 107, 175, 5, Links, beleg.einleitung);
            y = 114;
        } else {
            pdf.text(folgekopf, 20, 12, 85, 6, Links, beleg.folgekopf);
            pdf.linie(20, 19, 195, 19, 0.3, QColor(0x60, 0x60, 0x60));
        }
        pdf.text(seitenzahl, 125, 266, 70, 4, Rechts,
                 QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten), grau);
        pdf.linie(20, 271, 195, 271, 0.3, blau);
        pdf.text(fuss, 20, 273, 55, 16, Links, beleg.fuss1, grau);
        if (!beleg.fuss2.isEmpty())
            pdf.text(fuss, 77, 273, 55, 16, Links, beleg.fuss2, grau);
        if (!beleg.fuss3.isEmpty())
            pdf.text(fuss, 134, 273, 61, 16, Links, beleg.fuss3, grau);
        pdf.flaeche(20, y, 175, 6.5, QColor(0xdc, 0xe6, 0xf0));
        for (int s = 0; s < 8; ++s)
            pdf.text(kopf, spalten[s][0], y + 0.4, spalten[s][1], 5.7, rechts[s] ? Rechts : Links, titel8[s]);
        y += 6.5;
        pdf.linie(20, y, 195, y, 0.2);
        if (seite > 1) {
            zweiTexte(y + 0.4, zeileFett, QStringLiteral("Übertrag netto"), betragText(netto));
            y += 5;
        }
        const std::size_t bis = std::min(n, von + (seite == 1 ? ersteSeite : folgende));
        for (std::size_t i = von; i < bis; ++i, y += 5) {
            const RohPosition& p = beleg.positionen[i];
            for (int s = 0; s < 8; ++s)
                pdf.text(zeile, spalten[s][0], y + 0.4, spalten[s][1], 4.2, rechts[s] ? Rechts : Links,
                         p.texte[s]);
            netto += p.netto;
            jeSatz[p.satz].first += p.netto;
        }
        von = bis;
        if (seite < seiten) {
            zweiTexte(y + 0.4, zeileFett, QStringLiteral("Zwischensumme netto"), betragText(netto));
            continue;
        }
        pdf.linie(20, y, 195, y, 0.2);
        zweiTexte(y + 0.4, zeileFett, QStringLiteral("Summe netto"), betragText(netto));
        y += 5;
        // The VAT of a rate is its rate of the rate's net sum, rounded once (half away from zero);
        // the gross total the net total and those.
        brutto = netto;
        for (auto& [satz, betraege] : jeSatz) {
            const std::int64_t prozent = centVon(satz.toUtf8().constData());
            const std::int64_t zaehler = betraege.first * prozent;
            betraege.second = (zaehler < 0 ? -1 : 1) * ((zaehler < 0 ? -zaehler : zaehler) + 5000) / 10000;
            brutto += betraege.second;
        }
        for (const auto& [satz, betraege] : jeSatz) {
            const std::int64_t prozent = centVon(satz.toUtf8().constData());
            const QString gruppe = prozent % 100 == 0 ? QString::number(prozent / 100) : betragText(prozent);
            if (prozent == 0)
                zweiTexte(y + 0.4, zeile, QStringLiteral("steuerfrei ") + betragText(betraege.first),
                          QStringLiteral("0,00"));
            else
                zweiTexte(y + 0.4, zeile,
                          QStringLiteral("zzgl. %1 % USt auf %2").arg(gruppe, betragText(betraege.first)),
                          betragText(betraege.second));
            y += 5;
        }
        zweiTexte(y + 0.4, zeileFett, beleg.summenzeile, betragText(brutto));
        y += 5;
        const QFontMetricsF masse(text, &pdf.pdf());
        for (const QString& folge : beleg.folgetexte) {
            y += 4;
            const double hoehe = std::max(
                5.0, masse.boundingRect(QRectF(0, 0, 175 * RohSeiten::ProMm, 1e6), Links, folge).height() /
                         RohSeiten::ProMm);
            pdf.text(text, 20, y, 175, hoehe, Links, folge);
            y += hoehe;
        }
    }
}

} // namespace zv::bench
