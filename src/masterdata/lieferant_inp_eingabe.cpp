// The keys of the supplier window: the entry rules of the boxes while a supplier is added or
// changed (moving between the boxes, emptying a list, the town from the postal code, the bank
// pick) and the window's keys while it browses.
#include "masterdata/LieferantInp.h"

#include "app/check_postleitzahl.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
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

using namespace lieferanten;

int LieferantInp::boxOf(QObject* watched) const
{
    for (int box = 0; box < Anzahl_Boxen; ++box) {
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

bool LieferantInp::eventFilter(QObject* watched, QEvent* event)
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

bool LieferantInp::windowKey(int key)
{
    if (key != Qt::Key_F1 && !commands().hasKey(key)) {
        return false;
    }
    if (!requireFirm()) {
        return true;
    }
    if (key == Qt::Key_F1) {
        ui::runTrapped([] { Show_Hilfe(0); });
        setFocus();
        return true;
    }
    return commands().runKey(key);
}

void LieferantInp::keyPressEvent(QKeyEvent* event)
{
    // Esc is the cancel button's key: it acts only while a supplier is in hand; the window is left
    // by its own command.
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

bool LieferantInp::tasteGedrueckt(int box, QKeyEvent* event)
{
    const int key = event->key();
    if (ui::isEnterKey(key)) {
        if (box == Bemerkung) {
            return false; // a new line
        }
        if (ui::withoutModifiers(event)) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    }
    // Without a modifier the page keys never reach the box (no scrolling, no list change); the move
    // follows when the key is released.
    return (key == Qt::Key_PageDown || key == Qt::Key_PageUp) && ui::withoutModifiers(event);
}

bool LieferantInp::tasteLosgelassen(int box, QKeyEvent* event)
{
    if (!ui::withoutModifiers(event)) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_PageDown:
        if (box != Bemerkung) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    case Qt::Key_PageUp:
        if (box != Lieferantennummer) {
            ui::moveFocus(boxes_[std::size_t(box)], false);
        }
        return true;
    case Qt::Key_Delete:
        if (istListe(box)) {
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

void LieferantInp::boxVerlassen(int box)
{
    if (!boxes_[std::size_t(box)]->isEnabled() || (box != Plz && box != L_Plz)) {
        return;
    }
    const int landBox = box == Plz ? Land : L_Land;
    const int ortBox = box == Plz ? Ort : L_Ort;
    if (const std::optional<QString> ort = ortZurPostleitzahl(boxText(landBox), boxText(box), this)) {
        setBoxText(ortBox, *ort);
    }
}

void LieferantInp::bankGewaehlt(int index)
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
        setBoxText(IBAN, bank.IBAN);
        setBoxText(BIC, bank.BIC);
        return;
    }
}

} // namespace zv
