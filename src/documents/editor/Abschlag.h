#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv
{

// What the down-payment dialog hands to the text panel of the editor that opened it.
struct AbschlagUebergabe {
    QString text;
    QString preis; // negative
    QString mwst;
};

// "Abschlagzahlung": the gross amount and VAT rate of a down payment; the net amount and the text
// follow each change of either, in whichever order they are typed. Its take-over computes both again
// from the values then in the boxes.
class Abschlag : public QDialog
{
    Q_OBJECT

  public:
    explicit Abschlag(QWidget* parent = nullptr);

    std::array<QLineEdit*, 3> Text1{}; // gross amount, VAT rate, net amount (shown only)
    QPlainTextEdit* Text1_3 = nullptr; // the text
    QPushButton* Command1 = nullptr;   // Ü&bernehmen
    QPushButton* Command2 = nullptr;   // &Abbrechen

    const AbschlagUebergabe& uebergabe() const { return uebergabe_; }

  private:
    void betragVerlassen(int index);
    void rechne();
    void uebernehmen();

    QString automatischerText_;
    AbschlagUebergabe uebergabe_;
};

} // namespace zv
