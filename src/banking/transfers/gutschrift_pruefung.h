#pragma once

#include <QString>
#include <optional>

// The rules of the transfer form's fields: what typing lets through, and the checks that run when
// the user leaves the amount, the date, an IBAN or a BIC.
namespace zv::gutschrift
{

// The mark beside an IBAN or a BIC: correct, wrong, or clear (not checked, or no check possible).
enum class Pruefzeichen { Leer, Richtig, Falsch };

// A typed character in field `feld` whose text has `textlaenge` characters: the text to insert,
// or nothing when the key is refused. Capitals in the BIC and IBAN fields; "<" → "(", ">" → ")"
// and a double quote → "'" everywhere, so that placeholders and the quotes of a form file never
// come from the keyboard; a full combo field refuses every character (its whole text counts), a
// text box and the amount once their text without the `auswahl` selected characters is full. The
// amount's other keys are ruled by its amount box (richteBetragsboxEin) before they come here.
std::optional<QString> getippt(int feld, const QString& zeichen, int textlaenge, int auswahl = 0);

// The amount as the form shows it, read as every amount box reads it (no negative amount): the text
// as "#,##0.00" (1234,5 → 1.234,50), the empty text when it is empty or not taken; `zuGross` for
// 10,000,000 or more.
struct Betragspruefung {
    QString text;
    bool zuGross = false;
};
Betragspruefung pruefeBetrag(const QString& text);

// Leaving the date: "," and "." read as date separators; a valid date as "dd.mm.yyyy", anything
// else the empty text.
QString pruefeDatum(const QString& text);

// Leaving an IBAN field: correct for a valid IBAN (blanks between its groups allowed), wrong for
// anything else, the empty field included.
Pruefzeichen pruefeIban(const QString& text);

// Leaving a BIC field. A text of digits is a German bank code: known to the bank data, it is
// replaced by the bank's BIC (when the data name one) and the mark shows correct; unknown, the
// mark stays clear (no check possible). Any other text is a BIC: correct when a German bank
// carries it, wrong when it does not or has no BIC form; clear without bank data. `bankname` is
// the short name of the bank found (the originator's BIC fills Bank1 with it). The empty field
// stays clear. A failure of the bank data gives a clear mark.
struct BicPruefung {
    Pruefzeichen zeichen = Pruefzeichen::Leer;
    std::optional<QString> neuerText;
    QString bankname;
};
BicPruefung pruefeBic(const QString& text);

} // namespace zv::gutschrift
