#pragma once

#include <QString>
#include <optional>

// The checks of a counterparty's bank data while it is typed (payee list, payment list, bank list):
// a BIC or German bank code looked up through the banking kit, an IBAN or account number checked,
// and an IBAN calculated from a bank code and account number. The checks inform and never block:
// the window shows the verdicts and stores what stands in the fields.
namespace zv::bankdaten
{

// The status picture beside a field: none, or a copy of one of the legend's three pictures.
enum class Bild { Leer, Korrekt, Falsch, KeinVerfahren };

inline constexpr auto nichtGefunden = "Bankleitzahl/BIC nicht gefunden oder falsches Format";

// Whether a trimmed text is a bank code or account number rather than a BIC or IBAN: digits only.
bool liestSichAlsZahl(const QString& text);

// The verdict on the BIC field.
struct BicFeld {
    Bild bild = Bild::Leer;
    QString info;                        // the label under the fields: bank information or nichtGefunden
    std::optional<QString> bankname;     // the kit's name of the bank, for the bank field
    std::optional<QString> bicStattCode; // a bank code the kit knows: the bank's BIC
};

// Leaving the BIC field: an empty text checks nothing; a bank code is looked up; a BIC is asked
// for, and the bank of its code is looked up, whose verdict counts. The bank information reads
// "Institut: " name, "Plz Ort: " postal code and town, "BIC: " BIC, joined by CR LF.
BicFeld pruefeBicFeld(const QString& text);

// The verdict on the IBAN field and whether an IBAN is to be calculated from it.
struct IbanFeld {
    Bild bild = Bild::Leer;
    bool berechnen = false; // the BIC field holds an eight-digit bank code, the IBAN field an account
};

// Leaving the IBAN field with the BIC field's text beside it: an IBAN is checked; an account number
// is checked against the bank of the code (or of the BIC) in the BIC field, when there is one.
IbanFeld pruefeIbanFeld(const QString& iban, const QString& bic);

// The outcome of Berechne_IBAN: the IBAN (empty when none was calculated), the BIC the kit gave
// with it, the text of IBAN_Label and a message to show.
struct IbanBerechnung {
    QString iban;
    QString bic;
    QString label;
    QString meldung;
    bool warnung = false; // the message is a warning (an error code), not an information
};
IbanBerechnung Berechne_IBAN(const QString& bankleitzahl, const QString& konto);

} // namespace zv::bankdaten
