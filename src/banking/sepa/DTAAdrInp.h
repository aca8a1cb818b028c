#pragma once

#include "banking/banks/bankdaten_pruefung.h"
#include "platform/ui/editing/record_editor.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::banking
{

// "DTA - Datei erstellen": the payment list DTA_Erfassung_Tabelle, one payment at a time (payee or
// payer, BIC, bank, IBAN, amount, two purpose lines and, for a direct debit, the mandate the debtor
// signed), browsed in the order of the name; the bank box offers the firm's five banks, whose BIC
// and IBAN it brings along. "Ü&bernehmen" takes open invoices over, "E&rstellen" opens the SEPA
// dialog. The status bar shows the number of payments and their total.
class DTAAdrInp : public ui::RecordEditor
{
  public:
    explicit DTAAdrInp(QWidget* parent = nullptr);
    ~DTAAdrInp() override;

    // The boxes in the order of the window: 0 name, 1 BIC, 2 bank (the line of the list), 3 IBAN,
    // 4 amount, 5 and 6 purpose lines, 7 mandate reference, 8 signature date.
    QLineEdit* sevText1(int box) const;
    QComboBox* bankliste() const;
    bankdaten::Bild bild(int index) const { return bilder_.at(std::size_t(index)); }
    QLabel* BankInfo_Label() const { return bankInfo_; }
    QLabel* IBAN_Label() const { return ibanLabel_; }
    QString DSatzPanel() const;
    QString BetragPanel() const;
    QPushButton* UebernahmeButton() const { return uebernahmeButton_; }
    QPushButton* CreateButton() const { return createButton_; }

    void Berechne_Gesamtsumme();
    void Uebernehme_Daten();
    void Erstellen();

  protected:
    void setFieldsEnabled(bool enabled) override;
    void showCount() override;
    void keyPressEvent(QKeyEvent* event) override;
    std::optional<record::Refusal> checkFields() override;

  private:
    void baueFenster();
    void ladeBanken();
    void bankGewaehlt(int eintrag);
    void bicVerlassen();
    void ibanVerlassen();
    void datumVerlassen();
    void setzeBild(int index, bankdaten::Bild bild);

    std::array<QLabel*, 2> image2_{};
    std::array<bankdaten::Bild, 2> bilder_{bankdaten::Bild::Leer, bankdaten::Bild::Leer};
    QLabel* bankInfo_ = nullptr;
    QLabel* ibanLabel_ = nullptr;
    QLabel* dsatzPanel_ = nullptr;
    QLabel* betragPanel_ = nullptr;
    QPushButton* uebernahmeButton_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

// The menu command "Belegloser Datenträgeraustausch": asks whether the payments of the last run go
// ("Datensätze der letzten DTA-Erstellung löschen?"), then shows the list.
void oeffneZahlungsliste(QWidget* parent);

} // namespace zv::banking
