#include "support/drawn_texts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv::test
{

void DrawnTexts::watch(QWidget* box)
{
    QWidget* painted = box;
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->isEditable())
        painted = combo->lineEdit();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        painted = memo->viewport();
    painted_.insert(painted, box);
    painted->installEventFilter(this);
}

QString DrawnTexts::textOf(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(box))
        return label->text();
    return {};
}

bool DrawnTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (QWidget* box = painted_.value(watched)) {
            QStringList& texts = drawn_[box];
            const QString text = textOf(box);
            if (texts.isEmpty() || texts.last() != text)
                texts << text;
        }
    }
    return false;
}

} // namespace zv::test
