#pragma once

#include "platform/report/layout.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace zv::report
{

// The sums and counters of a list layout: a row each with its name, the expression summed, the
// condition of the rows it takes and whether it counts them. Broken expressions are shown.
class SumsDialog : public QDialog
{
    Q_OBJECT
  public:
    SumsDialog(const QVector<SumSpec>& sums, QWidget* parent = nullptr);
    // The sums as edited; rows without a name are left out.
    QVector<SumSpec> sums() const;
    QTableWidget* table() const { return table_; }

  private:
    void showErrors();
    QTableWidget* table_;
    QLabel* errors_;
};

} // namespace zv::report
