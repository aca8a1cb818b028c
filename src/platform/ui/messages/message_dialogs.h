#pragma once

#include "platform/ui/messages/message_box.h"

#include <QInputDialog>
#include <QMessageBox>
#include <memory>

// The real modal boxes behind the message module, built but not shown, so their buttons and icon
// can be checked without blocking.
namespace zv::ui
{

// A message box for a complete request (caption set, default button one of the set): German
// button texts, CR LF shown as a line break.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent);

// An input box with German buttons "OK" and "Abbrechen".
std::unique_ptr<QInputDialog> buildInputDialog(const InputRequest& request, QWidget* parent);

// The button of the set that a clicked standard button stands for.
MessageButton messageButtonFor(QMessageBox::StandardButton button);

} // namespace zv::ui
