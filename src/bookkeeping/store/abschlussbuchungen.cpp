#include "bookkeeping/store/abschlussbuchungen.h"

#include "bookkeeping/store/afa_jahr.h"
#include "bookkeeping/store/buchungsablage.h"
#include "bookkeeping/store/konto_richtung.h"
#include "platform/db/database/money_total.h"
#include "platform/db/statement/sqlite_statement.h"
#include "platform/format/date_text.h"
#include "platform/format/numeric_text.h"
#include "settings/firm_data.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>
#include <string>

namespace zv::kasse
{

using format::Decimal;

namespace
{

struct Variante {
    const char* frage;
    int zielfeld; // position in Firmendaten_Tabelle
    const char* nichtGesetzt;
    const char* nichtGefunden;
    const char* prozentfeld;
    const char* schluss;
    const char* name; // in the question before a second run
};

const Variante& varianteVon(Abschlussart art)
{
    static const Variante privat{"Privatanteile buchen ?",
                                 Firmendaten_Afa_Privat,
                                 "Zuerst Konto für Privatanteile bei Firmendaten auswählen",
                                 "AfA-Konto für Privatanteile nicht gefunden",
                                 "Privatanteil",
                                 "Privatanteil",
                                 "Privatanteile"};
    static const Variante nichtAbziehbar{"Nichtabziehbare Kosten buchen ?",
                                         Firmendaten_Afa_NichtAb,
                                         "Zuerst Konto für nichtabziehbare Kosten bei Firmendaten auswählen",
                                         "AfA-Konto für nichtabziehbare Kosten nicht gefunden",
                                         "NichtAbziehbar",
                                         "n. abz.",
                                         "nichtabziehbare Kosten"};
    return art == Abschlussart::Privatanteile ? privat : nichtAbziehbar;
}

// A booking of 31 December of the year, entered on `heute`.
Buchung jahresende(int kassenjahr, const QDate& heute)
{
    Buchung b;
    b.Belegdatum = QStringLiteral("31.12.%1").arg(kassenjahr);
    b.Sort_Datum1 = kassenjahr * 10000 + 1231;
    b.Sort_Datum2 = format::ToSortNumber(heute);
    return b;
}

// An account that may take a share, with the year's totals of its bookings.
struct Anteilskonto {
    std::int32_t nummer = 0;
    std::string name; // in UTF-8, as stored: made a text only for an account that takes a share
    QString art;      // "E", "A" or empty: only an income or expense account has a direction
    QVariant prozent;
    Decimal netto;
    Decimal steuer;
};

// A cell of an account's row as text, as the row's value would give it.
QString alsText(const db::detail::CellView& zelle)
{
    return db::detail::cellValue(zelle, std::nullopt).toString();
}

// The row of "SELECT Kontonummer, Bezeichnung, EA_Konto, <percentage> ...", each cell as its value
// in a row would give it.
Anteilskonto kontoAusZeile(sqlite3_stmt* zeile)
{
    static const QString einnahme = QStringLiteral("E");
    static const QString ausgabe = QStringLiteral("A");
    Anteilskonto konto;
    const db::detail::CellView nummer = db::detail::columnCell(zeile, 0);
    konto.nummer =
        nummer.storage == SQLITE_INTEGER && nummer.integer >= INT32_MIN && nummer.integer <= INT32_MAX
            ? std::int32_t(nummer.integer)
            : db::detail::cellValue(nummer, std::nullopt).toInt();
    const db::detail::CellView name = db::detail::columnCell(zeile, 1);
    if (name.storage == SQLITE_TEXT || name.storage == SQLITE_BLOB)
        konto.name.assign(name.bytes, std::size_t(name.size));
    else
        konto.name = alsText(name).toStdString();
    // A text or blob of the one byte "E" or "A" reads as that letter; every other cell is no
    // income or expense account.
    const db::detail::CellView art = db::detail::columnCell(zeile, 2);
    if ((art.storage == SQLITE_TEXT || art.storage == SQLITE_BLOB) && art.size == 1)
        konto.art = art.bytes[0] == 'E' ? einnahme : art.bytes[0] == 'A' ? ausgabe : QString();
    konto.prozent = db::detail::cellValue(db::detail::columnCell(zeile, 3), std::nullopt);
    return konto;
}

Decimal anteil(const Decimal& summe, const Decimal& prozent)
{
    if (prozent >= Decimal(100))
        return summe;
    return (summe * prozent / Decimal(100)).rounded(2);
}

} // namespace

QString anteilsText(Abschlussart art, const QString& kontoname, double prozent)
{
    return (kontoname + QLatin1Char(' ') + format::CStr(prozent) + QStringLiteral("% ") +
            QString::fromUtf8(varianteVon(art).schluss))
        .left(30);
}

Abschlussplan abschreibungsBuchungen(const db::Database& firma, int kassenjahr, int ort, const QDate& heute)
{
    std::vector<Buchung> buchungen;
    const Buchung vorlage = jahresende(kassenjahr, heute);
    const auto anlagen = firma.query(QStringLiteral("SELECT Bezeichnung, Afa_Konto, %1 FROM Anlagen_Tabelle "
                                                    "ORDER BY Bezeichnung")
                                         .arg(anlagen::GespeicherterPlan::spalten()));
    for (const db::Row& anlage : anlagen) {
        if (anlage.value(1).isNull())
            continue;
        const std::optional<anlagen::AfaImJahr> jahr =
            anlagen::afaImJahr(anlagen::GespeicherterPlan::ausZeile(anlage, 2), kassenjahr);
        if (!jahr || jahr->betrag <= Decimal())
            continue;
        Buchung b = vorlage;
        b.Afa_Konto = anlage.value(1).toInt();
        b.Buchungstext = anlage.value(0).toString();
        b.Steuersatz = 0;
        b.Betrag = jahr->betrag;
        b.Kasse_Bank = ort;
        b.Ein_Aus = QStringLiteral("A");
        buchungen.push_back(b);
    }
    return buchungen;
}

Abschlussplan anteilsBuchungen(Abschlussart art, const db::Database& jahr, const db::Database& firma,
                               int kassenjahr, int ort, const QDate& heute)
{
    const Variante& v = varianteVon(art);
    const auto firmendaten = firma.query(QStringLiteral("SELECT * FROM Firmendaten_Tabelle"));
    if (firmendaten.empty() || firmendaten.front().value(v.zielfeld).isNull())
        return QString::fromUtf8(v.nichtGesetzt);
    const std::int32_t ziel = firmendaten.front().value(v.zielfeld).toInt();

    if (firma.scalar(QStringLiteral("SELECT COUNT(*) FROM Konten_Tabelle")).toInt() == 0)
        return QStringLiteral("Noch keine Sachkonten eingegeben");
    if (jahr.scalar(QStringLiteral("SELECT COUNT(*) FROM EinAus_Tabelle")).toInt() == 0)
        return QStringLiteral("Noch kein Datensatz eingegeben");
    if (firma.scalar(QStringLiteral("SELECT COUNT(*) FROM Konten_Tabelle WHERE Kontonummer = ?"), {ziel})
            .toInt() == 0)
        return QString::fromUtf8(v.nichtGefunden);

    // Only the accounts with a percentage take a share. Their cells are read straight from the
    // statement: of the many accounts with a percentage only those with bookings make a text.
    std::vector<Anteilskonto> konten;
    QHash<std::int32_t, std::size_t> kontoNach;
    firma.forEachRow(QStringLiteral("SELECT Kontonummer, Bezeichnung, EA_Konto, %1 FROM Konten_Tabelle "
                                    "WHERE %1 > 0 ORDER BY Kontonummer")
                         .arg(QString::fromLatin1(v.prozentfeld)),
                     {}, [&](sqlite3_stmt* k) {
                         Anteilskonto konto = kontoAusZeile(k);
                         kontoNach.insert(konto.nummer, konten.size());
                         konten.push_back(std::move(konto));
                     });

    // The year's totals: one pass over the bookings, summed exactly, without holding them.
    const db::AmountCells betrag;
    jahr.forEachRow(QStringLiteral("SELECT Afa_Konto, Betrag, Mwst, Ein_Aus FROM EinAus_Tabelle "
                                   "WHERE Afa_Konto IS NOT NULL AND Afa_Konto <> '' "
                                   "AND Betrag IS NOT NULL AND Betrag <> ''"),
                    {}, [&](sqlite3_stmt* b) {
                        const auto gefunden = kontoNach.constFind(sqlite3_column_int(b, 0));
                        if (gefunden == kontoNach.constEnd())
                            return;
                        Anteilskonto& konto = konten[*gefunden];
                        const Decimal brutto = betrag.at(b, 1);
                        const Decimal steuer = betrag.at(b, 2);
                        // "E" and "A" are the same bytes in UTF-8 and Latin-1: the cell's bytes
                        // compare as they stand.
                        const QLatin1StringView einAus(
                            reinterpret_cast<const char*>(sqlite3_column_text(b, 3)),
                            sqlite3_column_bytes(b, 3));
                        konto.netto += betragImKonto(konto.art, einAus, brutto - steuer);
                        konto.steuer += betragImKonto(konto.art, einAus, steuer);
                    });

    std::vector<Buchung> buchungen;
    for (const Anteilskonto& konto : konten) {
        if (konto.prozent.isNull() || konto.netto <= Decimal())
            continue;
        const double p = konto.prozent.toDouble();
        if (!(p > 0))
            continue;
        const Decimal prozent = Decimal::fromDouble(p);
        Buchung netto = jahresende(kassenjahr, heute);
        netto.Afa_Konto = ziel;
        netto.Buchungstext =
            anteilsText(art, QString::fromUtf8(konto.name.data(), qsizetype(konto.name.size())), p);
        netto.Steuersatz = 0;
        netto.Betrag = anteil(konto.netto, prozent);
        netto.Kasse_Bank = ort;
        netto.Ein_Aus = konto.art == QLatin1String("E") ? QStringLiteral("A") : QStringLiteral("E");
        Buchung steuer = netto;
        steuer.Steuersatz = 1;
        steuer.Betrag = anteil(konto.steuer, prozent);
        steuer.Mwst = steuer.Betrag;
        steuer.Kasse_Bank = 6;
        buchungen.push_back(netto);
        buchungen.push_back(steuer);
    }
    return buchungen;
}

bool schonGebucht(const db::Database& jahr, const std::vector<Buchung>& buchungen)
{
    if (buchungen.empty())
        return false;
    QSet<QString> vorhanden;
    // The bookings of that day through the index of the sort date (a stored booking's sort date is
    // its voucher date), not a pass over the whole year.
    for (const db::Row& b : jahr.query(QStringLiteral("SELECT Afa_Konto, Buchungstext FROM EinAus_Tabelle "
                                                      "WHERE Sort_Datum1 = ? AND Belegdatum = ?"),
                                       {buchungen.front().Sort_Datum1, buchungen.front().Belegdatum}))
        vorhanden.insert(b.value(0).toString() + QLatin1Char('|') + b.value(1).toString());
    for (const Buchung& b : buchungen) {
        if (vorhanden.contains(QString::number(b.Afa_Konto.value_or(0)) + QLatin1Char('|') + b.Buchungstext))
            return true;
    }
    return false;
}

std::vector<std::int32_t> schreibeAbschluss(db::Database& jahr, const std::vector<Buchung>& buchungen)
{
    std::vector<std::int32_t> nummern;
    db::Transaction transaktion(jahr);
    // The transaction holds the year's write lock: the next free number is the one after the last
    // booking written, read once.
    Buchungsablage ablage(jahr);
    std::int32_t naechste = ablage.naechsteIdentNr();
    for (const Buchung& b : buchungen) {
        nummern.push_back(ablage.fuegeEin(b, naechste));
        naechste = nummern.back() + 1;
    }
    transaktion.commit();
    return nummern;
}

Abschlussergebnis Abschlussbuchungen(Abschlussart art, db::Database& jahr, db::Database& firma,
                                     int kassenjahr, const QDate& heute, const Abschlussdialog& dialog)
{
    const bool abschreibung = art == Abschlussart::Abschreibungen;
    if (abschreibung && firma.scalar(QStringLiteral("SELECT COUNT(*) FROM Anlagen_Tabelle")).toInt() == 0) {
        dialog.melde(QStringLiteral("Noch keine Anlagen eingegeben"));
        return {};
    }
    if (!dialog.frage(abschreibung ? QStringLiteral("Absetzung für Abnutzung buchen ?")
                                   : QString::fromUtf8(varianteVon(art).frage),
                      false))
        return {};
    const std::optional<int> ort = dialog.ortWaehlen();
    if (!ort)
        return {};
    const Abschlussplan plan = abschreibung ? abschreibungsBuchungen(firma, kassenjahr, *ort, heute)
                                            : anteilsBuchungen(art, jahr, firma, kassenjahr, *ort, heute);
    if (const auto* meldung = std::get_if<QString>(&plan)) {
        dialog.melde(*meldung);
        return {};
    }
    const auto& buchungen = std::get<std::vector<Buchung>>(plan);
    if (schonGebucht(jahr, buchungen)) {
        const QString name =
            abschreibung ? QStringLiteral("Abschreibungen") : QString::fromUtf8(varianteVon(art).name);
        if (!dialog.frage(QStringLiteral("Für %1 sind %2 schon gebucht (31.12., gleiche Konten und Texte). "
                                         "Noch einmal buchen ?")
                              .arg(kassenjahr)
                              .arg(name),
                          true))
            return {};
    }
    return {.gebucht = true, .identNummern = schreibeAbschluss(jahr, buchungen)};
}

} // namespace zv::kasse
