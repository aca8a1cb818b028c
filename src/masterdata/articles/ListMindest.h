#pragma once

#include <QDialog>

class QPushButton;

namespace zv::ui
{
class BoundGrid;
}

namespace zv::report
{
class ReportControl;
}

namespace zv
{

// "Mindestbestand unterschritten bei...": the articles whose current stock lies below their
// minimum stock, ordered by description, with number, description, unit, size, colour, group,
// stock and minimum ("Mindest"). "Liste &drucken" prints them on the layout "Mindest.lst" of the
// program folder; the window changes no data and hands nothing back.
class ListMindest : public QDialog
{
    Q_OBJECT

  public:
    explicit ListMindest(QWidget* parent = nullptr);

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* EndButton() const { return endButton_; }
    report::ReportControl* ListLabel1() const { return listLabel1_; }

    void Refresh_Grid();
    void Drucken();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool aktiviert_ = false;
    ui::BoundGrid* grid_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* endButton_ = nullptr;
    report::ReportControl* listLabel1_ = nullptr;
};

} // namespace zv
