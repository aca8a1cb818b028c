#pragma once

#include "platform/report/report_types.h"
#include "platform/report/value_set.h"

#include <QDialog>

class QAction;
class QScrollArea;

namespace zv::report
{

class LayoutModel;
class NameList;
class PageCanvas;
class PropertyPanel;

// The layout designer: the page with its objects in the middle, the caller's variables and fields with
// their sample contents on the left, the properties of the selected object on the right. The user
// places, moves and resizes objects with the mouse, sets the page and sheet, previews with the sample
// data and saves the file.
class DesignerWindow : public QDialog
{
    Q_OBJECT
  public:
    DesignerWindow(QWidget* parent, const QString& title, ProjectKind kind, QString layoutPath,
                   const ValueSet& samples);
    ~DesignerWindow() override;
    // False with a message when the file exists but cannot be read.
    bool load(QString* error);
    // Writes the layout file; false after showing why it failed.
    bool save();
    // Renders the layout with the sample data into a preview and shows it.
    void preview();
    void pageSetup();
    // The sums and counters of a list.
    void editSums();
    // The selected object to the clipboard, and the clipboard's objects into the layout.
    void copy();
    void paste();
    static QString objectsMimeType();

    LayoutModel& model() const { return *model_; }
    PageCanvas* canvas() const { return canvas_; }
    PropertyPanel* properties() const { return properties_; }
    NameList* names() const { return names_; }
    QAction* action(const QString& objectName) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // Esc cancels what is under way or clears the selection; it never closes the designer.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool mayClose();
    // A double-clicked name goes into the selected text, else into a new text at the view's centre.
    void insertName(const QString& name);
    QPointF viewCentre() const;
    void updateActions();

    ProjectKind kind_;
    QString path_;
    ValueSet samples_;
    LayoutModel* model_;
    PageCanvas* canvas_;
    PropertyPanel* properties_;
    NameList* names_;
    QWidget* splitter_;
    QScrollArea* canvasScroll_;
    QString title_;
};

// Opens the designer on a layout file (a new layout of `kind` when the file does not exist) with the
// variables and fields of `samples` to insert, and returns when the user closes it.
int runDesigner(QWidget* parent, const QString& title, ProjectKind kind, const QString& layoutPath,
                const ValueSet& samples);

} // namespace zv::report
