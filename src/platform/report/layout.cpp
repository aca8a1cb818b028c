#include "platform/report/layout.h"

namespace zv::report
{

QRectF SheetSetup::itemRect(int index) const
{
    const int cols = std::max(1, columns);
    const int row = index / cols;
    const int col = index % cols;
    return QRectF(left + col * (itemWidth + horizontalGap), top + row * (itemHeight + verticalGap), itemWidth,
                  itemHeight);
}

const LayoutObject* Layout::table() const
{
    for (const LayoutObject& o : objects)
        if (o.type == ObjectType::Table)
            return &o;
    return nullptr;
}

Layout newLayout(ProjectKind kind)
{
    Layout layout;
    layout.kind = kind;
    if (kind == ProjectKind::Label) {
        layout.sheet = SheetSetup{8, 3, 70.0, 37.0, 0.0, 0.5, 0.0, 0.0};
    } else if (kind == ProjectKind::Card) {
        layout.sheet = SheetSetup{1, 1, 210.0, 297.0, 0.0, 0.0, 0.0, 0.0};
    } else {
        LayoutObject table;
        table.type = ObjectType::Table;
        table.name = QStringLiteral("Tabelle");
        table.rect = QRectF(20, 40, 170, 230);
        table.table.columns = {TableColumn{QStringLiteral("Spalte"), 170.0, {}, HAlign::Left, {}}};
        layout.objects.append(table);
    }
    return layout;
}

} // namespace zv::report
