#pragma once

#include "platform/report/layout.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace zv::report
{

class LayoutModel;
class TableLinesEditor;

// The properties of the selected object: position, size, contents, mask, font, alignment, frame,
// colours, picture, the print conditions, texts after the table, and for tables the columns, the
// header, footer and carry-over lines and the row style. Broken expressions of the object are shown.
class PropertyPanel : public QWidget
{
    Q_OBJECT
  public:
    PropertyPanel(LayoutModel* model, QWidget* parent = nullptr);
    // The names offered for pictures and conditions.
    void setNames(const QStringList& names);
    // Inserts "{name}" where the user is writing in the selected text. False when no text is selected.
    bool insertName(const QString& name);

  private:
    void load();
    void store();
    void loadTable(const TableSpec& table);
    void showErrors(const LayoutObject& o);
    void storeTable(TableSpec& table) const;
    void chooseColor(QPushButton* button);
    void choosePicture();
    void setRowShown(QWidget* field, bool shown);
    QDoubleSpinBox* lengthBox(double max = 2000.0);

    LayoutModel* model_;
    bool loading_ = false;
    QFormLayout* form_;
    QLineEdit* name_;
    QDoubleSpinBox* x_;
    QDoubleSpinBox* y_;
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QPlainTextEdit* text_;
    QComboBox* mask_;
    QFontComboBox* fontFamily_;
    QDoubleSpinBox* fontSize_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QWidget* fontRow_;
    QComboBox* align_;
    QComboBox* valign_;
    QCheckBox* wordWrap_;
    QDoubleSpinBox* frame_;
    QDoubleSpinBox* lineWidth_;
    QPushButton* lineColor_;
    QPushButton* fillColor_;
    QPushButton* textColor_;
    QLineEdit* pictureFile_;
    QWidget* pictureRow_;
    QComboBox* pictureVariable_;
    QCheckBox* keepAspect_;
    QComboBox* pageCondition_;
    QComboBox* requires_;
    QTableWidget* columns_;
    QWidget* columnButtons_;
    TableLinesEditor* headerLines_;
    TableLinesEditor* footer_;
    TableLinesEditor* carryBottom_;
    TableLinesEditor* carryTop_;
    QLineEdit* rowCondition_;
    QLineEdit* rowStyleCondition_;
    QCheckBox* rowStyleBold_;
    QPushButton* rowStyleFill_; // the background of the highlighted rows
    QLineEdit* condition_;
    QCheckBox* dropEmptyLines_;
    QCheckBox* followsTable_;
    QDoubleSpinBox* spaceAbove_;
    QLabel* errors_;
    QDoubleSpinBox* headerHeight_;
    QDoubleSpinBox* rowHeight_;
    QDoubleSpinBox* nextPagesTop_;
    QCheckBox* headerEveryPage_;
    QCheckBox* gridLines_;
    QFontComboBox* tableFont_;
    QDoubleSpinBox* tableFontSize_;
    QWidget* tableFontRow_;
};

} // namespace zv::report
