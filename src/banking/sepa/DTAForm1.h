#pragma once

#include "banking/sepa/sepa_lauf.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zv::banking
{

// "Clearing-Stammdaten eingeben": the header of a SEPA file (ordering party, the firm's account
// holder, IBAN and BIC, collector reference, creation and execution date, two purpose lines,
// creditor id), direct debit or credit transfer, the kind of direct debit, the file format and the
// output folder. "SEPA-Datei &erstellen" writes the whole payment list and lists the payments left
// out with their reasons in the grid below; the accompanying note is offered afterwards.
class DTAForm1 : public QDialog
{
  public:
    explicit DTAForm1(QWidget* parent = nullptr);

    QLineEdit* Text1(int index) const { return text1_.at(std::size_t(index)); }
    QLineEdit* Text2() const { return text2_; }
    QRadioButton* optDTA(int index) const { return optDTA_.at(std::size_t(index)); }
    QComboBox* cmbLcCode() const { return cmbLcCode_; }
    QComboBox* cmbSeqType() const { return cmbSeqType_; }
    QComboBox* formatListe() const { return format_; }
    QLabel* Label1(int index) const { return label1_.at(std::size_t(index)); }
    QLabel* Label_Dateiname() const { return labelDateiname_; }
    // 0 IBAN, 1 BIC, 2 creditor id: empty, or "richtig"/"falsch" after the check.
    QString zeichen(int index) const;
    QTableWidget* sevgrid1() const { return grid_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* cmdStart() const { return cmdStart_; }
    QPushButton* EndButton() const { return endButton_; }
    QPushButton* AuswButton() const { return auswButton_; }

    sepa::Kopfdaten kopfdaten() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void baueFenster();
    void laden();
    void artGewaehlt();
    void feldVerlassen(int index);
    void setzeZeichen(int index, bool richtig);
    void speichern();
    void ordnerWaehlen();
    void beenden();
    void starten();
    void zeigeFehler(const QList<sepa::Fehlerzeile>& fehler);
    void begleitzettel(const QString& sepaDatei);

    std::array<QLineEdit*, 10> text1_{};
    std::array<QLabel*, 10> label1_{};
    std::array<QLabel*, 3> image2_{};
    std::array<QString, 3> zeichen_{};
    std::array<QRadioButton*, 2> optDTA_{};
    QLineEdit* text2_ = nullptr;
    QComboBox* cmbLcCode_ = nullptr;
    QComboBox* cmbSeqType_ = nullptr;
    QComboBox* waehrung_ = nullptr;
    QComboBox* format_ = nullptr;
    QLabel* lcLabel_ = nullptr;
    QLabel* labelDateiname_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QPushButton* auswButton_ = nullptr;
    QString vorEnter_; // a field's text while Enter is handled
};

} // namespace zv::banking
