#include "masterdata/kinds/kunden_daten.h"

#include "app/state/customer_number_hook.h"
#include "platform/db/core/sql_name.h"
#include "platform/runtime/runtime_error.h"

namespace zv::kunden
{

QStringList leseFreifelder(db::Database& db, const QString& tabelle)
{
    if (!db.tableExists(tabelle)) {
        throw db::jetError(db::err::TableNotFound, tabelle);
    }
    // The first field of each row in table order; a tenth row is enough to tell that there are too many.
    const std::vector<db::Row> zeilen =
        db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 10").arg(db::quotedName(tabelle)));
    QStringList texte;
    for (const db::Row& zeile : zeilen) {
        if (texte.size() == 9) {
            throw runtime::RuntimeError::standard(runtime::runtime_err::SubscriptOutOfRange);
        }
        texte << zeile.value(0).toString();
    }
    return texte;
}

bool istAusgeblendet(const QString& marke)
{
    return marke.trimmed().toInt() != 0;
}

void uebertrageKundennummer(db::Database& db, const QString& alt, const QString& neu)
{
    meldeKundennummernwechsel(db, alt, neu);
    db.execute(
        QStringLiteral("UPDATE Kontakte_Tabelle SET Datensatz_IdentNr = ? WHERE Datensatz_IdentNr = ?"),
        {neu, alt});
}

void loescheKontakte(db::Database& db, const QString& kundennummer)
{
    db.execute(QStringLiteral("DELETE FROM Kontakte_Tabelle WHERE Datensatz_IdentNr = ?"), {kundennummer});
}

} // namespace zv::kunden
