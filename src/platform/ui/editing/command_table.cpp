/*
 * Turns lists of entries into menus, menu bar commands and toolbar buttons, and routes each of
 * them through one lookup by name. `addAction` records the action and its command under the
 * entry's name and connects the trigger to `run`; `runKey` reaches the same `run` from a key.
 * There the command is looked up and handed to the runner if one is set. Since names are resolved
 * only when something is triggered, commands, keys and the runner may be set in any order.
 */
#include "platform/ui/editing/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace zv::ui
{

CommandEntry item(const char* name, const char* text, std::function<void()> run, QKeySequence shortcut)
{
    return {.name = QString::fromLatin1(name),
            .text = QString::fromUtf8(text),
            .run = std::move(run),
            .shortcut = std::move(shortcut)};
}

// The empty name is what marks a separator when menus and toolbars are filled.
CommandEntry separator()
{
    return {};
}

CommandEntry menu(const char* name, const char* title, std::vector<CommandEntry> entries, int separatorEvery)
{
    return {.name = QString::fromLatin1(name),
            .text = QString::fromUtf8(title),
            .entries = std::move(entries),
            .separatorEvery = separatorEvery};
}

CommandEntry toolButton(const char* name, const char* tip, QIcon icon, std::function<void()> run)
{
    return {QString::fromLatin1(name), QString::fromUtf8(tip), std::move(run), std::move(icon)};
}

void CommandTable::addCommand(const QString& name, std::function<void()> run)
{
    commands_.insert(name, std::move(run));
}

// A name used twice, say in a menu and on the toolbar, keeps the action added last in `actions_`,
// while both actions still run the same command.
QAction* CommandTable::addAction(QAction* action, const CommandEntry& entry)
{
    action->setObjectName(entry.name);
    actions_.insert(entry.name, action);
    if (!entry.shortcut.isEmpty()) {
        action->setShortcut(entry.shortcut);
    }
    // An entry without a function leaves the table alone, so it can stand for a command added by
    // `addCommand` under its name.
    if (entry.run) {
        addCommand(entry.name, entry.run);
    }
    const QString name = entry.name;
    // Captures the name, not the function, so a command replaced later takes effect here too. With
    // the window as context the connection ends when the window is destroyed; the table itself
    // must outlive any trigger before that.
    QObject::connect(action, &QAction::triggered, &window_, [this, name] { run(name); });
    return action;
}

void CommandTable::nameMenu(QMenu& menu, const QString& name)
{
    menu.setObjectName(name);
    menu.menuAction()->setObjectName(name);
    actions_.insert(name, menu.menuAction());
}

// Explicit separators are not counted in `index`. With `separatorEvery` 3 and seven named entries,
// separators go before the fourth and the seventh (`index` 3 and 6); 0 adds none.
void CommandTable::fillMenu(QMenu& menu, const std::vector<CommandEntry>& entries, int separatorEvery)
{
    int index = 0;
    for (const CommandEntry& entry : entries) {
        if (entry.name.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        if (separatorEvery > 0 && index > 0 && index % separatorEvery == 0) {
            menu.addSeparator();
        }
        ++index;
        if (!entry.entries.empty()) {
            QMenu* submenu = menu.addMenu(entry.text);
            nameMenu(*submenu, entry.name);
            // A submenu counts from zero with its own interval, not that of the menu around it.
            fillMenu(*submenu, entry.entries, entry.separatorEvery);
            continue;
        }
        addAction(menu.addAction(entry.text), entry);
    }
}

QMenu* CommandTable::addMenu(QMenuBar& bar, const QString& name, const QString& title,
                             const std::vector<CommandEntry>& entries, int separatorEvery)
{
    QMenu* menu = bar.addMenu(title);
    nameMenu(*menu, name);
    fillMenu(*menu, entries, separatorEvery);
    return menu;
}

void CommandTable::addMenus(QMenuBar& bar, const std::vector<CommandEntry>& menus)
{
    for (const CommandEntry& entry : menus) {
        // A menu whose list is empty therefore becomes a command on the bar.
        if (entry.entries.empty()) {
            addBarCommand(bar, entry);
        } else {
            addMenu(bar, entry.name, entry.text, entry.entries, entry.separatorEvery);
        }
    }
}

QAction* CommandTable::addBarCommand(QMenuBar& bar, const CommandEntry& entry)
{
    return addAction(bar.addAction(entry.text), entry);
}

void CommandTable::fillToolbar(QToolBar& bar, const std::vector<CommandEntry>& entries)
{
    for (const CommandEntry& entry : entries) {
        if (entry.name.isEmpty()) {
            bar.addSeparator();
            continue;
        }
        QAction* action = bar.addAction(entry.icon, entry.text);
        action->setToolTip(entry.text);
        addAction(action, entry);
    }
}

bool CommandTable::runKey(int key)
{
    const auto found = keys_.constFind(key);
    if (found == keys_.constEnd()) {
        return false;
    }
    // The result tells only that the key is bound: a binding to an unknown name runs nothing and
    // still gives true.
    run(*found);
    return true;
}

void CommandTable::run(const QString& name)
{
    const auto command = commands_.constFind(name);
    if (command == commands_.constEnd()) {
        return;
    }
    // The runner has to call the command itself; if it doesn't, nothing runs.
    if (runner_) {
        runner_(name, *command);
    } else {
        (*command)();
    }
}

void CommandTable::setKeyboardHelp(const QString& command, KeyboardHelp help,
                                   std::function<void(QWidget* parent, const KeyboardHelp& help)> show)
{
    help_ = std::move(help);
    // The command reads `help_` when it runs, so after a second call an earlier help command shows
    // the newer help as well.
    addCommand(command, [this, show = std::move(show)] { show(&window_, help_); });
}

// Replaces what these four keys were bound to before; the named commands need not exist yet.
void bindBrowseKeys(CommandTable& table, const QString& first, const QString& previous, const QString& next,
                    const QString& last)
{
    table.bindKey(Qt::Key_Home, first);
    table.bindKey(Qt::Key_PageUp, previous);
    table.bindKey(Qt::Key_PageDown, next);
    table.bindKey(Qt::Key_End, last);
}

} // namespace zv::ui
