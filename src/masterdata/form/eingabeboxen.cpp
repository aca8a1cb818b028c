/*
 * Lets record windows treat their entry boxes alike: eingabeText and setzeEingabeText find the
 * kind of widget by qobject_cast and read or write its text. A line edit's text is converted
 * between its shown and its stored form on the way, so callers deal with the stored one. The
 * number helpers write through setzeEingabeText, while zeichenNachRegel works on single key
 * presses and inserts a replacement straight into the line edit.
 */
#include "masterdata/form/eingabeboxen.h"

#include "platform/ui/editing/memo_laid_out_when_drawn.h"
#include "platform/ui/editing/shown_number_box.h"
#include "platform/ui/editing/text_laid_out_when_drawn.h"
#include "platform/ui/messages/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv
{

QString eingabeText(const QWidget* box)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(box)) {
        return ui::storedFormIn(edit, ui::lineText(edit));
    }
    if (auto* combo = qobject_cast<const QComboBox*>(box)) {
        if (combo->isEditable()) {
            return ui::lineText(combo->lineEdit());
        }
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(box)) {
        return ui::memoText(memo);
    }
    if (auto* check = qobject_cast<const QCheckBox*>(box)) {
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    // A widget of another kind reads as empty, and setzeEingabeText leaves it alone.
    return {};
}

void setzeEingabeText(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        ui::setLineText(edit, ui::shownFormIn(edit, text));
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        if (combo->isEditable()) {
            if (ui::lineText(combo->lineEdit()) != text) {
                // Emptying also drops the entry chosen earlier, so no list index stays behind an
                // empty text.
                if (text.isEmpty()) {
                    combo->setCurrentIndex(-1);
                }
                ui::setEditText(combo, text);
            }
        } else {
            // An empty text skips the search and ends at -1, even if the list holds an empty
            // entry.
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
        ui::setMemoText(memo, text);
    } else if (auto* check = qobject_cast<QCheckBox*>(box)) {
        check->setChecked(text == QLatin1String("1"));
    }
}

void zahlZuGross(QWidget* box)
{
    ui::showMessage({.text = QStringLiteral("Zahl zu groß")});
    setzeEingabeText(box, {});
    box->setFocus();
}

void nimmZahlpruefung(QWidget* box, const Zahlpruefung& pruefung)
{
    if (pruefung.zuGross) {
        zahlZuGross(box);
    } else {
        setzeEingabeText(box, pruefung.text);
    }
}

bool zeichenNachRegel(QWidget* box, const QKeyEvent& event,
                      const std::function<std::optional<QChar>(QChar getippt)>& regel,
                      bool steuerzeichenGesperrt)
{
    const int key = event.key();
    const QString text = event.text();
    // Keys that yield no text, such as the arrows, or more than one character never reach the
    // rule.
    if (text.size() != 1 || text.at(0) == QLatin1Char('\b') || key == Qt::Key_Backspace ||
        key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
        return false;
    }
    // Ctrl+C arrives as character 3 and Enter as 13, so both are swallowed where control
    // characters are locked.
    if (text.at(0) < QChar(32)) {
        return steuerzeichenGesperrt;
    }
    const std::optional<QChar> zeichen = regel(text.at(0));
    if (!zeichen) {
        return true;
    }
    // An unchanged character is left to the widget's own key handling; inserting it here as well
    // would double it.
    if (*zeichen == text.at(0)) {
        return false;
    }
    // insert works at the cursor and replaces a selection, as typing does. If the rule turns a
    // comma into a point, the point goes in here and the true returned below keeps the comma out.
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->insert(QString(*zeichen));
    } else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) {
        combo->lineEdit()->insert(QString(*zeichen));
    }
    return true;
}

} // namespace zv
