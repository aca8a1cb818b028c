#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace zv::db
{
class Recordset;
}

namespace zv::test
{

// An entry box of a window and the size of the text field it is bound to.
struct BoundBox {
    QString name;
    QWidget* box = nullptr;
    int fieldSize = 0;
};

// The box bound to field `position` of the record set, when that field is a text field.
void addWhenText(std::vector<BoundBox>& boxes, const QString& name, QWidget* box, const db::Recordset& rs,
                 int position);

// Pastes more than its field's size into every box (line edits, editable combo boxes, multi-line
// boxes) and expects each to hold at most the field's size.
void expectBoxesHoldAtMostTheirFields(const std::vector<BoundBox>& boxes);

} // namespace zv::test
