#pragma once

// The window "Umbuchung": an amount moved from one cash or bank place to another on a neutral
// account, written as an expense and an income in one go.

#include "platform/runtime/uhr.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv::db
{
class Database;
}

namespace zv::kasse
{

class UmbuchungDialog : public QDialog
{
    Q_OBJECT
  public:
    // `jahr` is the open year's file, written on OK; the accounts of kind "N" come from `firmenDB`.
    UmbuchungDialog(db::Database& jahr, db::Database& firmenDB, int kassenjahr, QWidget* parent = nullptr,
                    QDate heute = runtime::heute());

    // Boxes by the system's names: Text1(0, 1, 3, 4) date, voucher number, text, amount;
    // Combo1(2, 5, 6) account, from and to place.
    std::array<QLineEdit*, 5> Text1{};
    std::array<QComboBox*, 7> Combo1{};
    QList<std::int32_t> List1; // the account number of each entry of Combo1(2)
    QPushButton* EndButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void kontoGewaehlt(int position);
    void ok();

    db::Database& jahr_;
    db::Database& firmenDB_;
    int kassenjahr_;
    QDate heute_;
};

// Shows the transfer window modally; true when a transfer was written.
bool umbuchungEingeben(db::Database& jahr, db::Database& firmenDB, int kassenjahr, QWidget* parent = nullptr);

} // namespace zv::kasse
