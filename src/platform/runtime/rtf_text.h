#pragma once

#include <QByteArray>
#include <QString>

namespace zv::runtime
{

// A text escaped for an RTF document in code page 1252: "\", "{" and "}" with a backslash, a line
// break as \line, a tab as \tab, characters of the code page beyond ASCII as \'hh and every other
// character as \uN? (one replacement character, as \uc1 says); other control characters are left out.
QByteArray rtfEscape(const QString& text);

} // namespace zv::runtime
