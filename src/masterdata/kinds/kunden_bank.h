#pragma once

#include <QString>
#include <optional>

class QLineEdit;

// The bank rules of the customer boxes BIC (a BIC or a German bank code) and IBAN (an IBAN or an
// account number), on the banking kit. The boxes may hold the paper form with blanks; the rules read
// the electronic form.
namespace zv::kunden
{

// The picture beside the BIC and IBAN boxes.
enum class Pruefbild { Keins, Haken, Kreuz, Strich };
// The picture as the rich text of its label: a green tick, a red cross, a bold dash, nothing.
QString pruefbildText(Pruefbild bild);

// An IBAN or BIC box of `feldgroesse` characters kept in the electronic form: typed or pasted in the
// paper form, it takes the blanks of the groups in and drops them, and turns letters into capitals.
void nimmElektronischeForm(QLineEdit& box, int feldgroesse);

// Leaving the BIC box: the bank's short name for the Bank box (empty: leave the box), the text of
// BankInfo_Label and the picture.
struct BankSuche {
    QString kurzname;
    QString info;
    Pruefbild bild = Pruefbild::Keins;
};
// Nothing when the trimmed box is empty.
std::optional<BankSuche> sucheBank(const QString& bicBox);

// Leaving the IBAN box: the picture of the check (an account number is checked only with a bank code
// or BIC in the BIC box).
Pruefbild pruefeIbanBox(const QString& ibanBox, const QString& bicBox);

// The IBAN of a German bank code and account number, or the empty text; every calculation sets
// `berechneteBic`. Results other than a computed, valid IBAN show their message.
QString Berechne_IBAN(const QString& bankleitzahl, const QString& kontonummer, QString& berechneteBic);

// Leaving the IBAN box: when the BIC box holds an eight-digit bank code and the IBAN box an account
// number, the calculated BIC and IBAN that replace them; nothing otherwise.
struct IbanErsatz {
    QString bic;
    QString iban;
};
std::optional<IbanErsatz> berechneIbanBeimVerlassen(const QString& ibanBox, const QString& bicBox,
                                                    QString& berechneteBic);

} // namespace zv::kunden
