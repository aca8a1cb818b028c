#pragma once

// The entry boxes of the chart-of-accounts editor that the shared record fields lack: the account
// number (digits, stored as a whole number), a percentage (shown "#,##0.00", a text that is no
// number keeps the stored value) and the five kind buttons (none chosen keeps the stored letter).

#include "platform/ui/record_editor_fields.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace zv::konten
{

// A one-line box: emptied, empty when it holds blanks only.
class ZeilenFeld : public ui::RecordField
{
  public:
    ZeilenFeld(int position, QString caption, QString emptyMessage, int maxLength);
    QWidget* widget() const override;
    QLineEdit* edit() const { return edit_; }
    void clear() override;
    bool isEmpty() const override;

  private:
    QLineEdit* edit_;
};

class KontonummerFeld : public ZeilenFeld
{
  public:
    KontonummerFeld(int position, QString caption, QString emptyMessage);
    void show(const QVariant& stored) override;
    QVariant value() const override;
};

class ProzentFeld : public ZeilenFeld
{
  public:
    ProzentFeld(int position, QString caption);
    void clear() override;
    void show(const QVariant& stored) override;
    QVariant value() const override;

  private:
    QVariant gezeigt_; // the stored value shown last
};

class KontoArtFeld : public ui::RecordField
{
  public:
    explicit KontoArtFeld(int position);
    QWidget* widget() const override;
    QRadioButton* knopf(int n) const { return knoepfe_.at(std::size_t(n)); }
    void waehle(const QString& buchstabe);
    void clear() override;
    void show(const QVariant& stored) override;
    bool isEmpty() const override;
    QVariant value() const override;

  private:
    QGroupBox* rahmen_;
    QButtonGroup* gruppe_;
    std::array<QRadioButton*, 5> knoepfe_{};
    QVariant gezeigt_;
};

} // namespace zv::konten
