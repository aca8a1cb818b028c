#include "masterdata/eingabeboxen.h"

#include "platform/record/record_session.h"
#include "platform/ui/message_box.h"
#include "platform/ui/record_outcome_message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace zv
{

QString eingabeText(const QWidget* box)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(box)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(box)) {
        return combo->isEditable() ? combo->currentText()
                                   : (combo->currentIndex() < 0 ? QString() : combo->currentText());
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(box)) {
        return memo->toPlainText();
    }
    if (auto* check = qobject_cast<const QCheckBox*>(box)) {
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

void setzeEingabeText(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        if (edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        if (combo->isEditable()) {
            if (combo->currentText() != text) {
                if (text.isEmpty()) {
                    combo->setCurrentIndex(-1);
                }
                combo->setEditText(text);
            }
        } else {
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
        if (memo->document()->isEmpty() ? !text.isEmpty() : memo->toPlainText() != text) {
            memo->setPlainText(text);
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(box)) {
        check->setChecked(text == QLatin1String("1"));
    }
}

bool ohneUmschalter(const QKeyEvent* event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool istEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool zumEnde(record::RecordSession* session, bool erster)
{
    if (!session || !session->isOpen()) {
        ui::showOutcome(record::Outcome::NoRecords);
        return false;
    }
    return !ui::showOutcome(erster ? session->first() : session->last());
}

bool schritt(record::RecordSession* session, bool vorwaerts)
{
    if (!session || !session->isOpen()) {
        ui::showOutcome(record::Outcome::AtEnd);
        return false;
    }
    const record::Outcome ergebnis = vorwaerts ? session->next() : session->previous();
    ui::showOutcome(ergebnis);
    return ergebnis != record::Outcome::AtEnd;
}

bool loescheNachFrage(record::RecordSession* session)
{
    if (!session || !session->hasCurrentRow()) {
        ui::showOutcome(record::Outcome::NoCurrentRecord);
        return false;
    }
    if (ui::showMessage({.text = QStringLiteral("Aktuellen Datensatz löschen?"),
                         .buttons = ui::MessageButtons::YesNo,
                         .defaultButton = ui::MessageButton::Yes}) != ui::MessageButton::Yes) {
        return false;
    }
    session->remove();
    return true;
}

} // namespace zv
