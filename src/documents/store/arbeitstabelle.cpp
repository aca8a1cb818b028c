#include "documents/store/arbeitstabelle.h"

#include "documents/store/feldliste.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"
#include "platform/runtime/error_numbers.h"

#include <QRegularExpression>
#include <QStringList>

namespace zv::belege
{

namespace
{

const QString kArbeitstabelle = QStringLiteral("Bestell_Tabelle");

const QStringList& positionsfelder()
{
    static const QStringList felder = {QStringLiteral("Bestellnummer"),
                                       QStringLiteral("Bezeichnung"),
                                       QStringLiteral("Zusatz"),
                                       QStringLiteral("Menge"),
                                       QStringLiteral("Maßeinheit"),
                                       QStringLiteral("Abmessungen"),
                                       QStringLiteral("Grösse"),
                                       QStringLiteral("Farbe"),
                                       QStringLiteral("Freifeld1"),
                                       QStringLiteral("Freifeld2"),
                                       QStringLiteral("Freifeld3"),
                                       QStringLiteral("Einzelpreis"),
                                       QStringLiteral("MwSt_Prozent"),
                                       QStringLiteral("Rabatt_Prozent"),
                                       QStringLiteral("Gesamtpreis_Netto"),
                                       QStringLiteral("Gesamtpreis_Brutto"),
                                       QStringLiteral("Positionsnummer"),
                                       QStringLiteral("Typ"),
                                       QStringLiteral("Artikelgruppe"),
                                       QStringLiteral("Untergruppe")};
    return felder;
}

QVariantList werte(const Position& p)
{
    return {p.Bestellnummer,      p.Bezeichnung,     p.Zusatz,       p.Menge,          p.Masseinheit,
            p.Abmessungen,        p.Groesse,         p.Farbe,        p.Freifeld1,      p.Freifeld2,
            p.Freifeld3,          p.Einzelpreis,     p.MwSt_Prozent, p.Rabatt_Prozent, p.Gesamtpreis_Netto,
            p.Gesamtpreis_Brutto, p.Positionsnummer, p.Typ,          p.Artikelgruppe,  p.Untergruppe};
}

Position ausZeile(const db::Row& zeile)
{
    const auto text = [&](int i) { return zeile.value(i).toString(); };
    Position p;
    p.Bestellnummer = text(0);
    p.Bezeichnung = text(1);
    p.Zusatz = text(2);
    p.Menge = text(3);
    p.Masseinheit = text(4);
    p.Abmessungen = text(5);
    p.Groesse = text(6);
    p.Farbe = text(7);
    p.Freifeld1 = text(8);
    p.Freifeld2 = text(9);
    p.Freifeld3 = text(10);
    p.Einzelpreis = text(11);
    p.MwSt_Prozent = text(12);
    p.Rabatt_Prozent = text(13);
    p.Gesamtpreis_Netto = text(14);
    p.Gesamtpreis_Brutto = text(15);
    p.Positionsnummer = zeile.value(16).toInt();
    p.Typ = text(17);
    p.Artikelgruppe = text(18);
    p.Untergruppe = text(19);
    return p;
}

QString auswahl(const QString& tabelle)
{
    return QStringLiteral("SELECT %1 FROM %2").arg(feldliste(positionsfelder()), db::quotedName(tabelle));
}

bool hatEigeneArbeitstabelle(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND "
                                    "name = ? COLLATE NOCASE"),
                     {kArbeitstabelle})
               .toInt() > 0;
}

// "CREATE TABLE x", "CREATE TRIGGER x", "CREATE INDEX x" of the file's schema as the same object
// of the connection's temporary schema.
QString alsTemporaer(QString sql, const QString& art)
{
    static const QRegularExpression anfang(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?(TABLE|TRIGGER|INDEX)\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = anfang.match(sql);
    if (!treffer.hasMatch())
        throw db::jetError(error_numbers::database::General, sql);
    const QString einleitung = art == QStringLiteral("index")
                                   ? QStringLiteral("CREATE %1INDEX temp.").arg(treffer.captured(1))
                                   : QStringLiteral("CREATE TEMP %1 ").arg(treffer.captured(2));
    return sql.replace(0, treffer.capturedLength(), einleitung);
}

} // namespace

void richteArbeitstabelleEin(db::Database& db)
{
    if (hatEigeneArbeitstabelle(db))
        return;
    const std::vector<db::Row> objekte =
        db.query(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND "
                                "sql IS NOT NULL ORDER BY type = 'table' DESC, rowid"),
                 {kArbeitstabelle});
    if (objekte.empty())
        throw db::jetError(error_numbers::database::TableNotFound, kArbeitstabelle);
    db::Transaction transaktion(db, db::Transaction::Writes::ConnectionTables);
    for (const db::Row& objekt : objekte)
        db.execute(alsTemporaer(objekt.value(1).toString(), objekt.value(0).toString()));
    transaktion.commit();
}

std::vector<Position> liesArbeitstabelle(db::Database& db)
{
    richteArbeitstabelleEin(db);
    std::vector<Position> positionen;
    for (const db::Row& zeile :
         db.query(auswahl(kArbeitstabelle) + QStringLiteral(" ORDER BY \"Positionsnummer\"")))
        positionen.push_back(ausZeile(zeile));
    return positionen;
}

std::optional<Position> arbeitsposition(db::Database& db, int positionsnummer)
{
    richteArbeitstabelleEin(db);
    const std::vector<db::Row> zeilen =
        db.query(auswahl(kArbeitstabelle) + QStringLiteral(" WHERE \"Positionsnummer\" = ? LIMIT 1"),
                 {positionsnummer});
    if (zeilen.empty())
        return std::nullopt;
    return ausZeile(zeilen.front());
}

bool arbeitstabelleHatZeilen(db::Database& db)
{
    richteArbeitstabelleEin(db);
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"Bestell_Tabelle\")")).toInt() != 0;
}

int naechstePositionsnummer(db::Database& db)
{
    richteArbeitstabelleEin(db);
    return db
        .scalar(QStringLiteral("SELECT coalesce(max(\"Positionsnummer\"), 0) + 1 FROM \"Bestell_Tabelle\""))
        .toInt();
}

void leereArbeitstabelle(db::Database& db)
{
    richteArbeitstabelleEin(db);
    db.execute(QStringLiteral("DELETE FROM \"Bestell_Tabelle\""));
}

void fuegeArbeitspositionAn(db::Database& db, const Position& position)
{
    richteArbeitstabelleEin(db);
    db.execute(QStringLiteral("INSERT INTO \"Bestell_Tabelle\" (%1) VALUES (%2)")
                   .arg(feldliste(positionsfelder()), platzhalter(positionsfelder().size())),
               werte(position));
}

void ersetzeArbeitsposition(db::Database& db, const Position& position)
{
    richteArbeitstabelleEin(db);
    QStringList zuweisungen;
    for (const QString& feld : positionsfelder())
        zuweisungen << db::quotedName(feld) + QStringLiteral(" = ?");
    QVariantList parameter = werte(position);
    parameter << position.Positionsnummer;
    const int geaendert =
        db.execute(QStringLiteral("UPDATE \"Bestell_Tabelle\" SET %1 WHERE \"Positionsnummer\" = ?")
                       .arg(zuweisungen.join(", ")),
                   parameter);
    if (geaendert == 0)
        throw db::jetError(error_numbers::database::NoCurrentRecord);
}

bool loescheArbeitsposition(db::Database& db, int positionsnummer)
{
    richteArbeitstabelleEin(db);
    return db.execute(QStringLiteral("DELETE FROM \"Bestell_Tabelle\" WHERE \"Positionsnummer\" = ?"),
                      {positionsnummer}) > 0;
}

void rueckeArbeitspositionenAb(db::Database& db, int ab)
{
    richteArbeitstabelleEin(db);
    db.execute(QStringLiteral("UPDATE \"Bestell_Tabelle\" SET \"Positionsnummer\" = \"Positionsnummer\" + 1 "
                              "WHERE \"Positionsnummer\" >= ?"),
               {ab});
}

QStringList abgelegteFelder(Positionsablage ablage)
{
    return ablage == Positionsablage::Kundenbelege ? positionsfelder() : positionsfelder().mid(0, 18);
}

namespace
{

QString ablagetabelle(Positionsablage ablage)
{
    return ablage == Positionsablage::Kundenbelege ? QStringLiteral("\"Gesamt_Bestell_Tabelle\"")
                                                   : QStringLiteral("\"Lft_Gesamt_Bestell_Tabelle\"");
}

// The copy of one document's stored positions into the work table, in stored order; written once
// per store, as a row change of the overviews runs it every time.
const QString& kopieAusAblage(Positionsablage ablage)
{
    const auto text = [](Positionsablage a) {
        return QStringLiteral("INSERT INTO \"Bestell_Tabelle\" (%1) SELECT %1 FROM %2 "
                              "WHERE \"Rechnungsnummer\" = ? ORDER BY rowid")
            .arg(feldliste(abgelegteFelder(a)), ablagetabelle(a));
    };
    static const QString kunden = text(Positionsablage::Kundenbelege);
    static const QString lieferanten = text(Positionsablage::Lieferantenbestellungen);
    return ablage == Positionsablage::Kundenbelege ? kunden : lieferanten;
}

} // namespace

std::vector<Position> liesGespeichertePositionen(db::Database& db, const QString& rechnungsnummer,
                                                 Positionsablage ablage)
{
    std::vector<Position> positionen;
    for (const db::Row& zeile :
         db.query(QStringLiteral("SELECT %1 FROM %2 WHERE \"Rechnungsnummer\" = ? ORDER BY rowid")
                      .arg(feldliste(abgelegteFelder(ablage)), ablagetabelle(ablage)),
                  {rechnungsnummer}))
        positionen.push_back(ausZeile(zeile));
    return positionen;
}

void ladeGespeichertePositionen(db::Database& db, const QString& rechnungsnummer, Positionsablage ablage)
{
    // Only the connection's work table changes: the file is read, never locked for writing.
    db::Transaction transaktion(db, db::Transaction::Writes::ConnectionTables);
    leereArbeitstabelle(db);
    db.execute(kopieAusAblage(ablage), {rechnungsnummer});
    transaktion.commit();
}

} // namespace zv::belege
