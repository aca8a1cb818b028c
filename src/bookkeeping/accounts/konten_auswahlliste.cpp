#include "bookkeeping/accounts/konten_auswahlliste.h"

#include "platform/db/database/database.h"

#include <sqlite3.h>

namespace zv::kasse
{

KontenAuswahlliste::KontenAuswahlliste(const db::Database& firmenDB, QObject* parent)
    : QAbstractListModel(parent), firmenDB_(firmenDB)
{
    anzahl_ = firmenDB_.scalar(QStringLiteral("SELECT count(*) FROM Konten_Tabelle")).toInt();
}

int KontenAuswahlliste::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : anzahl_;
}

const KontenAuswahlliste::Konto* KontenAuswahlliste::konto(int zeile) const
{
    if (zeile < 0 || zeile >= anzahl_)
        return nullptr;
    const int nummer = zeile / BlockZeilen;
    auto block = bloecke_.find(nummer);
    if (block == bloecke_.end()) {
        if (bloecke_.size() >= GehalteneBloecke)
            bloecke_.clear();
        std::vector<Konto> konten;
        konten.reserve(BlockZeilen);
        firmenDB_.forEachRow(
            QStringLiteral("SELECT Kontonummer, Bezeichnung FROM Konten_Tabelle "
                           "ORDER BY Kontonummer, rowid LIMIT ? OFFSET ?"),
            {BlockZeilen, nummer * BlockZeilen}, [&konten](sqlite3_stmt* zeile) {
                const int kontonummer = sqlite3_column_int(zeile, 0);
                const QString name =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(zeile, 1)),
                                      sqlite3_column_bytes(zeile, 1));
                konten.push_back({kontonummer, QStringLiteral("(%1) %2").arg(kontonummer).arg(name)});
            });
        block = bloecke_.emplace(nummer, std::move(konten)).first;
    }
    const std::size_t imBlock = std::size_t(zeile % BlockZeilen);
    return imBlock < block->second.size() ? &block->second[imBlock] : nullptr;
}

QVariant KontenAuswahlliste::data(const QModelIndex& index, int role) const
{
    const Konto* k = index.isValid() ? konto(index.row()) : nullptr;
    if (!k)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return k->text;
    if (role == Qt::UserRole)
        return k->nummer;
    return {};
}

QModelIndexList KontenAuswahlliste::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                          Qt::MatchFlags flags) const
{
    bool zahl = false;
    const int nummer = value.toInt(&zahl);
    const bool genau = (flags & Qt::MatchTypeMask) == Qt::MatchExactly && !(flags & Qt::MatchRecursive);
    if (role != Qt::UserRole || !genau || !zahl || value.userType() != QMetaType::Int || start.row() != 0 ||
        hits != 1)
        return QAbstractListModel::match(start, role, value, hits, flags);
    // The rows before it in number order: the accounts without a number, then the smaller numbers.
    const db::Row treffer =
        firmenDB_
            .query(QStringLiteral("SELECT (SELECT count(*) FROM Konten_Tabelle WHERE Kontonummer IS NULL) + "
                                  "(SELECT count(*) FROM Konten_Tabelle WHERE Kontonummer < ?), "
                                  "EXISTS (SELECT 1 FROM Konten_Tabelle WHERE Kontonummer = ?)"),
                   {nummer, nummer})
            .front();
    const int zeile = treffer.value(0).toInt();
    if (!treffer.value(1).toBool() || zeile >= anzahl_)
        return {};
    return {index(zeile)};
}

} // namespace zv::kasse
