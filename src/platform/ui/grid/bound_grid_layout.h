#pragma once

#include <QList>
#include <QString>
#include <optional>

// The column layout of a bound grid as its layout file keeps it: the columns in the order shown,
// each with its field name, width in twips and hidden flag, and the number of frozen columns.
// The file is a small JSON document under a key (one file may serve one grid):
//   {"key": "sevDataGrid", "frozenColumns": 0,
//    "columns": [{"field": "Kundennummer", "width": 1500, "hidden": false}, ...]}
// Columns are found again by field name, so a layout survives fields added to the table.
// A width outside 0 to MaxColumnWidthTwips, or more frozen columns than columns, is a broken file.
namespace zv::ui
{

// The widest column a layout keeps: 1,000,000 twips (about 17 m), far beyond any screen.
inline constexpr int MaxColumnWidthTwips = 1'000'000;

struct GridColumnLayout {
    QString field;
    int widthTwips = 0;
    bool hidden = false;
    bool operator==(const GridColumnLayout&) const = default;
};

struct GridLayout {
    QString key;
    QList<GridColumnLayout> columns; // in the order shown
    int frozenColumns = 0;
    bool operator==(const GridLayout&) const = default;
};

QString gridLayoutText(const GridLayout& layout);
// Nothing when the text is no layout, one under another key, or holds a number out of range.
std::optional<GridLayout> parseGridLayout(const QString& text, const QString& key);

// Writes the file at once (the old one stays until the new one is complete); throws runtime::RuntimeError.
void writeGridLayout(const QString& path, const GridLayout& layout);
// Nothing when the file is missing, unreadable, broken or under another key: defaults stand.
std::optional<GridLayout> readGridLayout(const QString& path, const QString& key);

} // namespace zv::ui
