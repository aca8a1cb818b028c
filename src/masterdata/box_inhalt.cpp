/*
 * Reads and sets the text of an entry box by trying the supported widget classes in turn. A null
 * pointer or a widget of another class reads as empty and is left alone when set.
 */
#include "masterdata/box_inhalt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace zv
{

QString boxInhalt(const QWidget* box)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
        return edit->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
        return combo->isEditable() ? combo->currentText()
                                   : (combo->currentIndex() < 0 ? QString() : combo->currentText());
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box)) {
        return memo->toPlainText();
    }
    return {};
}

void setzeBoxInhalt(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        // setText would move the cursor to the end and clear the undo history even for an equal
        // text.
        if (edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        if (combo->isEditable()) {
            if (combo->currentText() != text) {
                combo->setEditText(text);
            }
        } else {
            // The comparison is case-sensitive and the first match wins: with the entries "kg" and
            // "Stk", the text "Stk" gives 1 and "stk" gives -1. An empty text skips the search, so
            // it clears the choice even if the list has an empty entry.
            int index = -1;
            for (int i = 0; i < combo->count() && !text.isEmpty(); ++i) {
                if (combo->itemText(i) == text) {
                    index = i;
                    break;
                }
            }
            if (combo->currentIndex() != index) {
                combo->setCurrentIndex(index);
            }
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        // An empty document is recognised without building its text, which spares toPlainText for
        // unused boxes.
        if (memo->document()->isEmpty() ? !text.isEmpty() : memo->toPlainText() != text) {
            memo->setPlainText(text);
        }
    }
}

} // namespace zv
