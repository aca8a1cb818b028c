#include "settings/price_mode.h"

namespace zv
{

void speichereFakturierung(db::Database& db, bool brutto, const QString& waehrung)
{
    const QString art = brutto ? QStringLiteral("Brutto") : QStringLiteral("Netto");
    db::Transaction transaction(db);
    const int changed =
        db.execute(QStringLiteral("UPDATE Währung_Tabelle SET Fakturierung = ?, Homewährung = ? "
                                  "WHERE rowid = (SELECT min(rowid) FROM Währung_Tabelle)"),
                   {art, waehrung.trimmed()});
    if (changed == 0)
        db.execute(QStringLiteral("INSERT INTO Währung_Tabelle (Homewährung, Fakturierung) VALUES (?, ?)"),
                   {waehrung.trimmed(), art});
    transaction.commit();
}

} // namespace zv
