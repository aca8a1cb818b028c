#pragma once

#include "masterdata/kinds/kunden_bank.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace zv::kunden
{

// What the check of a customer's bank boxes shows while he is entered: the bank line of the BIC
// (BankInfo_Label) and the pictures beside the IBAN and BIC boxes, with the BIC last calculated.
class Bankanzeige
{
  public:
    // The three labels, made in `eltern`, the bank line three lines high.
    explicit Bankanzeige(QWidget* eltern);

    QLabel* info() const { return info_; }
    QLabel* ibanBild() const { return ibanBild_; }
    QLabel* bicBild() const { return bicBild_; }
    Pruefbild ibanPruefung() const { return ibanPruefung_; }
    Pruefbild bicPruefung() const { return bicPruefung_; }
    const QString& berechneteBic() const { return berechneteBic_; }

    // No bank line and no pictures: they belong to the entry of one customer.
    void leeren();
    // The BIC box left with `bic`: its bank's line and picture; the bank's short name for the Bank
    // box, empty when the box is to stay as it is.
    QString bicVerlassen(const QString& bic);
    // The IBAN box left with `iban` beside `bic`: the picture of its check; the BIC and IBAN that
    // replace the boxes when an IBAN was calculated from a bank code and account number.
    std::optional<IbanErsatz> ibanVerlassen(const QString& iban, const QString& bic);
    // The BIC or IBAN box left, the two boxes holding `bic` and `iban`: the texts to write into the
    // boxes, in this order: the box left in its stored form, then the bank's short name into the Bank
    // box (BIC) or the calculated BIC and IBAN (IBAN).
    std::vector<std::pair<int, QString>> bankboxVerlassen(int box, const QString& bic, const QString& iban);

  private:
    void zeige(QLabel* label, Pruefbild bild, Pruefbild& merker);

    QLabel* info_;
    QLabel* ibanBild_;
    QLabel* bicBild_;
    Pruefbild ibanPruefung_ = Pruefbild::Keins;
    Pruefbild bicPruefung_ = Pruefbild::Keins;
    QString berechneteBic_;
};

} // namespace zv::kunden
