#pragma once

#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// The command table of a window: every command by the name of its action (the object name the
// menu item or toolbar button carries), the menus and the toolbar built from lists of entries, the
// keys bound to commands, and the keyboard help. One runner wraps every command (errors trapped,
// the focus given back), so a menu item, its toolbar button and its key do exactly the same.
namespace zv::ui
{

// An entry of a menu or of the toolbar: the action's object name, its text (a toolbar button's
// tip), what it runs, its icon (toolbar) and its shortcut (menu). An entry with entries of its own
// is a menu (on the bar or inside another menu); an entry without a name is a separator.
struct CommandEntry {
    QString name;
    QString text;
    std::function<void()> run{};
    QIcon icon{};
    QKeySequence shortcut{};
    std::vector<CommandEntry> entries{};
    int separatorEvery = 0; // a menu's separator before every n-th entry after the first
};

// Entries written as tables: names in Latin-1, texts in UTF-8.
CommandEntry item(const char* name, const char* text, std::function<void()> run, QKeySequence shortcut = {});
CommandEntry separator();
CommandEntry menu(const char* name, const char* title, std::vector<CommandEntry> entries,
                  int separatorEvery = 0);
CommandEntry toolButton(const char* name, const char* tip, QIcon icon, std::function<void()> run);

// What the keyboard help of a window shows: its title, its lines from top to bottom, the line set
// as a heading (counted from 1) and the lines after which a wider gap follows.
struct KeyboardHelp {
    QString objectName;
    QString title;
    QStringList lines;
    int heading = 0;
    QList<int> gapsAfter;
};

class CommandTable
{
  public:
    explicit CommandTable(QWidget& window) : window_(window) {}

    // What runs around each command; by default the command alone.
    using Runner = std::function<void(const QString& name, const std::function<void()>& command)>;
    void setRunner(Runner runner) { runner_ = std::move(runner); }

    // A command without menu item or button (reached by a key or by name).
    void addCommand(const QString& name, std::function<void()> run);
    // A menu of `bar` named `name` (its menu action carries the name too) with the entries in
    // order; with `separatorEvery` n > 0 a separator goes before every n-th entry after the first.
    QMenu* addMenu(QMenuBar& bar, const QString& name, const QString& title,
                   const std::vector<CommandEntry>& entries, int separatorEvery = 0);
    // A command standing on the menu bar itself.
    QAction* addBarCommand(QMenuBar& bar, const CommandEntry& entry);
    // The menu bar from a table: each entry with entries a menu (`menu`), each other a command on
    // the bar itself.
    void addMenus(QMenuBar& bar, const std::vector<CommandEntry>& menus);
    // The toolbar's buttons in order, each with its icon and its text as tip.
    void fillToolbar(QToolBar& bar, const std::vector<CommandEntry>& entries);

    void bindKey(int key, const QString& name) { keys_.insert(key, name); }
    bool hasKey(int key) const { return keys_.contains(key); }
    // Runs the command of a key; false when no command is bound to it.
    bool runKey(int key);
    // Runs a command as its menu item, button or key does; an unknown name does nothing.
    void run(const QString& name);
    bool contains(const QString& name) const { return commands_.contains(name); }
    // The action of a command or of a menu (nullptr when there is none).
    QAction* action(const QString& name) const { return actions_.value(name); }

    // The keyboard help, shown by the command `command` through `show` (the window's dialog).
    void setKeyboardHelp(const QString& command, KeyboardHelp help,
                         std::function<void(QWidget* parent, const KeyboardHelp& help)> show);
    const KeyboardHelp& keyboardHelp() const { return help_; }

  private:
    QAction* addAction(QAction* action, const CommandEntry& entry);
    void nameMenu(QMenu& menu, const QString& name);
    void fillMenu(QMenu& menu, const std::vector<CommandEntry>& entries, int separatorEvery);

    QWidget& window_;
    Runner runner_;
    QHash<QString, std::function<void()>> commands_;
    QHash<QString, QAction*> actions_;
    QHash<int, QString> keys_;
    KeyboardHelp help_;
};

// The browse keys of a window that shows one row at a time, bound to the commands of those names:
// Home the first row, Page Up the previous, Page Down the next, End the last.
void bindBrowseKeys(CommandTable& table, const QString& first, const QString& previous, const QString& next,
                    const QString& last);

} // namespace zv::ui
