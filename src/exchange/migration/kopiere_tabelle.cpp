#include "exchange/migration/kopiere_tabelle.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"
#include "platform/foreign/foreign_table.h"

#include <algorithm>

namespace zv::exchange
{

namespace
{

// How many rows are copied between two calls of `zwischendurch`.
constexpr long kZeilenJeZwischenschritt = 2000;

} // namespace

Zieltabelle::Zieltabelle(db::Database& firmenDB, const QString& tabelle)
    : firmenDB_(firmenDB), tabelle_(tabelle)
{
    QStringList spalten;
    QStringList platzhalter;
    for (const db::FieldDef& feld : firmenDB.tableFields(tabelle)) {
        felder_ << feld.name;
        spalten << db::quotedName(feld.name);
        platzhalter << QStringLiteral("?");
    }
    einfuegen_ =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::quotedName(tabelle), spalten.join(QLatin1Char(',')), platzhalter.join(QLatin1Char(',')));
}

int Zieltabelle::position(const QString& feld) const
{
    for (int k = 0; k < felder_.size(); ++k) {
        if (felder_.at(k).compare(feld, Qt::CaseInsensitive) == 0)
            return k;
    }
    throw db::jetError(db::err::ItemNotFound, feld);
}

QVariantList Zieltabelle::leereZeile() const
{
    QVariantList zeile;
    zeile.resize(felder_.size());
    return zeile;
}

void Zieltabelle::fuegeAn(const QVariantList& zeile)
{
    firmenDB_.execute(einfuegen_, zeile);
}

void kopiereTabelle(const foreign::ForeignSource& importDB, db::Database& firmenDB, const QString& tabelle,
                    Leerung leerung, const std::function<Zeilenfueller(const Zieltabelle&)>& fuellerFuer,
                    const std::function<void()>& zwischendurch)
{
    const QString leeren = QStringLiteral("DELETE FROM ") + db::quotedName(tabelle);
    if (leerung == Leerung::ZuerstGeleert)
        firmenDB.execute(leeren);
    const std::unique_ptr<foreign::ForeignTable> quelle = importDB.openTable(tabelle);
    if (quelle->rowCount() <= 0)
        return;
    if (leerung == Leerung::GeleertWennQuelleZeilenHat)
        firmenDB.execute(leeren);
    Zieltabelle ziel(firmenDB, tabelle);
    const Zeilenfueller fuelle = fuellerFuer(ziel);
    long kopiert = 0;
    QVariantList zeile = ziel.leereZeile(); // one list for every row: no allocation per row
    while (quelle->next()) {
        std::fill(zeile.begin(), zeile.end(), QVariant());
        fuelle(*quelle, zeile);
        ziel.fuegeAn(zeile);
        if (zwischendurch && ++kopiert % kZeilenJeZwischenschritt == 0)
            zwischendurch();
    }
}

void uebernimmNachPosition(const foreign::ForeignTable& quelle, QVariantList& zeile, int von, int bis,
                           int versatz)
{
    const int ende = bis < 0 ? static_cast<int>(quelle.fields().size()) : bis;
    for (int i = von; i < ende; ++i) {
        QVariant wert = quelle.value(i);
        if (wert.isNull())
            continue;
        const int ziel = i + versatz;
        if (ziel >= zeile.size())
            throw db::jetError(db::err::ItemNotFound, QString::number(ziel));
        zeile[ziel] = std::move(wert);
    }
}

void Kopiere_Tabelle(const foreign::ForeignSource& importDB, db::Database& firmenDB, const QString& tabelle,
                     Leerung leerung, const std::function<void()>& zwischendurch,
                     const std::function<void(QVariantList&)>& nachher)
{
    kopiereTabelle(
        importDB, firmenDB, tabelle, leerung,
        [&nachher](const Zieltabelle&) -> Zeilenfueller {
            return [&nachher](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                uebernimmNachPosition(quelle, zeile);
                if (nachher)
                    nachher(zeile);
            };
        },
        zwischendurch);
}

} // namespace zv::exchange
