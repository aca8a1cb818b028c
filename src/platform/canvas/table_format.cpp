#include "platform/canvas/table_format.h"

#include "platform/canvas/canvas_error.h"

namespace zv::canvas
{

namespace
{

ColumnFormat parseColumn(QStringView entry, QStringView whole)
{
    ColumnFormat column;
    qsizetype i = 0;
    for (; i < entry.size(); ++i) {
        const QChar c = entry[i];
        if (c == QLatin1Char('<')) {
            column.align = Align::Left;
        } else if (c == QLatin1Char('^')) {
            column.align = Align::Center;
        } else if (c == QLatin1Char('>')) {
            column.align = Align::Right;
        } else if (c == QLatin1Char('+')) {
            column.wrap = true;
        } else if (c == QLatin1Char(' ')) {
            continue;
        } else {
            break;
        }
    }
    bool ok = false;
    const double width = entry.mid(i).trimmed().toDouble(&ok);
    if (!ok || width < 0) {
        throw CanvasError("table format: cannot read the column \"" + entry.toString().toStdString() +
                          "\" of \"" + whole.toString().toStdString() + "\"");
    }
    column.width = width;
    return column;
}

} // namespace

std::vector<ColumnFormat> parseTableFormat(QStringView format, TableSeparators separators)
{
    const qsizetype end = format.indexOf(separators.row);
    const QStringView row = end < 0 ? format : format.left(end);
    std::vector<ColumnFormat> columns;
    const auto entries = row.split(separators.cell);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        if (last && entries[i].trimmed().isEmpty()) {
            break;
        }
        columns.push_back(parseColumn(entries[i], format));
    }
    return columns;
}

QList<QStringList> splitTableText(QStringView text, TableSeparators separators)
{
    QList<QStringList> rows;
    if (text.isEmpty()) {
        return rows;
    }
    const auto rowTexts = text.split(separators.row);
    for (qsizetype r = 0; r < rowTexts.size(); ++r) {
        const QStringView rowText = rowTexts[r];
        if (rowText.isEmpty() && r + 1 == rowTexts.size() && r > 0) {
            break; // the final row separator
        }
        QStringList cells;
        const auto cellTexts = rowText.split(separators.cell);
        for (qsizetype c = 0; c < cellTexts.size(); ++c) {
            if (c + 1 == cellTexts.size() && c > 0 && cellTexts[c].isEmpty()) {
                break; // a separator after the last cell
            }
            cells.append(cellTexts[c].toString());
        }
        rows.append(cells);
    }
    return rows;
}

} // namespace zv::canvas
