#pragma once

#include "platform/report/layout.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace zv::report
{

// Page size and orientation; for labels and cards the grid of the sheet.
class PageSetupDialog : public QDialog
{
    Q_OBJECT
  public:
    PageSetupDialog(const Layout& layout, QWidget* parent = nullptr);
    PageSetup page() const;
    SheetSetup sheet() const;
    QString description() const;

  private:
    void paperChanged();
    void orientationChanged();
    QDoubleSpinBox* length(double value, double max);

    ProjectKind kind_;
    QLineEdit* description_;
    QComboBox* paper_;
    QComboBox* orientation_;
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QSpinBox* rows_ = nullptr;
    QSpinBox* columns_ = nullptr;
    QDoubleSpinBox* itemWidth_ = nullptr;
    QDoubleSpinBox* itemHeight_ = nullptr;
    QDoubleSpinBox* left_ = nullptr;
    QDoubleSpinBox* top_ = nullptr;
    QDoubleSpinBox* hGap_ = nullptr;
    QDoubleSpinBox* vGap_ = nullptr;
};

} // namespace zv::report
