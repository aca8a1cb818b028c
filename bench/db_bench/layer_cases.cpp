/*
 * Runs the timed customer-table work through the database layer: a bulk insert in one transaction,
 * then a sorted dynaset that is opened, walked and searched. openSortMoveLast creates the dynaset
 * that moveNextAll and findFirstLast move through, so it has to run before them.
 */
#include "layer_cases.h"

#include "customer_rows.h"

#include <QDate>
#include <QStringList>

namespace zv::bench
{

namespace
{

QVariant toVariant(const Cell& cell)
{
    switch (cell.kind) {
    case Cell::Kind::Text:
        return cell.text;
    case Cell::Kind::Date:
        return cell.date;
    case Cell::Kind::Integer:
        return cell.integer;
    case Cell::Kind::Real:
        return cell.real;
    default:
        return {};
    }
}

} // namespace

void LayerCases::insert(long count)
{
    CustomerRows rows(count);
    std::vector<Cell> cells;
    QStringList marks;
    // The INSERT names no columns, so the 43 placeholders have to match both the table's columns
    // and the cells that fill delivers.
    for (int i = 0; i < 43; ++i)
        marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO Kunden_Tabelle VALUES (%1)").arg(marks.join(QLatin1Char(',')));
    zv::db::Transaction transaction(db_);
    QVariantList values;
    for (long row = 0; row < count; ++row) {
        rows.fill(row, cells);
        values.clear();
        for (const Cell& cell : cells)
            values << toVariant(cell);
        db_.execute(sql, values);
    }
    transaction.commit();
}

void LayerCases::openSortMoveLast()
{
    dynaset_ = db_.openDynaset(QStringLiteral("Kunden_Tabelle"), {}, QString::fromUtf8(kCustomerSort));
    dynaset_->MoveLast();
    dynaset_->field(0);
}

Visited LayerCases::moveNextAll()
{
    Visited visited;
    for (dynaset_->MoveFirst(); !dynaset_->AtEOF(); dynaset_->MoveNext()) {
        ++visited.rows;
        for (const int field : {0, 1, 2, 7, 4})
            visited.checksum += dynaset_->field(field).toString().size();
    }
    return visited;
}

long LayerCases::findFirstLast()
{
    dynaset_->FindFirst(QString::fromUtf8(kLastRowCriterion));
    if (dynaset_->NoMatch())
        return -1;
    long position = 0;
    const zv::db::Bookmark found = dynaset_->bookmark();
    // Counts the steps back from the last row: with 1000 rows, a hit on the last one takes no step
    // and gives 1000 - 1 - 0 = 999.
    for (dynaset_->MoveLast(); dynaset_->bookmark() != found; dynaset_->MovePrevious())
        ++position;
    return dynaset_->RecordCount() - 1 - position;
}

} // namespace zv::bench
