// The keys of the employee window: the entry rules of the boxes while an employee is added or
// changed (moving between the boxes, dates, the commission, capitals, emptying a list, the town
// from the postal code, the bank pick) and the window's keys while it browses.
#include "masterdata/VerkInp.h"

#include "app/check_postleitzahl.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
#include "masterdata/kunden_regeln.h"
#include "platform/format/number_convention.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

int VerkInp::boxOf(QObject* watched) const
{
    for (int box = 0; box < mitarbeiter::Anzahl_Boxen; ++box) {
        QWidget* widget = boxes_[std::size_t(box)];
        if (watched == widget) {
            return box;
        }
        // An editable combo box types into its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit() == watched) {
            return box;
        }
    }
    return -1;
}

bool VerkInp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type typ = event->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::FocusOut) {
        return QDialog::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    if (typ == QEvent::KeyRelease && session() && session()->browsing() && !G().Neu_Modus &&
        !G().Edit_Modus && windowKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    const int box = boxOf(watched);
    if (box < 0) {
        return QDialog::eventFilter(watched, event);
    }
    switch (typ) {
    case QEvent::KeyPress:
        return tasteGedrueckt(box, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return tasteLosgelassen(box, static_cast<QKeyEvent*>(event));
    default: {
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (watched == boxes_[std::size_t(box)] && grund != Qt::ActiveWindowFocusReason &&
            grund != Qt::PopupFocusReason && !regelLaeuft_) {
            regelLaeuft_ = true;
            ui::runTrapped([&] { boxVerlassen(box); });
            regelLaeuft_ = false;
        }
        return false;
    }
    }
}

bool VerkInp::windowKey(int key)
{
    static const QHash<int, QString> befehle = {
        {Qt::Key_Home, QStringLiteral("FirstKey")},
        {Qt::Key_PageUp, QStringLiteral("PrevKey")},
        {Qt::Key_PageDown, QStringLiteral("NextKey")},
        {Qt::Key_End, QStringLiteral("LastKey")},
    };
    if (!befehle.contains(key)) {
        return false;
    }
    Befehl(befehle.value(key));
    return true;
}

void VerkInp::keyPressEvent(QKeyEvent* event)
{
    // Esc is the cancel button's key: it acts only while an employee is in hand.
    if (event->key() == Qt::Key_Escape) {
        if (rowInHand()) {
            cancelButton_->click();
        }
        event->accept();
        return;
    }
    if (ui::isEnterKey(event->key())) {
        event->accept(); // no default button
        return;
    }
    QDialog::keyPressEvent(event);
}

bool VerkInp::tasteGedrueckt(int box, QKeyEvent* event)
{
    const int key = event->key();
    if (ui::isEnterKey(key)) {
        if (box == mitarbeiter::Bemerkung) {
            return false; // a new line
        }
        if (ui::withoutModifiers(event)) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    }
    // Without a modifier the page keys never reach the box (no scrolling, no list change); the move
    // follows when the key is released.
    if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp) && ui::withoutModifiers(event)) {
        return true;
    }
    const QString text = event->text();
    if (text.size() != 1 || text.at(0) < QChar(32) || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        return false;
    }
    const std::optional<QChar> zeichen =
        mitarbeiter::getippterBuchstabe(box, text.at(0), format::decimalSeparator());
    if (!zeichen) {
        return true;
    }
    if (*zeichen == text.at(0)) {
        return false;
    }
    QWidget* widget = boxes_[std::size_t(box)];
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->insert(QString(*zeichen));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
        combo->lineEdit()->insert(QString(*zeichen));
    }
    return true;
}

bool VerkInp::tasteLosgelassen(int box, QKeyEvent* event)
{
    if (!ui::withoutModifiers(event)) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_PageDown:
        if (box != mitarbeiter::Bemerkung) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    case Qt::Key_PageUp:
        if (box != mitarbeiter::Mitarbeiternummer) {
            ui::moveFocus(boxes_[std::size_t(box)], false);
        }
        return true;
    case Qt::Key_Delete:
        if (mitarbeiter::istListe(box)) {
            auto* combo = qobject_cast<QComboBox*>(boxes_[std::size_t(box)]);
            combo->setCurrentIndex(-1);
            if (combo->isEditable()) {
                combo->setEditText({});
            }
        }
        return false;
    default:
        return false;
    }
}

void VerkInp::boxVerlassen(int box)
{
    if (!boxes_[std::size_t(box)]->isEnabled()) {
        return;
    }
    if (box == mitarbeiter::Plz) {
        if (const std::optional<QString> ort =
                ortZurPostleitzahl(boxText(mitarbeiter::Land), boxText(mitarbeiter::Plz), this)) {
            setBoxText(mitarbeiter::Ort, *ort);
        }
        return;
    }
    if (mitarbeiter::istDatumsbox(box)) {
        setBoxText(box, kunden::normalisiereDatum(boxText(box)));
        return;
    }
    if (box == mitarbeiter::Provision && !boxText(box).isEmpty()) {
        const mitarbeiter::Provisionspruefung pruefung = mitarbeiter::pruefeProvision(boxText(box));
        setBoxText(box, pruefung.text);
        if (pruefung.zuGross) {
            ui::showMessage({.text = QString::fromUtf8("Zahl zu groß")});
            boxes_[mitarbeiter::Provision]->setFocus();
        }
    }
}

void VerkInp::bankGewaehlt(int index)
{
    // Entry k of the list stands for the k-th named bank connection of the firm.
    if (index < 0) {
        return;
    }
    int benannt = -1;
    for (const Bankverbindung& bank : G().Firmenbanken) {
        if (bank.Bankname.isEmpty() || ++benannt != index) {
            continue;
        }
        setBoxText(mitarbeiter::IBAN, bank.IBAN);
        setBoxText(mitarbeiter::BIC, bank.BIC);
        return;
    }
}

} // namespace zv
