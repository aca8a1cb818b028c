#include "support/menu_lines.h"

#include <QAction>
#include <QMenu>

namespace zv::test
{

namespace
{

void describe(const QList<QAction*>& actions, int depth, bool withState, QStringList& lines)
{
    for (const QAction* action : actions) {
        const QString indent(2 * depth, QLatin1Char(' '));
        if (action->isSeparator()) {
            lines << indent + QLatin1Char('-');
            continue;
        }
        QString line = indent + action->objectName() + QLatin1Char(' ') + action->text();
        if (withState) {
            if (!action->shortcut().isEmpty())
                line += QStringLiteral(" [%1]").arg(action->shortcut().toString());
            if (!action->isEnabled())
                line += QStringLiteral(" (aus)");
            if (!action->isVisible())
                line += QStringLiteral(" (verborgen)");
        }
        lines << line;
        if (action->menu())
            describe(action->menu()->actions(), depth + 1, withState, lines);
    }
}

} // namespace

QStringList menuLines(const QList<QAction*>& actions, bool withState)
{
    QStringList lines;
    describe(actions, 0, withState, lines);
    return lines;
}

} // namespace zv::test
