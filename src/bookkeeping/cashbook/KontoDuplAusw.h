#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace zv::kasse
{

// The ten carried-over entries of a new booking as check boxes, saved into Konto_DuplAusw_Tabelle.
class KontoDuplAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit KontoDuplAusw(QWidget* parent = nullptr);

    QCheckBox* Check1(int i) const { return boxes_.at(std::size_t(i)); }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    std::array<QCheckBox*, 10> boxes_{};
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv::kasse
