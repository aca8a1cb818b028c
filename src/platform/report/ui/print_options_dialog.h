#pragma once

#include "platform/report/job_core.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QToolButton;

namespace zv::report
{

// The options dialog of a print: output target, printer (through the system's print dialog), export
// file, copies, page range and the start position on a label sheet.
class PrintOptionsDialog : public QDialog
{
    Q_OBJECT
  public:
    PrintOptionsDialog(QWidget* parent, const QString& title, const PrintChoice& choice, QPrinter& printer);
    PrintChoice choice() const;

  private:
    void targetChanged();
    void choosePrinter();
    void chooseFile();
    void updatePrinterText();

    PrintChoice choice_;
    QPrinter& printer_;
    QComboBox* target_;
    QLabel* printerText_;
    QToolButton* printerButton_;
    QLineEdit* file_;
    QToolButton* fileButton_;
    QSpinBox* copies_;
    QSpinBox* firstPage_;
    QSpinBox* lastPage_;
    QSpinBox* startPosition_;
};

} // namespace zv::report
