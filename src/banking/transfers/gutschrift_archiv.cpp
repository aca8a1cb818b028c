#include "banking/transfers/gutschrift_archiv.h"

#include "platform/db/database/database.h"
#include "platform/db/core/db_error.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"
#include "schema/schema_tables.h"

#include <algorithm>

namespace zv::gutschrift
{
namespace
{

const db::TableDef& archivDefinition()
{
    static const db::TableDef definition = [] {
        const std::vector<db::TableDef> tabellen = schema::bankTransferTables();
        const auto tabelle = std::find_if(tabellen.begin(), tabellen.end(), [](const db::TableDef& t) {
            return t.name == QLatin1String(Archivtabelle);
        });
        return *tabelle;
    }();
    return definition;
}

const db::FieldDef& feldDefinition(int feld)
{
    return archivDefinition().fields.at(static_cast<std::size_t>(feld));
}

QVariant gespeicherterWert(int feld, const QString& text)
{
    if (text.isEmpty())
        return {};
    if (feldDefinition(feld).type == db::FieldType::Date)
        return QVariant(format::CDate(text));
    return text;
}

int kleinsteFreieNummer(const db::Database& datenbank)
{
    const QVariant frei = datenbank.scalar(QStringLiteral(
        "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Gutschrift_Tabelle WHERE FormNr = 1) THEN 1 "
        "ELSE (SELECT MIN(a.FormNr) + 1 FROM Gutschrift_Tabelle a WHERE a.FormNr >= 1 AND NOT EXISTS "
        "(SELECT 1 FROM Gutschrift_Tabelle b WHERE b.FormNr = a.FormNr + 1)) END"));
    return frei.toInt();
}

} // namespace

std::optional<QString> archivEinwand(const Formularfelder& felder)
{
    for (int feld = 0; feld < Anzahl_Felder; ++feld) {
        const QString& text = felder[std::size_t(feld)];
        const db::FieldDef& definition = feldDefinition(feld);
        if (definition.type == db::FieldType::Date) {
            if (!text.isEmpty() && !format::parseDate(text))
                return QStringLiteral("Im Feld %1 steht kein gültiges Datum: %2").arg(feldname(feld), text);
        } else if (text.size() > definition.size) {
            return QStringLiteral("Der Text im Feld %1 ist zu lang (höchstens %2 Zeichen)")
                .arg(feldname(feld))
                .arg(definition.size);
        }
    }
    return std::nullopt;
}

int insArchiv(db::Database& datenbank, const Formularfelder& felder)
{
    std::unique_ptr<db::Recordset> archiv = datenbank.openTable(QString::fromLatin1(Archivtabelle));
    // Another program may take the number between the look-up and the write: then the next free
    // one is looked up again.
    for (int versuch = 0;; ++versuch) {
        const int nummer = kleinsteFreieNummer(datenbank);
        archiv->AddNew();
        for (int feld = 0; feld < Anzahl_Felder; ++feld)
            archiv->setField(feld, gespeicherterWert(feld, felder[std::size_t(feld)]));
        archiv->setField(Spalte_FormNr, nummer);
        try {
            archiv->Update();
            return nummer;
        } catch (const db::DbError& fehler) {
            archiv->CancelUpdate();
            if (fehler.number() != db::err::DuplicateKey || versuch >= 100)
                throw;
        }
    }
}

std::optional<Formularfelder> ausArchiv(db::Database& datenbank, int formNr)
{
    std::unique_ptr<db::Recordset> archiv = datenbank.openTable(QString::fromLatin1(Archivtabelle));
    archiv->setIndex(QStringLiteral("FormNr_Index"));
    archiv->Seek(QStringLiteral("="), {formNr});
    if (archiv->NoMatch())
        return std::nullopt;
    Formularfelder felder;
    for (int feld = 0; feld < Anzahl_Felder; ++feld) {
        const QVariant wert = archiv->field(feld);
        if (wert.isNull() || !wert.isValid())
            continue;
        felder[std::size_t(feld)] = feldDefinition(feld).type == db::FieldType::Date
                                        ? format::dateText(wert.toDate())
                                        : wert.toString();
    }
    return felder;
}

void ausArchivLoeschen(db::Database& datenbank, const QList<int>& nummern)
{
    db::Transaction transaktion(datenbank);
    for (const int nummer : nummern)
        datenbank.execute(QStringLiteral("DELETE FROM Gutschrift_Tabelle WHERE FormNr = ?"), {nummer});
    transaktion.commit();
}

ui::GridSource archivQuelle()
{
    return {QString::fromLatin1(Archivtabelle), {}, QStringLiteral("[Empfänger],[FormNr]")};
}

const std::array<Archivspalte, 15>& archivSpalten()
{
    static const std::array<Archivspalte, 15> spalten = {{
        {QStringLiteral("Bevendrakte Bannk"), 2500},
        {{}, 1600},
        {{}, 1200},
        {{}, 4000},
        {QStringLiteral("IBAN Empfänger"), 2600},
        {QStringLiteral("BIC Empfänger"), 1600},
        {QStringLiteral("Bannk Empfänger"), 2500},
        {{}, 1000},
        {{}, 1200},
        {QStringLiteral("Verwendungszweck1"), 3000},
        {QStringLiteral("Verwendungszweck2"), 3000},
        {{}, 4000},
        {QStringLiteral("IBAN"), 2600},
        {{}, 0},
        {{}, 0},
    }};
    return spalten;
}

} // namespace zv::gutschrift
