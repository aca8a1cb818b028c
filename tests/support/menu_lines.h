#pragma once

#include <QList>
#include <QStringList>

class QAction;

namespace zv::test
{

// What a user reads in a menu tree, a toolbar or a menu bar, one line per entry: "name text",
// entries of a submenu indented by two spaces, "-" for a separator. With `withState` each line also
// says what the user can do with it: the shortcut in brackets, " (aus)" when it is disabled and
// " (verborgen)" when it is hidden.
QStringList menuLines(const QList<QAction*>& actions, bool withState = false);

} // namespace zv::test
