#pragma once

#include <QString>

class QLineEdit;

// The amount boxes of the book-keeping windows: a typed "." or "," is the decimal comma, and the
// program's own form with thousands points ("1.190,00") can be typed as it is shown.
namespace zv
{

// A "." or "," typed into an amount box: a "," is put at the cursor. Typed at the end of a text whose
// comma is followed by exactly three digits, that comma was a thousands point ("1,190" and "," give
// "1.190,", and so on for "1.190.000,").
void trennerInBetragsbox(QLineEdit* box);

// Makes a box an amount box: a "." or "," typed there goes through trennerInBetragsbox.
void richteBetragsboxEin(QLineEdit* box);

// Why a text was taken from an amount box.
QString keinBetragHinweis(const QString& getippt);

// After an amount box was left: when it dropped what was typed (its text now empty, the typed text
// not), the status bar says why and the box takes the focus again to be typed anew. Returns whether
// it did.
bool erklaereVerworfenenBetrag(QLineEdit* box, const QString& getippt);

} // namespace zv
