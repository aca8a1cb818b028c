#pragma once

#include <QString>

// The mail text files of the program folder: "Mail.txt" (the default body of single mails and of
// the customers' serial mail), "M_Mail.txt" (the default body of the employees' serial mail), one
// quoted item each, and "F_Mail.txt" and "L_Mail.txt" (subject and body of the mails that carry a
// customer document or a supplier order), two quoted items. Each item stands in double quotes followed by CR
// LF; a text may span several lines.
//
// A double quote inside a text is written doubled and read back as one, so such a text comes back
// whole; a text without one is written exactly in the old form. The files are written in the
// Windows code page (Windows-1252) as before; a text with a character that code page lacks is
// written as UTF-8 instead of losing it, and reading takes either.
namespace zv
{

inline const QString MailTextDatei = QStringLiteral("Mail.txt");
inline const QString FormMailTextDatei = QStringLiteral("F_Mail.txt");
inline const QString LieferMailTextDatei = QStringLiteral("L_Mail.txt");
inline const QString MitarbeiterMailTextDatei = QStringLiteral("M_Mail.txt");

// The first item of a body file of the program folder into `text`; false (the text untouched) when
// the file does not exist. Throws RuntimeError when it cannot be read or ends before its first item
// (62, an empty file).
bool liesMailText(const QString& dateiname, QString& text);

// Replaces a body file of the program folder with the one item. Throws RuntimeError.
void schreibeMailText(const QString& dateiname, const QString& text);

// Subject and body of "F_Mail.txt" or "L_Mail.txt".
struct Formulartext {
    QString betreff;
    QString text;
};

// Reads the subject, then the body into `ziel`; false when the file does not exist. A failure
// throws after what was read before it has been put into `ziel` (a file that ends after the
// subject fills the subject and throws 62).
bool liesFormulartext(Formulartext& ziel, const QString& dateiname = FormMailTextDatei);

// Replaces the file with the two items. Throws RuntimeError.
void schreibeFormulartext(const Formulartext& text, const QString& dateiname = FormMailTextDatei);

} // namespace zv
