#pragma once

#include "platform/ui/messages/input_hint.h"
#include "support/typing.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace zv::test
{

// What the status bar says about a box that dropped an entry: the status bar of the box's window, or
// the program's main status bar (caught while this lives).
class InputHints
{
  public:
    InputHints()
    {
        ui::setMainStatusHint([this](const QString& text) { main_ = text; });
    }
    ~InputHints() { ui::setMainStatusHint({}); }
    InputHints(const InputHints&) = delete;
    InputHints& operator=(const InputHints&) = delete;

    QString of(const QWidget* box) const
    {
        if (const QStatusBar* own = box->window()->findChild<QStatusBar*>())
            return own->currentMessage();
        return main_;
    }
    void clear(const QWidget* box)
    {
        if (QStatusBar* own = box->window()->findChild<QStatusBar*>())
            own->clearMessage();
        main_.clear();
    }

  private:
    QString main_;
};

// A text typed into a box and the box left: the text it holds then, and the hint the status bar
// gives (empty: none).
struct BoxEntry {
    int box;
    const char* typed;
    const char* after;
    QString hint;
};

// Types each entry into its box (`box` gives the box of a number) and leaves it, and checks the box's
// text and the hint.
inline void checkBoxEntries(const std::function<QLineEdit*(int)>& box,
                            std::initializer_list<BoxEntry> entries)
{
    InputHints hints;
    for (const BoxEntry& entry : entries) {
        QLineEdit* edit = box(entry.box);
        hints.clear(edit);
        typeAndLeave(edit, QString::fromUtf8(entry.typed));
        EXPECT_EQ(edit->text().toStdString(), entry.after) << entry.typed;
        EXPECT_EQ(hints.of(edit).toStdString(), entry.hint.toStdString()) << entry.typed;
    }
}

} // namespace zv::test
