/*
 * Shows why a box refuses or expects input, in a status bar and as a tooltip below the box, and
 * takes it back. The window's own status bar comes first, then the function given to
 * setMainStatusHint.
 */
#include "platform/ui/messages/input_hint.h"

#include <QStatusBar>
#include <QToolTip>
#include <QWidget>

namespace zv::ui
{

namespace
{

// Empty until setMainStatusHint is called; callers test it before use.
std::function<void(const QString&)>& mainStatusHint()
{
    static std::function<void(const QString&)> show;
    return show;
}

// What the main status bar was last given, so that only a box's own reason is taken back there.
QString& lastMainHint()
{
    static QString text;
    return text;
}

} // namespace

void explainInput(QWidget* box, const QString& text)
{
    if (!box)
        return;
    if (QStatusBar* own = box->window()->findChild<QStatusBar*>()) {
        own->showMessage(text, InputHintTimeout);
    } else if (mainStatusHint()) {
        lastMainHint() = text;
        mainStatusHint()(text);
    }
    if (box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

void withdrawInputHint(QWidget* box, const QString& text)
{
    if (!box || text.isEmpty())
        return;
    if (QStatusBar* own = box->window()->findChild<QStatusBar*>()) {
        // Compared first, so that a message shown since then by someone else stays.
        if (own->currentMessage() == text)
            own->clearMessage();
    } else if (mainStatusHint() && lastMainHint() == text) {
        lastMainHint().clear();
        mainStatusHint()(QString());
    }
    // The tooltip is shared by the whole application, so it too is hidden only while it shows this
    // text.
    if (QToolTip::isVisible() && QToolTip::text() == text)
        QToolTip::hideText();
}

void setMainStatusHint(std::function<void(const QString& text)> show)
{
    mainStatusHint() = std::move(show);
}

} // namespace zv::ui
