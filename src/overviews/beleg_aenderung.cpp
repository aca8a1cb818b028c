#include "overviews/beleg_aenderung.h"

#include "documents/lager.h"

namespace zv::ueberblick
{

void loescheBeleg(db::Database& db, const QString& nummer)
{
    db::Transaction transaktion(db);
    for (const db::Row& position :
         db.query(QStringLiteral("SELECT \"Bestellnummer\", \"Menge\" FROM "
                                 "\"Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" "
                                 "= ? ORDER BY rowid"),
                  {nummer}))
        belege::bucheLager(db, position.value(0).toString(),
                           belege::lagermenge(position.value(1).toString()));
    db.execute(QStringLiteral("DELETE FROM \"Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ?"),
               {nummer});
    db.execute(QStringLiteral("DELETE FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ?"), {nummer});
    transaktion.commit();
}

void schliesseSammelrechnung(db::Database& db, const QString& nummer)
{
    db.execute(QStringLiteral(
                   "UPDATE \"Rechnung_Tabelle\" SET \"Sammelrechnung\" = 0 WHERE \"Rechnungsnummer\" = ?"),
               {nummer});
}

int zeileNachEntfernen(int entfernt, int verbleibend)
{
    if (verbleibend <= 0)
        return 0;
    return entfernt <= verbleibend ? entfernt : 1;
}

} // namespace zv::ueberblick
