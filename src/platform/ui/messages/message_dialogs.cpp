#include "platform/ui/messages/message_dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <algorithm>

namespace zv::ui
{
namespace
{

struct ButtonInfo {
    MessageButton button;
    QMessageBox::StandardButton standard;
    const char* english; // Qt's source text of the button
    const char* german;  // the text when no German translation is loaded
};

constexpr ButtonInfo buttonInfos[] = {
    {MessageButton::Ok, QMessageBox::Ok, "OK", "OK"},
    {MessageButton::Cancel, QMessageBox::Cancel, "Cancel", "Abbrechen"},
    {MessageButton::Yes, QMessageBox::Yes, "&Yes", "Ja"},
    {MessageButton::No, QMessageBox::No, "&No", "Nein"},
    {MessageButton::Retry, QMessageBox::Retry, "Retry", "Wiederholen"},
};

const ButtonInfo& infoOf(MessageButton button)
{
    for (const auto& info : buttonInfos) {
        if (info.button == button) {
            return info;
        }
    }
    return buttonInfos[0];
}

// Qt's German translation of a standard button, or the German text itself when none is loaded.
QString germanButtonText(MessageButton button)
{
    const auto& info = infoOf(button);
    const QString translated = QCoreApplication::translate("QPlatformTheme", info.english);
    return translated == QLatin1String(info.english) ? QString::fromUtf8(info.german) : translated;
}

QMessageBox::Icon qtIconFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QString shownText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// A short message must not cut off its caption: the box is at least as wide as the title bar needs
// for the caption in a bold face, its icon and its close button.
void keepCaptionWhole(QMessageBox& box, const QString& caption)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || caption.isEmpty())
        return;
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int titleBarButtonsAndMargins = 120;
    const int width = QFontMetrics(bold).horizontalAdvance(caption) + titleBarButtonsAndMargins;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

// A message taller than two thirds of the screen shows its text in a scrolling pane of that height,
// so the box and its buttons stay on the screen.
void scrollLongText(QMessageBox& box, const QWidget* parent)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!label || !grid || !screen)
        return;
    const int room = screen->availableGeometry().height() * 2 / 3;
    if (label->sizeHint().height() <= room)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* pane = new QScrollArea(&box);
    pane->setObjectName(QStringLiteral("MessageScroll"));
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setWidget(label);
    pane->setWidgetResizable(true);
    const int widest = std::min(label->sizeHint().width(), screen->availableGeometry().width() * 2 / 3);
    pane->setFixedSize(widest + pane->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(pane, row, column, rows, columns);
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(request.caption);
    box->setText(shownText(request.text));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(qtIconFor(request.icon));
    for (const MessageButton button : buttonsOf(request.buttons)) {
        const auto standard = infoOf(button).standard;
        box->addButton(standard)->setText(germanButtonText(button));
        if (request.defaultButton == button) {
            box->setDefaultButton(standard);
        }
    }
    keepCaptionWhole(*box, request.caption);
    scrollLongText(*box, parent);
    return box;
}

std::unique_ptr<QInputDialog> buildInputDialog(const InputRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(request.caption);
    dialog->setLabelText(shownText(request.prompt));
    dialog->setTextValue(request.defaultText);
    dialog->setOkButtonText(germanButtonText(MessageButton::Ok));
    dialog->setCancelButtonText(germanButtonText(MessageButton::Cancel));
    return dialog;
}

MessageButton messageButtonFor(QMessageBox::StandardButton button)
{
    for (const auto& info : buttonInfos) {
        if (info.standard == button) {
            return info.button;
        }
    }
    return MessageButton::Ok;
}

} // namespace zv::ui
