#include "platform/ui/editing/command_table.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::ui
{
namespace
{

// The texts of a menu's entries in order, "-" for a separator.
QStringList entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return texts;
}

struct CommandTableTest : ::testing::Test {
    QWidget window;
    QMenuBar bar{&window};
    QToolBar toolbar{&window};
    CommandTable table{window};
    QStringList ran;

    CommandEntry entry(const char* name)
    {
        const QString text = QString::fromLatin1(name);
        return {text, text, [this, text] { ran << text; }};
    }
};

TEST_F(CommandTableTest, MenusToolbarAndKeysRunTheSameCommandThroughTheRunner)
{
    table.setRunner([this](const QString& name, const std::function<void()>& command) {
        ran << "vor " + name;
        command();
    });
    QMenu* menu = table.addMenu(bar, "mnuA", "&A",
                                {entry("a1"), entry("a2"), entry("a3"), entry("a4"), entry("a5")}, 2);
    EXPECT_EQ(entries(*menu), QStringList({"a1", "a2", "-", "a3", "a4", "-", "a5"}));
    EXPECT_EQ(table.action("mnuA"), menu->menuAction());
    table.fillToolbar(toolbar, {entry("k1"), {}, entry("k2")});
    ASSERT_EQ(toolbar.actions().size(), 3);
    EXPECT_TRUE(toolbar.actions().at(1)->isSeparator());
    EXPECT_EQ(table.action("k2")->toolTip(), "k2");
    table.bindKey(Qt::Key_F2, "a2");

    table.action("a1")->trigger();
    table.action("k2")->trigger();
    EXPECT_TRUE(table.runKey(Qt::Key_F2));
    EXPECT_FALSE(table.runKey(Qt::Key_F3));
    table.run("unbekannt");
    EXPECT_EQ(ran, QStringList({"vor a1", "a1", "vor k2", "k2", "vor a2", "a2"}));
}

TEST_F(CommandTableTest, AMenuBarIsBuiltFromATableWithSubmenusShortcutsAndBarCommands)
{
    const auto lauf = [this](const char* name) { return [this, name] { ran << name; }; };
    table.addMenus(
        bar, {menu("mnuDatei", "&Datei",
                   {item("mnuNeu", "&Neu", lauf("mnuNeu"), QKeySequence(Qt::CTRL | Qt::Key_N)), separator(),
                    menu("mnuExport", "&Export",
                         {item("mnuExp1", "Textdatei (;)", lauf("mnuExp1")),
                          item("mnuExp2", "Textdatei (Tab)", lauf("mnuExp2")),
                          item("mnuExp3", "Excel", lauf("mnuExp3"))},
                         2),
                    item("mnuEnde", "&Beenden", lauf("mnuEnde"))}),
              item("mnuHilfe", "&Hilfe", lauf("mnuHilfe"))});

    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions().at(0), table.action("mnuDatei"));
    EXPECT_EQ(bar.actions().at(1), table.action("mnuHilfe"));
    QMenu* datei = table.action("mnuDatei")->menu();
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->objectName(), "mnuDatei");
    EXPECT_EQ(entries(*datei), QStringList({"mnuNeu", "-", "mnuExport", "mnuEnde"}));
    EXPECT_EQ(table.action("mnuNeu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(table.action("mnuEnde")->shortcut().isEmpty());
    QMenu* export_ = table.action("mnuExport")->menu();
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(export_->title(), "&Export");
    EXPECT_EQ(entries(*export_), QStringList({"mnuExp1", "mnuExp2", "-", "mnuExp3"}));
    EXPECT_EQ(table.action("mnuExp2")->text(), "Textdatei (Tab)");

    table.action("mnuExp2")->trigger();
    table.action("mnuHilfe")->trigger();
    table.run("mnuNeu");
    EXPECT_EQ(ran, QStringList({"mnuExp2", "mnuHilfe", "mnuNeu"}));
}

TEST_F(CommandTableTest, TheKeyboardHelpIsShownByItsCommandWithTheWindowAsParent)
{
    QWidget* parent = nullptr;
    QStringList lines;
    table.setKeyboardHelp(
        "mnuHilfe",
        {.objectName = "Hilfe", .title = {}, .lines = {"<F2>: neu"}, .heading = 0, .gapsAfter = {}},
        [&](QWidget* p, const KeyboardHelp& help) {
            parent = p;
            lines = help.lines;
        });
    table.addBarCommand(bar, {"mnuHilfe", "Tastaturbelegung", {}});
    table.action("mnuHilfe")->trigger();
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(lines, QStringList{"<F2>: neu"});
}

} // namespace
} // namespace zv::ui
