#pragma once

#include <QAbstractListModel>
#include <QString>
#include <map>
#include <vector>

namespace zv::db
{
class Database;
}

namespace zv::kasse
{

// The firm's accounts as the list of a choice box: "(Kontonummer) Bezeichnung", the number as the
// item's data (Qt::UserRole), in number order. The rows are read in blocks as the box shows them,
// and a number is found through the account number's index, so a chart of a million accounts
// opens at once. The number of accounts is counted when the list is made.
class KontenAuswahlliste : public QAbstractListModel
{
    Q_OBJECT

  public:
    KontenAuswahlliste(const db::Database& firmenDB, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // An exact search for a number by its data (QComboBox::findData) answered by the index; every
    // other search as the base class does it.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

  private:
    struct Konto {
        int nummer = 0;
        QString text;
    };
    static constexpr int BlockZeilen = 256;
    static constexpr std::size_t GehalteneBloecke = 64;
    const Konto* konto(int zeile) const;

    const db::Database& firmenDB_;
    int anzahl_ = 0;
    mutable std::map<int, std::vector<Konto>> bloecke_; // by block number
};

} // namespace zv::kasse
