#pragma once

#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"
#include "platform/record/record_session.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// The own sort orders of a kind of master data ("Eigene Sortierung definieren"): a description and
// up to five field names in the kind's sort table, added, browsed and deleted (no edit), through a
// record session on that table.
class SortInp : public QDialog, private record::RecordHooks
{
    Q_OBJECT

  public:
    explicit SortInp(const MasterDataKind& kind = customerKind(), QWidget* parent = nullptr);
    ~SortInp() override;

    QLineEdit* Text1() const { return text1_; }
    QComboBox* Combo1(int i) const { return combo1_.at(std::size_t(i - 1)); } // 1..5
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* DelButton() const { return delButton_; }
    QPushButton* EndButton() const { return endButton_; }

    void ShowCurrentRecord();
    void FirstDaten();
    void PrevDaten();
    void NextDaten();
    void LastDaten();
    void AddDaten();
    void SaveDaten();
    void CancelDaten();
    void DelDaten();

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;
    void showMode();
    void clearFields();

    const MasterDataKind& kind_;
    std::unique_ptr<record::RecordSession> session_;
    QLineEdit* text1_ = nullptr;
    std::array<QComboBox*, 5> combo1_{};
    QPushButton* addButton_ = nullptr;
    QPushButton* delButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    std::array<QPushButton*, 4> browse_{};
};

// The suppliers' own sort orders in Lft_Sort_Tabelle, opened by the supplier print dialogs.
class LftSortInp : public SortInp
{
    Q_OBJECT
  public:
    explicit LftSortInp(QWidget* parent = nullptr);
};

// The employees' own sort orders in M_Sort_Tabelle, opened by the employee sort choice.
class Verk_SortInp : public SortInp
{
    Q_OBJECT
  public:
    explicit Verk_SortInp(QWidget* parent = nullptr);
};

} // namespace zv
