// The entry rules of the customer boxes: what each box takes while the user types, how Enter and
// the page keys move between the boxes, and what is checked or completed when a box is left.
#include "masterdata/KundenMaske.h"
#include "platform/ui/key_navigation.h"

#include "app/check_postleitzahl.h"
#include "app/datumsfeld.h"
#include "app/global_state.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/kunden_regeln.h"
#include "platform/format/number_convention.h"
#include "platform/ui/error_box.h"
#include "platform/ui/input_hint.h"
#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace zv
{

namespace
{

QString bildText(kunden::Pruefbild bild)
{
    switch (bild) {
    case kunden::Pruefbild::Haken:
        return QStringLiteral("<span style='color:#008000'>&#10004;</span>");
    case kunden::Pruefbild::Kreuz:
        return QStringLiteral("<span style='color:#c00000'>&#10008;</span>");
    case kunden::Pruefbild::Strich:
        return QStringLiteral("<b>&#8212;</b>");
    default:
        return {};
    }
}
} // namespace

int KundenMaske::boxOf(QObject* watched) const
{
    for (int box = 0; box < kunden::Anzahl_Boxen; ++box) {
        QWidget* widget = boxes_[std::size_t(box)];
        if (watched == widget) {
            return box;
        }
    }
    return -1;
}

bool KundenMaske::eventFilter(QObject* watched, QEvent* event)
{
    const int box = boxOf(watched);
    if (box < 0) {
        return CustomerRecordHalf::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return tasteGedrueckt(box, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return tasteLosgelassen(box, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(watched)) {
            QTimer::singleShot(0, memo, &QPlainTextEdit::selectAll);
        }
        break;
    case QEvent::FocusOut: {
        const auto grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && !regelLaeuft_) {
            regelLaeuft_ = true;
            ui::runTrapped([&] { boxVerlassen(box); });
            regelLaeuft_ = false;
        }
        break;
    }
    default:
        break;
    }
    return CustomerRecordHalf::eventFilter(watched, event);
}

bool KundenMaske::tasteGedrueckt(int box, QKeyEvent* event)
{
    const int key = event->key();
    if (ui::isEnterKey(key)) {
        if (box == kunden::Bemerkung) {
            return false; // a new line, with or without Shift
        }
        if (ui::withoutModifiers(event)) {
            ui::moveFocus(boxes_[std::size_t(box)], true);
        }
        return true;
    }
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
        if (ui::withoutModifiers(event)) {
            ui::moveFocus(boxes_[std::size_t(box)], key == Qt::Key_PageDown);
        }
        return true;
    }
    return zeichenNachRegel(boxes_[std::size_t(box)], *event, [this, box](QChar getippt) {
        return kunden::getippterBuchstabe(box, getippt, boxText(box).size(), format::decimalSeparator());
    });
}

bool KundenMaske::tasteLosgelassen(int box, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && ui::withoutModifiers(event)) {
        if (auto* combo = qobject_cast<QComboBox*>(boxes_[std::size_t(box)]); combo && !combo->isEditable()) {
            combo->setCurrentIndex(-1);
        }
    }
    return false;
}

void KundenMaske::boxVerlassen(int box)
{
    if (!boxes_[std::size_t(box)]->isEnabled()) {
        return;
    }
    if (box == kunden::Plz) {
        plzVerlassen(kunden::Land, kunden::Plz, kunden::Ort);
    } else if (box == kunden::R_Plz) {
        plzVerlassen(kunden::R_Land, kunden::R_Plz, kunden::R_Ort);
    } else if (kunden::istDatumsbox(box)) {
        const QString getippt = boxText(box);
        setBoxText(box, kunden::normalisiereDatum(getippt));
        if (!getippt.isEmpty() && boxText(box).isEmpty()) {
            ui::explainInput(boxes_[std::size_t(box)], keinDatumHinweis(getippt));
        }
    } else if (kunden::istRabattbox(box)) {
        const kunden::Rabattpruefung pruefung = kunden::pruefeRabatt(boxText(box));
        if (pruefung.zuGross) {
            ui::showMessage({.text = QStringLiteral("Zahl zu groß")});
            setBoxText(box, {});
            boxes_[std::size_t(box)]->setFocus();
        } else {
            setBoxText(box, pruefung.text);
        }
    } else if (box == kunden::BIC) {
        setBoxText(kunden::BIC, kunden::gespeicherterText(kunden::BIC, boxText(kunden::BIC)));
        bankInfoLabel_->clear();
        zeigeBild(image2_1_, kunden::Pruefbild::Keins, bildBic_);
        if (const auto suche = kunden::sucheBank(boxText(kunden::BIC))) {
            if (!suche->kurzname.isEmpty()) {
                setBoxText(kunden::Bank, suche->kurzname);
            }
            bankInfoLabel_->setText(suche->info);
            zeigeBild(image2_1_, suche->bild, bildBic_);
        }
    } else if (box == kunden::IBAN) {
        setBoxText(kunden::IBAN, kunden::gespeicherterText(kunden::IBAN, boxText(kunden::IBAN)));
        zeigeBild(image2_0_, kunden::Pruefbild::Keins, bildIban_);
        zeigeBild(image2_0_, kunden::pruefeIbanBox(boxText(kunden::IBAN), boxText(kunden::BIC)), bildIban_);
        if (const auto ersatz = kunden::berechneIbanBeimVerlassen(boxText(kunden::IBAN), boxText(kunden::BIC),
                                                                  berechneteBic_)) {
            setBoxText(kunden::BIC, ersatz->bic);
            setBoxText(kunden::IBAN, ersatz->iban);
        }
    }
}

void KundenMaske::plzVerlassen(int landBox, int plzBox, int ortBox)
{
    if (const std::optional<QString> ort = ortZurPostleitzahl(boxText(landBox), boxText(plzBox), this)) {
        setBoxText(ortBox, *ort);
    }
}

void KundenMaske::bankGewaehlt(int index)
{
    if (index < 0) {
        return;
    }
    const QString name = qobject_cast<QComboBox*>(boxes_[kunden::Bank])->itemText(index);
    for (const Bankverbindung& bank : G().Firmenbanken) {
        if (!bank.Bankname.isEmpty() && bank.Bankname == name) {
            setBoxText(kunden::IBAN, bank.IBAN);
            setBoxText(kunden::BIC, bank.BIC);
            return;
        }
    }
}

void KundenMaske::zeigeBild(QLabel* label, kunden::Pruefbild bild, kunden::Pruefbild& merker)
{
    merker = bild;
    label->setText(bildText(bild));
}

} // namespace zv
