#pragma once

#include <QString>
#include <array>

// The 13 fields of a paper transfer form. A field's number is its identity everywhere: the control
// of the window Gutschrift, its line in a ".gut" file, its position in Gutschrift_Tabelle and its
// place in the print.
namespace zv::gutschrift
{

inline constexpr int Anzahl_Felder = 13;
using Formularfelder = std::array<QString, Anzahl_Felder>;

enum Feld : int {
    Bank1 = 0,         // name of the originator's bank
    BIC = 1,           // BIC of the originator's bank
    Datum = 2,         // date
    Empfaenger = 3,    // name of the recipient
    IBAN2 = 4,         // IBAN of the recipient
    BIC2 = 5,          // BIC of the recipient's bank
    Bank2 = 6,         // name of the recipient's bank
    Waehrung = 7,      // currency
    Betrag = 8,        // amount
    Verwzweck1 = 9,    // purpose of payment, first line
    Verwzweck2 = 10,   // purpose of payment, second line
    Vendrakgeber = 11, // originator (account holder)
    IBAN1 = 12,        // IBAN of the originator
};

// Whether the window shows the field as a text box (BIC, Datum, IBAN1) rather than a combo box.
bool istTextfeld(int feld);
// The longest text the user may type: the combo fields' entry of Gutschrift_Laengen, the text
// boxes' own maximum (11, 10, 34).
int hoechstlaenge(int feld);
// Whether letters typed into the field become capitals (the BICs and IBANs).
bool inGrossbuchstaben(int feld);
// The field's name in Gutschrift_Tabelle ("Empfänger", "Währung", ...).
QString feldname(int feld);

// The fields as a ".gut" file keeps them: the text of a combo field longer than its limit cut to
// the limit; the text boxes whole.
Formularfelder zumSpeichern(const Formularfelder& felder);

} // namespace zv::gutschrift
