/*
 * Reads from the firm database what a print dialog shows beside its layouts: stored sort orders,
 * stored filters and the text of one record. Sort orders are turned into a display text and a sort
 * text and checked against the table's fields while being read; sortierungPruefen later turns a
 * failed check into a message. An order with an unknown field therefore stays in the list.
 */
#include "masterdata/prints/druckauswahl_listen.h"

#include "masterdata/selection/eigene_sortierungen.h"
#include "masterdata/selection/filter_daten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"

#include <QSet>

namespace zv
{

std::vector<Druckreihenfolge> leseDruckreihenfolgen(db::Database& firma, const MasterDataKind& art,
                                                    bool minusAbsteigend)
{
    // Names are kept and looked up in lower case, so a stored "plz" matches a field "Plz".
    QSet<QString> felder;
    for (const db::FieldDef& feld : firma.tableFields(art.table))
        felder.insert(feld.name.toLower());
    std::vector<Druckreihenfolge> reihenfolgen;
    for (const EigeneSortierung& gespeichert : leseSortierungen(firma, art.sortTable)) {
        Druckreihenfolge r{gespeichert.beschreibung, {}, {}};
        QStringList namen;
        QStringList elemente;
        for (const QString& name : gespeichert.felder) {
            if (name.isEmpty())
                continue;
            namen << name;
            // With minusAbsteigend, "-Plz" is checked as "Plz" and becomes "[Plz] DESC"; without
            // it, the whole "-Plz" has to be a field name.
            const bool absteigend = minusAbsteigend && name.startsWith(QLatin1Char('-'));
            const QString feld = absteigend ? name.mid(1) : name;
            // Only the first unknown name is kept, spelled as stored, for the message to quote.
            if (!felder.contains(feld.toLower()) && r.unbekannt.isEmpty())
                r.unbekannt = name;
            elemente << QLatin1Char('[') + feld +
                            (absteigend ? QStringLiteral("] DESC") : QStringLiteral("]"));
        }
        // Stored names "Name" and "-Plz" with minusAbsteigend give the display "Name/-Plz" and the
        // sort text "[Name],[Plz] DESC".
        r.anzeige = namen.join(QLatin1Char('/'));
        r.sortierung = elemente.join(QLatin1Char(','));
        reihenfolgen.push_back(r);
    }
    return reihenfolgen;
}

std::optional<QString> sortierungPruefen(const Druckreihenfolge& reihenfolge)
{
    if (reihenfolge.unbekannt.isEmpty())
        return std::nullopt;
    // Both texts go into one arg call, so a "%2" inside a description is not replaced in turn.
    return QStringLiteral(
               "Die Sortierung \"%1\" nennt das Feld \"%2\", das es nicht gibt. Bitte die Sortierung "
               "ändern oder eine andere wählen.")
        .arg(reihenfolge.beschreibung, reihenfolge.unbekannt);
}

std::vector<Druckfilter> leseDruckfilter(db::Database& firma, const MasterDataKind& art)
{
    std::vector<Druckfilter> filter;
    for (const GespeicherterFilter& f : leseFilter(firma, art.filterTable))
        filter.push_back({f.beschreibung, f.bedingung});
    return filter;
}

QString adresszeilen(db::Database& firma, const MasterDataKind& art, const QString& schluessel)
{
    if (schluessel.isEmpty())
        return {};
    auto rs = firma.openTable(art.table);
    // Seek searches the index chosen here, so this has to come first.
    rs->setIndex(art.keyIndex);
    rs->Seek(QStringLiteral("="), {schluessel});
    // Without a match there is no record to read, and the caller gets an empty text, as for an
    // empty key.
    if (rs->NoMatch())
        return {};
    const auto text = [&](const char* feld) { return rs->field(QString::fromUtf8(feld)).toString(); };
    if (art.table == QLatin1String("Artikel_Tabelle")) {
        QStringList zeilen;
        // Empty fields keep their line, so an article always yields seven lines.
        for (const char* feld :
             {"Bestellnummer", "Bezeichnung", "Zusatz", "Einheit", "Abmessungen", "Grösse", "Farbe"})
            zeilen << text(feld);
        return zeilen.join(QLatin1Char('\n'));
    }
    // Kinds differ in their name column: Name_Firma is used where the kind has it, otherwise Name.
    const QString name =
        art.positionOf(QStringLiteral("Name_Firma")) >= 0 ? text("Name_Firma") : text("Name");
    return name + QLatin1Char(' ') + text("Vorname") + QLatin1Char('\n') + text("Zusatz") +
           QLatin1Char('\n') + text("Strasse") + QLatin1Char('\n') + text("Land") + QLatin1Char(' ') +
           text("Plz") + QLatin1Char(' ') + text("Ort");
}

} // namespace zv
