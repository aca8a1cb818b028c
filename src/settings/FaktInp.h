#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace zv
{

// "Bitte wählen...": the one-time choice of price mode and home currency of a new firm database.
// It cannot be closed before the choice is stored (unless storing failed: then it may be closed).
class FaktInp : public QDialog
{
  public:
    explicit FaktInp(QWidget* parent = nullptr);

    QComboBox* waehrung() const { return combo1_; }
    QRadioButton* brutto() const { return brutto_; }
    QRadioButton* netto() const { return netto_; }
    bool gespeichert() const { return gespeichert_; }
    void Weiter();

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool darfSchliessen() const { return gespeichert_ || speichernFehlgeschlagen_; }
    QComboBox* combo1_ = nullptr;
    QRadioButton* brutto_ = nullptr;
    QRadioButton* netto_ = nullptr;
    bool gespeichert_ = false;
    bool speichernFehlgeschlagen_ = false;
};

} // namespace zv
