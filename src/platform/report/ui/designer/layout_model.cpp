/*
 * Holds the layout under edit together with its selection, its unsaved state and two stacks of
 * whole-layout copies for undo and redo. An edit checks its input first, so that a refused or
 * empty one leaves no undo step, then calls remember() while layout_ is still the old one, changes
 * layout_ and ends in touch(). Edits that add, remove or reorder objects set the selection before
 * touch() and emit selectionChanged() after it, so listeners to changed() already find indexes
 * that fit the new object list.
 */
#include "platform/report/ui/designer/layout_model.h"

#include "platform/report/layout_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineF>
#include <utility>

namespace zv::report
{

LayoutModel::LayoutModel(QObject* parent) : QObject(parent) {}

void LayoutModel::setLayout(const Layout& layout)
{
    layout_ = layout;
    // Both stacks go, so undo cannot lead back into the layout that was open before.
    history_.clear();
    future_.clear();
    selected_ = -1;
    others_.clear();
    dirty_ = false;
    Q_EMIT changed();
    Q_EMIT selectionChanged(-1);
}

bool LayoutModel::load(const QString& path, ProjectKind kind, QString* error)
{
    // A missing file is no error: the new layout exists in memory only until save() is called.
    if (!QFileInfo::exists(path)) {
        setLayout(newLayout(kind));
        return true;
    }
    const LayoutReadResult read = readLayoutFile(path);
    // A failed read returns before setLayout(), so the current layout, its selection and its
    // history stay as they were.
    if (!read.ok) {
        if (error)
            *error = read.message;
        return false;
    }
    setLayout(read.layout);
    return true;
}

bool LayoutModel::save(const QString& path, QString* error)
{
    // The unsaved mark is cleared only after a successful write; a failed save leaves it set.
    if (!writeLayoutFile(layout_, path, error))
        return false;
    dirty_ = false;
    return true;
}

// Stores the layout as it is before a change, or lets the change join the previous step. Must run
// before layout_ is touched, otherwise undo would restore the changed state.
void LayoutModel::remember()
{
    constexpr qint64 SameChangeMs = 700;
    constexpr int MaxSteps = 200;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A new change makes the steps taken back unreachable, even when it joins an existing undo
    // step.
    future_.clear();
    // In a gesture the first call finds the flag false and stores a copy; later calls find it true
    // and store none, however long the drag lasts. Outside one the pause decides: changes at 0,
    // 500 and 1000 ms form one step, because each is within 700 ms of the one before.
    const bool newStep = inGesture_ ? !std::exchange(gestureRemembered_, true)
                                    : history_.isEmpty() || now - lastChange_ > SameChangeMs;
    if (newStep) {
        history_.append(layout_);
        // Drops the oldest step, which bounds the number of layout copies kept.
        if (history_.size() > MaxSteps)
            history_.removeFirst();
    }
    lastChange_ = now;
}

void LayoutModel::beginGesture()
{
    inGesture_ = true;
    // Nothing is stored yet, so a gesture that changes nothing adds no undo step.
    gestureRemembered_ = false;
}

void LayoutModel::endGesture()
{
    inGesture_ = false;
    // Zero makes the pause look long, so a change right after the drag does not join it.
    lastChange_ = 0;
}

// Serves both directions: undo() passes history_ as the source, redo() passes future_, and the
// current layout always moves to the other stack.
void LayoutModel::restore(QVector<Layout>& from, QVector<Layout>& to)
{
    if (from.isEmpty())
        return;
    to.append(layout_);
    layout_ = from.takeLast();
    // An edit made right after an undo or redo starts its own step.
    lastChange_ = 0;
    // The selection is not part of the stored steps. The index is kept if it still exists, though
    // another object may now be there.
    if (selected_ >= layout_.objects.size())
        selected_ = -1;
    others_.clear();
    dirty_ = true;
    Q_EMIT changed();
    Q_EMIT selectionChanged(selected_);
}

void LayoutModel::undo()
{
    restore(history_, future_);
}

void LayoutModel::redo()
{
    restore(future_, history_);
}

int LayoutModel::duplicate(int index)
{
    if (index < 0 || index >= layout_.objects.size() || layout_.objects[index].type == ObjectType::Table)
        return -1;
    remember();
    LayoutObject copy = layout_.objects[index];
    copy.rect.translate(5, 5);
    layout_.objects.append(copy);
    selected_ = int(layout_.objects.size()) - 1;
    others_.clear();
    touch();
    Q_EMIT selectionChanged(selected_);
    return selected_;
}

QByteArray LayoutModel::objectsText(const QList<int>& indexes) const
{
    // Invalid indexes are skipped, and the objects keep the order in which the indexes are given.
    Layout copied;
    copied.kind = layout_.kind;
    for (int i : indexes)
        if (i >= 0 && i < layout_.objects.size())
            copied.objects.append(layout_.objects[i]);
    return layoutToJson(copied);
}

int LayoutModel::pasteObjects(const QByteArray& text)
{
    const LayoutReadResult read = parseLayout(text, QStringLiteral("Zwischenablage"));
    if (!read.ok)
        return 0;
    // Objects are collected first, so a text with nothing usable changes neither the layout nor
    // the history.
    QVector<LayoutObject> added;
    bool hasTable = layout_.table() != nullptr;
    for (LayoutObject o : read.layout.objects) {
        // Only a list takes a table. The flag is updated in the loop, so of two tables in the text
        // only the first is added.
        if (o.type == ObjectType::Table && (hasTable || layout_.kind != ProjectKind::List))
            continue;
        hasTable = hasTable || o.type == ObjectType::Table;
        o.rect.translate(5, 5);
        added.append(o);
    }
    if (added.isEmpty())
        return 0;
    remember();
    layout_.objects.append(added);
    selected_ = int(layout_.objects.size()) - 1;
    others_.clear();
    touch();
    Q_EMIT selectionChanged(selected_);
    return int(added.size());
}

bool LayoutModel::liesInArea(const LayoutObject& o) const
{
    const QSizeF area = designArea();
    // Normalizing is needed because a line drawn leftwards or upwards has a negative width or
    // height. The tolerance absorbs rounding: a right edge at 210.005 still lies on a page 210
    // wide.
    const QRectF r = o.rect.normalized();
    constexpr double Tolerance = 0.01;
    return r.left() >= -Tolerance && r.top() >= -Tolerance && r.right() <= area.width() + Tolerance &&
           r.bottom() <= area.height() + Tolerance;
}

int LayoutModel::fitIntoArea()
{
    const QSizeF area = designArea();
    // Works on a copy, so that remember() can still store the unfitted layout once it is known
    // that something changed.
    Layout fitted = layout_;
    int count = 0;
    for (LayoutObject& o : fitted.objects) {
        if (liesInArea(o))
            continue;
        ++count;
        const QRectF before = o.rect.normalized();
        QRectF r = before;
        if (r.width() > area.width()) {
            // The columns are scaled while r still has its old width: a table 250 wide on an area
            // of 200 gets the factor 0.8, and a column of 50 becomes 40.
            if (o.type == ObjectType::Table && r.width() > 0)
                for (TableColumn& c : o.table.columns)
                    c.width *= area.width() / r.width();
            r.setWidth(area.width());
        }
        r.setHeight(std::min(r.height(), area.height()));
        // The size was limited above, so the upper bound is not negative, as std::clamp requires.
        // An object 40 wide at 190 on a width of 210 moves to 170.
        r.moveLeft(std::clamp(r.left(), 0.0, area.width() - r.width()));
        r.moveTop(std::clamp(r.top(), 0.0, area.height() - r.height()));
        if (o.type == ObjectType::Line && r.size() == before.size())
            o.rect.translate(r.topLeft() - before.topLeft()); // a line keeps its direction
        else
            o.rect = r;
    }
    if (count > 0) {
        remember();
        layout_ = fitted;
        touch();
    }
    return count;
}

void LayoutModel::touch()
{
    dirty_ = true;
    Q_EMIT changed();
}

QSizeF LayoutModel::designArea() const
{
    if (layout_.kind == ProjectKind::List)
        return QSizeF(layout_.page.width, layout_.page.height);
    return QSizeF(layout_.sheet.itemWidth, layout_.sheet.itemHeight);
}

// The pointer leads into the object list and may dangle once that list changes; null when nothing
// is selected.
const LayoutObject* LayoutModel::selectedObject() const
{
    return selected_ >= 0 && selected_ < layout_.objects.size() ? &layout_.objects[selected_] : nullptr;
}

void LayoutModel::select(int index)
{
    if (index < -1 || index >= layout_.objects.size())
        index = -1;
    // Selecting the current object again is still a change when others were selected with it.
    if (index == selected_ && others_.isEmpty())
        return;
    selected_ = index;
    others_.clear();
    Q_EMIT selectionChanged(index);
}

QList<int> LayoutModel::selection() const
{
    QList<int> all = others_;
    if (selected_ >= 0)
        all.append(selected_);
    // Ascending order matters to removeSelection(), which walks the list backwards.
    std::sort(all.begin(), all.end());
    return all;
}

bool LayoutModel::isSelected(int index) const
{
    // Without the check for a negative index, -1 would count as selected whenever nothing is.
    return index >= 0 && (index == selected_ || others_.contains(index));
}

void LayoutModel::toggleSelected(int index)
{
    if (index < 0 || index >= layout_.objects.size())
        return;
    if (index == selected_) {
        // The object added last takes over: with 2 shown and 0 and 5 beside it, toggling 2 shows 5
        // and leaves 0 beside it.
        selected_ = others_.isEmpty() ? -1 : others_.takeLast();
    } else if (others_.contains(index)) {
        others_.removeAll(index);
    } else if (selected_ < 0) {
        selected_ = index;
    } else {
        others_.append(selected_); // the object clicked last is the one the panel shows
        selected_ = index;
    }
    Q_EMIT selectionChanged(selected_);
}

void LayoutModel::selectObjects(const QList<int>& indexes)
{
    QList<int> valid;
    // Duplicates are dropped, so the shown object does not also appear in others_.
    for (int i : indexes)
        if (i >= 0 && i < layout_.objects.size() && !valid.contains(i))
            valid.append(i);
    selected_ = valid.isEmpty() ? -1 : valid.takeLast();
    others_ = valid;
    Q_EMIT selectionChanged(selected_);
}

// The two lists are paired up to the length of the shorter one. The indexes are not checked here
// and must be valid.
void LayoutModel::setObjectRects(const QList<int>& indexes, const QVector<QRectF>& rects)
{
    bool differs = false;
    for (qsizetype k = 0; k < indexes.size() && k < rects.size(); ++k)
        differs = differs || layout_.objects[indexes[k]].rect != rects[k];
    if (!differs)
        return;
    remember();
    for (qsizetype k = 0; k < indexes.size() && k < rects.size(); ++k)
        layout_.objects[indexes[k]].rect = rects[k];
    touch();
}

void LayoutModel::removeSelection()
{
    const QList<int> all = selection();
    if (all.isEmpty())
        return;
    remember();
    // Removes from the highest index down, so the indexes still to come stay valid.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        layout_.objects.removeAt(*it);
    selected_ = -1;
    others_.clear();
    touch();
    Q_EMIT selectionChanged(-1);
}

void LayoutModel::arrange(Arrangement how)
{
    const QList<int> all = selection();
    const LayoutObject* reference = selectedObject();
    // The reference object must exist, and lining up needs at least one more.
    if (all.size() < 2 || !reference)
        return;
    const QRectF ref = reference->rect.normalized();
    QVector<QRectF> rects;
    for (int i : all)
        rects.append(layout_.objects[i].rect);
    // distributing: the objects keep their order and the outer ones their places; the gaps become equal
    const bool across = how == Arrangement::DistributeAcross;
    if (how == Arrangement::DistributeAcross || how == Arrangement::DistributeDown) {
        if (all.size() < 3)
            return;
        QList<qsizetype> order;
        for (qsizetype k = 0; k < rects.size(); ++k)
            order.append(k);
        const auto start = [&](qsizetype k) {
            return across ? rects[k].normalized().left() : rects[k].normalized().top();
        };
        const auto extent = [&](qsizetype k) {
            return across ? rects[k].normalized().width() : rects[k].normalized().height();
        };
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return start(a) < start(b); });
        double total = 0;
        for (qsizetype k : order)
            total += extent(k);
        const double first = start(order.front());
        const double last = start(order.back()) + extent(order.back());
        // The free space is shared among the gaps. Objects at 0-10, 20-30 and 70-80 leave 80 - 30
        // = 50 for two gaps of 25, so the middle one moves to 35. Overlapping objects can give a
        // negative gap, which spreads the overlap evenly.
        const double gap = (last - first - total) / double(order.size() - 1);
        double at = first;
        for (qsizetype k : order) {
            const QPointF shift = across ? QPointF(at - start(k), 0) : QPointF(0, at - start(k));
            rects[k].translate(shift);
            at += extent(k) + gap;
        }
    } else {
        for (QRectF& r : rects) {
            const QRectF n = r.normalized();
            switch (how) {
            case Arrangement::Left:
                r.translate(ref.left() - n.left(), 0);
                break;
            case Arrangement::Right:
                r.translate(ref.right() - n.right(), 0);
                break;
            case Arrangement::Top:
                r.translate(0, ref.top() - n.top());
                break;
            case Arrangement::Bottom:
                r.translate(0, ref.bottom() - n.bottom());
                break;
            case Arrangement::CentreAcross:
                r.translate(ref.center().x() - n.center().x(), 0);
                break;
            case Arrangement::CentreDown:
                r.translate(0, ref.center().y() - n.center().y());
                break;
            case Arrangement::SameWidth:
                // Keeps the sign, so a line drawn leftwards still runs that way: a width of -20
                // becomes -50 for a reference 50 wide.
                r.setWidth(r.width() < 0 ? -ref.width() : ref.width());
                break;
            case Arrangement::SameHeight:
                r.setHeight(r.height() < 0 ? -ref.height() : ref.height());
                break;
            case Arrangement::DistributeAcross:
            case Arrangement::DistributeDown:
                break;
            }
        }
    }
    setObjectRects(all, rects);
}

int LayoutModel::objectAt(QPointF mm) const
{
    constexpr double Tolerance = 1.5;
    // Later objects are drawn over earlier ones, so the search runs from the end.
    for (int i = int(layout_.objects.size()) - 1; i >= 0; --i) {
        const LayoutObject& o = layout_.objects[i];
        if (o.type == ObjectType::Line) {
            const QLineF line(o.rect.topLeft(), o.rect.bottomRight());
            const QPointF d = line.p2() - line.p1();
            const double len2 = QPointF::dotProduct(d, d);
            // The nearest point of the segment is at t, limited to its ends; a line without length
            // gives 0. For a line from (0,0) to (10,0), the point (12,1) gives 1.2, limited to 1,
            // and lies about 2.24 away: no hit.
            const double t =
                len2 > 0 ? std::clamp(QPointF::dotProduct(mm - line.p1(), d) / len2, 0.0, 1.0) : 0.0;
            if (QLineF(line.p1() + t * d, mm).length() <= Tolerance)
                return i;
        } else if (o.rect.normalized().adjusted(-0.5, -0.5, 0.5, 0.5).contains(mm)) {
            return i;
        }
    }
    return -1;
}

int LayoutModel::addObject(ObjectType type, const QRectF& rect)
{
    if (type == ObjectType::Table && layout_.table())
        return -1;
    LayoutObject o;
    o.type = type;
    o.rect = rect;
    switch (type) {
    case ObjectType::Text:
        o.name = QStringLiteral("Text");
        o.text = QStringLiteral("Text");
        break;
    case ObjectType::Line:
        o.name = QStringLiteral("Linie");
        break;
    case ObjectType::Rectangle:
        o.name = QStringLiteral("Rechteck");
        o.frameWidth = 0.3;
        break;
    case ObjectType::Picture:
        o.name = QStringLiteral("Bild");
        break;
    case ObjectType::Table:
        o.name = QStringLiteral("Tabelle");
        o.table.columns = {
            TableColumn{QStringLiteral("Spalte 1"), std::max(10.0, rect.width()), {}, HAlign::Left, {}}};
        break;
    }
    remember();
    layout_.objects.append(o);
    selected_ = int(layout_.objects.size()) - 1;
    others_.clear();
    touch();
    Q_EMIT selectionChanged(selected_);
    return selected_;
}

int LayoutModel::addNameText(QPointF at, const QString& name)
{
    const int index = addObject(ObjectType::Text, QRectF(at, QSizeF(45, 5)));
    // A text object is not refused, so the index is valid. The name is set without another
    // remember(), as it belongs to the step addObject() stored.
    layout_.objects[index].name = name;
    layout_.objects[index].text = QChar('{') + name + QChar('}');
    // addObject() announced the object with its placeholder text; this announces the real one.
    Q_EMIT changed();
    return index;
}

void LayoutModel::updateObject(int index, const LayoutObject& object)
{
    if (index < 0 || index >= layout_.objects.size() || layout_.objects[index] == object)
        return;
    remember();
    layout_.objects[index] = object;
    touch();
}

void LayoutModel::moveColumnBorder(int index, int column, double x)
{
    constexpr double MinWidth = 2.0;
    if (index < 0 || index >= layout_.objects.size())
        return;
    // Edits a copy; updateObject() then stores the undo step and skips it when nothing differs.
    LayoutObject o = layout_.objects[index];
    QVector<TableColumn>& columns = o.table.columns;
    if (o.type != ObjectType::Table || column < 0 || column >= columns.size())
        return;
    double left = o.rect.left();
    for (int c = 0; c < column; ++c)
        left += columns[c].width;
    if (column + 1 < columns.size()) {
        const double both = columns[column].width + columns[column + 1].width;
        // The two columns share a fixed sum. With widths 30 and 20 and the left edge at 10, x = 55
        // gives 45 and 5, while x = 100 is limited to 48 and 2.
        columns[column].width = std::clamp(x - left, MinWidth, both - MinWidth);
        columns[column + 1].width = both - columns[column].width;
    } else {
        columns[column].width = std::max(MinWidth, x - left);
        o.rect.setRight(left + columns[column].width);
    }
    updateObject(index, o);
}

void LayoutModel::moveColumn(int index, int from, int to)
{
    if (index < 0 || index >= layout_.objects.size())
        return;
    LayoutObject o = layout_.objects[index];
    const int count = int(o.table.columns.size());
    if (o.type != ObjectType::Table || from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    o.table.columns.move(from, to);
    for (QVector<TableLine>* lines :
         {&o.table.headerLines, &o.table.footer, &o.table.carryBottom, &o.table.carryTop}) {
        for (TableLine& line : *lines) {
            // A line with merged cells, or with another number of cells than columns, has no cell
            // that belongs to just one column, so it stays as it is.
            bool oneCellEach = line.cells.size() == count;
            for (qsizetype c = 0; c < line.cells.size(); ++c)
                oneCellEach = oneCellEach && line.span(c) == 1;
            if (oneCellEach)
                line.cells.move(from, to);
        }
    }
    updateObject(index, o);
}

void LayoutModel::setObjectRect(int index, const QRectF& rect)
{
    if (index < 0 || index >= layout_.objects.size() || layout_.objects[index].rect == rect)
        return;
    remember();
    // The reference is taken after remember(): the stored copy shares its data with layout_ until
    // a write access separates them, and an earlier reference could change the undo step too.
    LayoutObject& o = layout_.objects[index];
    // A table keeps its columns filling its width: the last column takes up the change.
    if (o.type == ObjectType::Table && !o.table.columns.isEmpty() && rect.width() != o.rect.width()) {
        double others = 0;
        for (int c = 0; c + 1 < o.table.columns.size(); ++c)
            others += o.table.columns[c].width;
        // With columns of 30, 40 and 50, narrowing the table from 120 to 100 leaves 30 for the
        // last one.
        o.table.columns.back().width = std::max(5.0, rect.width() - others);
    }
    o.rect = rect;
    touch();
}

void LayoutModel::removeObject(int index)
{
    if (index < 0 || index >= layout_.objects.size())
        return;
    remember();
    layout_.objects.removeAt(index);
    selected_ = -1;
    others_.clear();
    touch();
    Q_EMIT selectionChanged(-1);
}

void LayoutModel::restack(int index, int step)
{
    const int target = index + step;
    if (index < 0 || index >= layout_.objects.size() || target < 0 || target >= layout_.objects.size())
        return;
    remember();
    layout_.objects.swapItemsAt(index, target);
    // The selection follows the object to its new place; a step past either end was refused above.
    selected_ = target;
    others_.clear();
    touch();
    Q_EMIT selectionChanged(target);
}

// The member must be part of layout_, as remember() stores only that. An equal value adds no undo
// step and sends no signal.
template <typename T> void LayoutModel::change(T& member, const T& value)
{
    if (member == value)
        return;
    remember();
    member = value;
    touch();
}

void LayoutModel::setSums(const QVector<SumSpec>& sums)
{
    change(layout_.sums, sums);
}

void LayoutModel::setPage(const PageSetup& page)
{
    change(layout_.page, page);
}

void LayoutModel::setSheet(const SheetSetup& sheet)
{
    change(layout_.sheet, sheet);
}

void LayoutModel::setDescription(const QString& description)
{
    change(layout_.description, description);
}

} // namespace zv::report
