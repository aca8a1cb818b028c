#pragma once

#include "platform/report/layout.h"

#include <QObject>

namespace zv::report
{

// The layout being designed, with the selected object. Every change goes through here and is
// announced, so that the page, the property panel and the file stay in step.
class LayoutModel : public QObject
{
    Q_OBJECT
  public:
    explicit LayoutModel(QObject* parent = nullptr);

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout);
    // Reads a layout file; a file that does not exist gives a new layout of `kind`. False with a
    // message for a file that cannot be read.
    bool load(const QString& path, ProjectKind kind, QString* error);
    bool save(const QString& path, QString* error);
    bool isDirty() const { return dirty_; }

    // The area objects are placed on: the page of a list, one label or card otherwise (millimetres).
    QSizeF designArea() const;

    // The selected object that the property panel shows (-1: none); others may be selected with it.
    int selected() const { return selected_; }
    const LayoutObject* selectedObject() const;
    // Selects one object alone (-1: none).
    void select(int index);
    // Every selected object, in drawing order.
    QList<int> selection() const;
    bool isSelected(int index) const;
    // Adds an object to the selection or takes it out (Shift or Ctrl and a click).
    void toggleSelected(int index);
    // Selects these objects; the last one is the one the panel shows.
    void selectObjects(const QList<int>& indexes);
    // Sets the places of several objects as one change.
    void setObjectRects(const QList<int>& indexes, const QVector<QRectF>& rects);
    void removeSelection();
    // Lines the selected objects up with the one the panel shows, gives them its size, or spreads
    // them evenly between the outer ones.
    enum class Arrangement {
        Left,
        Right,
        Top,
        Bottom,
        CentreAcross,
        CentreDown,
        DistributeAcross,
        DistributeDown,
        SameWidth,
        SameHeight
    };
    void arrange(Arrangement how);
    // The topmost object at a point, or -1.
    int objectAt(QPointF mm) const;

    // Adds an object of a type with its usual settings; it becomes the selected object. A second
    // table is refused (-1): a list has one table.
    int addObject(ObjectType type, const QRectF& rect);
    // Adds a text object at a point that inserts a variable or field, named after it.
    int addNameText(QPointF at, const QString& name);
    void updateObject(int index, const LayoutObject& object);
    void setObjectRect(int index, const QRectF& rect);
    // Moves the right border of a table's column to `x` (millimetres): an inner border takes the width
    // from the next column or gives it to it, the last border widens or narrows the table.
    void moveColumnBorder(int index, int column, double x);
    // Moves a table's column `from` to the place `to`, with its width, title and contents; the cells of
    // header, footer and carry-over lines that have one cell per column go along.
    void moveColumn(int index, int from, int to);
    void removeObject(int index);
    // Moves the object one step to the front (+1) or back (-1) of the drawing order.
    void restack(int index, int step);
    void setPage(const PageSetup& page);
    void setSheet(const SheetSetup& sheet);
    void setDescription(const QString& description);
    void setSums(const QVector<SumSpec>& sums);
    // A copy of an object, a little below and to the right; it becomes the selected object. The table
    // is not copied (-1): a list has one table.
    int duplicate(int index);
    // The objects at `indexes` as the text that the clipboard carries (a layout holding just them).
    QByteArray objectsText(const QList<int>& indexes) const;
    // Adds the objects of a clipboard text, a little below and to the right of where they were; the
    // last becomes the selected object. A table is left out when the layout has one. The number added.
    int pasteObjects(const QByteArray& text);
    // Whether an object lies wholly on the design area.
    bool liesInArea(const LayoutObject& o) const;
    // Moves every object that leaves the design area back onto it, narrowing (a table: its columns)
    // or lowering what is larger than the area. The number of objects changed.
    int fitIntoArea();
    // The changes between the two, a drag with the mouse, are taken back as one; the next change is
    // a step of its own.
    void beginGesture();
    void endGesture();
    // Takes back the last change; changes in quick succession (a drag, typing) count as one.
    void undo();
    bool canUndo() const { return !history_.isEmpty(); }
    // Makes the last change taken back again, until a new change is made.
    void redo();
    bool canRedo() const { return !future_.isEmpty(); }

  Q_SIGNALS:
    void changed();
    void selectionChanged(int index);

  private:
    void touch();
    void remember();
    // Makes the last layout of `from` the current one; the current one goes to `to`.
    void restore(QVector<Layout>& from, QVector<Layout>& to);
    // Sets a part of the layout, remembered for undo and announced, when it differs.
    template <typename T> void change(T& member, const T& value);
    Layout layout_;
    QVector<Layout> history_;
    QVector<Layout> future_; // changes taken back, the last taken back last
    qint64 lastChange_ = 0;
    bool inGesture_ = false;
    bool gestureRemembered_ = false;
    int selected_ = -1;
    QList<int> others_; // further selected objects
    bool dirty_ = false;
};

} // namespace zv::report
