#include "platform/db/recordset/index_key.h"

#include "platform/db/core/date_text.h"
#include "platform/db/core/german_collation.h"

#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace zv::db::detail
{

namespace
{

bool isNumericType(FieldType type)
{
    return type == FieldType::Integer || type == FieldType::Long || type == FieldType::Double;
}

int rank(int storage)
{
    switch (storage) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1;
    case SQLITE_TEXT:
        return 2;
    default:
        return 3;
    }
}

template <typename T> int threeWay(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareBytes(const CellView& a, const CellView& b)
{
    const int common = std::min(a.size, b.size);
    const int result = common > 0 ? std::memcmp(a.bytes, b.bytes, std::size_t(common)) : 0;
    return result != 0 ? (result < 0 ? -1 : 1) : threeWay(a.size, b.size);
}

} // namespace

KeyCell::KeyCell(const QVariant& value, FieldType type)
{
    if (value.isNull())
        return;
    if (isNumericType(type)) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok) {
            if (std::floor(number) == number && std::abs(number) < 9.0e15) {
                cell_.storage = SQLITE_INTEGER;
                cell_.integer = std::int64_t(number);
            } else {
                cell_.storage = SQLITE_FLOAT;
                cell_.real = number;
            }
            return;
        }
    }
    const bool isDate = value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime ||
                        value.typeId() == QMetaType::QTime;
    bytes_ = isDate ? dateText(value) : value.toString().toUtf8();
    if (bytes_.isEmpty())
        return; // an empty text is Null
    cell_.storage = SQLITE_TEXT;
    cell_.size = int(bytes_.size());
}

CellView KeyCell::view() const
{
    CellView view = cell_;
    view.bytes = bytes_.constData();
    return view;
}

int compareCells(const CellView& a, const CellView& b, FieldType type)
{
    const int rankA = rank(a.storage);
    const int rankB = rank(b.storage);
    if (rankA != rankB)
        return threeWay(rankA, rankB);
    switch (rankA) {
    case 0:
        return 0;
    case 1:
        if (a.storage == SQLITE_INTEGER && b.storage == SQLITE_INTEGER)
            return threeWay(a.integer, b.integer);
        return threeWay(a.storage == SQLITE_INTEGER ? double(a.integer) : a.real,
                        b.storage == SQLITE_INTEGER ? double(b.integer) : b.real);
    case 2:
        if (type == FieldType::Text || type == FieldType::Memo) {
            const int result = germanCompareUtf8(a.bytes, a.size, b.bytes, b.size);
            return (result > 0) - (result < 0);
        }
        return compareBytes(a, b);
    default:
        return compareBytes(a, b);
    }
}

} // namespace zv::db::detail
