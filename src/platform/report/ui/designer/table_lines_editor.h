#pragma once

#include "platform/report/layout.h"

#include <QWidget>

class QTableWidget;
class QTableWidgetItem;

namespace zv::report
{

// Edits the header, footer or carry-over lines of a table: a row per line with its cells from the
// left, then how many columns each cell spans ("3, 1": the first cell covers three columns, the
// second the fourth), the line's condition, whether it is bold and left out when its insertions
// are all empty, and the grouping of sums it prints once a value for. Buttons add and remove lines.
class TableLinesEditor : public QWidget
{
    Q_OBJECT
  public:
    TableLinesEditor(const QString& objectName, const QString& noun, QWidget* parent = nullptr);

    void setLines(const QVector<TableLine>& lines, const QStringList& columnTitles);
    QVector<TableLine> lines() const;
    QTableWidget* table() const { return table_; }

  Q_SIGNALS:
    void edited();

  private:
    QTableWidget* table_;
    int columns_ = 0; // table columns shown
};

// A table cell with a check box, checked or not.
QTableWidgetItem* checkableItem(bool checked);

// "3, 1" for the spans of a line, and back; an empty text is one column a cell.
QString spansText(const QVector<int>& spans);
QVector<int> spansOfText(const QString& text);

} // namespace zv::report
