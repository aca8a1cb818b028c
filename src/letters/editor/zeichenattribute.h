#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The character attribute word of the letter editor and the texts its date and time commands type.
namespace zv::briefe
{

inline constexpr int kFett = 1;
inline constexpr int kUnterstrichen = 2;
inline constexpr int kKursiv = 4;
inline constexpr int kDurchgestrichen = 8;
inline constexpr int kTiefgestellt = 16;
inline constexpr int kHochgestellt = 32;

// The word after a menu command switched one attribute: bold, underlined, italic and struck through
// are toggled; superscript and subscript are switched off when set, else switched on with the other
// one switched off. The other bits stay.
int umgeschaltet(int attribute, int bit);

// "16.03.2026" and "09:05".
QString datumText(const QDate& tag);
QString uhrzeitText(const QTime& zeit);

} // namespace zv::briefe
