/*
 * Builds a three-column tree of names that can be inserted into a layout, grouped under fixed
 * headings, and hands a chosen name on by double click or by drag. Each name row keeps its plain
 * name under Qt::UserRole in column 0, and both ways out read it from there. Heading rows carry no
 * such data, so an empty name means that nothing can be inserted. The tree is filled once in the
 * constructor, and dragging out of it is the sole drag direction.
 */
#include "platform/report/ui/designer/name_list.h"

#include <QHeaderView>
#include <QMimeData>
#include <algorithm>

namespace zv::report
{
namespace
{

// Text leaves the switch by break, so the return after it also serves a value outside the
// enumeration.
QString typeName(ValueType type)
{
    switch (type) {
    case ValueType::Boolean:
        return QStringLiteral("Ja/Nein");
    case ValueType::Number:
        return QStringLiteral("Zahl");
    case ValueType::Date:
        return QStringLiteral("Datum");
    case ValueType::Picture:
        return QStringLiteral("Bild");
    case ValueType::Text:
        break;
    }
    return QStringLiteral("Text");
}

void addGroup(QTreeWidget* tree, const QString& title, const QHash<QString, Value>& values,
              QStringList& names)
{
    auto* group = new QTreeWidgetItem(tree, {title});
    group->setFlags(Qt::ItemIsEnabled);
    // keys() comes in hash order, so the sort gives the list its order. Names that differ only in
    // case compare equal and have no fixed order between them.
    QStringList sorted = values.keys();
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& name : sorted) {
        const Value& v = values[name];
        // The cell gets a copy with line breaks turned into spaces, which keeps the row one line
        // high; the tooltip keeps the breaks.
        auto* item = new QTreeWidgetItem(
            group, {name, typeName(v.type), QString(v.text).replace(QChar('\n'), QChar(' '))});
        item->setData(0, Qt::UserRole, name);
        item->setToolTip(2, v.text);
        names << name;
    }
    group->setExpanded(true);
}

} // namespace

NameList::NameList(const ValueSet& samples, QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("nameList"));
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Typ"), QStringLiteral("Beispiel")});
    setRootIsDecorated(true);
    addGroup(this, QStringLiteral("Variablen"), samples.variables(), names_);
    addGroup(this, QStringLiteral("Felder"), samples.fields(), names_);
    auto* engine = new QTreeWidgetItem(this, {QStringLiteral("Vom Programm")});
    engine->setFlags(Qt::ItemIsEnabled);
    // These names are not added to names_, so names() returns just the variables and fields.
    for (const auto& [name, sample] :
         {std::pair{QStringLiteral("@Seite"), QStringLiteral("Seitennummer")},
          std::pair{QStringLiteral("@Seiten"), QStringLiteral("Seitenzahl gesamt")},
          std::pair{QStringLiteral("@Datum"), QStringLiteral("Druckdatum")}}) {
        auto* item = new QTreeWidgetItem(engine, {name, QStringLiteral("Text"), sample});
        item->setData(0, Qt::UserRole, name);
    }
    engine->setExpanded(true);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents); // the sample contents stay in view
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const QString name = item->data(0, Qt::UserRole).toString();
        if (!name.isEmpty())
            Q_EMIT insertRequested(name);
    });
}

QMimeData* NameList::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    // Only the first item counts. For a heading the name is empty, and the null result keeps Qt
    // from starting a drag. Otherwise the caller owns the returned object, whose plain text form
    // for "@Seite" is "{@Seite}".
    const QString name = items.isEmpty() ? QString() : items.front()->data(0, Qt::UserRole).toString();
    if (name.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(mimeType(), name.toUtf8());
    data->setText(QChar('{') + name + QChar('}'));
    return data;
}

} // namespace zv::report
