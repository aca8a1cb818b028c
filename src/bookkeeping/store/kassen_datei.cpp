#include "bookkeeping/store/kassen_datei.h"

#include "app/state/path_helpers.h"
#include "bookkeeping/store/buchungsablage.h"
#include "bookkeeping/store/gespeicherte_salden.h"
#include "platform/db/core/column_rules.h"
#include "platform/db/core/schema_names.h"
#include "platform/db/core/sql_name.h"
#include "schema/field_descriptors.h"
#include "schema/file_under_construction.h"

#include <optional>

namespace zv::kasse
{

using db::FieldDef;
using db::FieldType;

QString kassenDateiPfad(const QString& firmenPfad, int jahr)
{
    return Get_Pfad(firmenPfad) + Ohne_Endung(Get_Dateiname(firmenPfad)) + QLatin1Char('_') +
           QString::number(jahr) + QStringLiteral("eur.mdb");
}

std::vector<db::TableDef> kassenTabellen()
{
    db::TableDef buchungen{QStringLiteral("EinAus_Tabelle"), {}, {}};
    for (const FeldDef& feld : Felder_Kasse())
        buchungen.fields.push_back({feld.Feldname, static_cast<FieldType>(feld.Typ), feld.Groesse});
    for (const char* name : {"Sort_Datum1", "Sort_Datum2", "Ident_Nr"})
        buchungen.fields.push_back({QLatin1String(name), FieldType::Long, 0});
    buchungen.indexes = {
        {QStringLiteral("Belegdatum_Index"), QStringLiteral("Sort_Datum1"), false},
        {QStringLiteral("Buchungsdatum_Index"), QStringLiteral("Sort_Datum2"), false},
        {QStringLiteral("IdentNr_Index"), QStringLiteral("Ident_Nr"), true},
    };
    const db::TableDef version{QStringLiteral("Version_Tabelle"),
                               {
                                   {QStringLiteral("Version"), FieldType::Integer, 0},
                                   {QStringLiteral("Beschreibung"), FieldType::Text, 50},
                                   {QStringLiteral("Sum_Einnahmen"), FieldType::Double, 0},
                                   {QStringLiteral("Sum_Ausgaben"), FieldType::Double, 0},
                                   {QStringLiteral("Sum_Gesamt"), FieldType::Double, 0},
                               },
                               {}};
    return {buchungen, version};
}

const std::vector<db::IndexDef>& eigeneIndexe()
{
    static const std::vector<db::IndexDef> indexe = {
        // a period of one place without a pass over the year
        {QStringLiteral("Zeitraum_Index"), QStringLiteral("Sort_Datum1;Kasse_Bank"), false},
        // the bookings of one account in date order
        {QStringLiteral("Konto_Index"), QStringLiteral("Afa_Konto;Sort_Datum1"), false},
        // the cash book's order: the window reads the bookings around the one shown, not the year
        {QStringLiteral("Buchungsfolge_Index"), QStringLiteral("Sort_Datum1;Sort_Datum2;Ident_Nr"), false},
        // the movement list's first order: date, then voucher number
        {QStringLiteral("Bewegungsfolge_Index"), QStringLiteral("Sort_Datum1;Belegnummer;Ident_Nr"), false},
        // the movement list of one place in that order, counted without a pass over the other places
        {QStringLiteral("Platzfolge_Index"), QStringLiteral("Kasse_Bank;Sort_Datum1;Belegnummer;Ident_Nr"),
         false},
        // the bookings whose text starts alike: those the takeover of one invoice wrote
        {QStringLiteral("Buchungstext_Index"), QStringLiteral("Buchungstext"), false},
    };
    return indexe;
}

namespace
{

// The tables, their indexes and the one Version_Tabelle row, as one unit.
void baueTabellen(db::Database& neu, const std::function<void(detail::Bauschritt)>& reached)
{
    db::Transaction transaction(neu);
    for (const db::TableDef& tabelle : kassenTabellen())
        neu.createTable(tabelle);
    for (const db::IndexDef& index : eigeneIndexe())
        neu.createIndex(QStringLiteral("EinAus_Tabelle"), index, true);
    legeSaldenAn(neu, {});
    richteRechnungsvermerkeEin(neu);
    if (reached)
        reached(detail::Bauschritt::TabellenAngelegt);
    neu.execute(QStringLiteral("INSERT INTO Version_Tabelle (Version) VALUES (240)"));
    transaction.commit();
}

} // namespace

namespace detail
{

db::Database Neue_Konto_Datenbank(const QString& pfad, const std::function<void(Bauschritt)>& reached)
{
    std::optional<schema::FileUnderConstruction> datei;
    std::optional<db::Database> neu;
    try {
        datei.emplace(pfad);
        neu = db::Database::create(datei->buildingPath());
    } catch (const db::DbError& fehler) {
        throw Erstellungsfehler(fehler.number(), QStringLiteral("Konnte Datenbank nicht erstellen"));
    }
    try {
        baueTabellen(*neu, reached);
        neu.reset();
        if (reached)
            reached(Bauschritt::Fertig);
        datei->putInPlace();
        return db::Database::open(pfad);
    } catch (const db::DbError& fehler) {
        throw Erstellungsfehler(
            fehler.number(), QStringLiteral("Fehler während der Datenbank-Erstellung\r\n") + fehler.text());
    }
}

} // namespace detail

db::Database Neue_Konto_Datenbank(const QString& pfad)
{
    return detail::Neue_Konto_Datenbank(pfad, {});
}

void Check_Feldnamen(db::Database& firmenDB)
{
    const QString tabelle = QStringLiteral("Konten_Tabelle");
    // A firm of this version has the sums: one look at the table's columns for the first of them.
    if (firmenDB
            .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pragma_table_info(?) WHERE name = ?)"),
                    {tabelle, QStringLiteral("Summe_Einnahmen_Vorjahr")})
            .toBool())
        return;
    (void)firmenDB.tableFields(tabelle); // a missing table is refused (3265) before anything is written
    db::Transaction transaction(firmenDB);
    for (const char* name : {"Summe_Einnahmen_Vorjahr", "Summe_Ausgaben_Vorjahr", "Summe_MwstEin_Vorjahr",
                             "Summe_MwstAus_Vorjahr"}) {
        const FieldDef feld{QLatin1String(name), FieldType::Double, 0};
        const QString spalte = db::quotedName(feld.name);
        firmenDB.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3%4")
                             .arg(db::quotedName(tabelle), spalte, db::detail::declaredType(feld),
                                  db::detail::columnConstraints(feld, spalte)));
    }
    transaction.commit();
}

} // namespace zv::kasse
