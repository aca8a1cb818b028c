// The entry rules of the article window: the window's hot keys, the characters of the boxes (the
// moves between the boxes are the record form's), the number checks when a box is left, the stock
// movement and the supplier picker.
#include "masterdata/ArtikelInp.h"

#include "app/global_state.h"
#include "masterdata/LieferantAusw.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv
{

namespace
{
bool istGefiltert(int box)
{
    using artikel::Boxart;
    switch (artikel::boxart(box)) {
    case Boxart::JaNein:
    case Boxart::Menge:
    case Boxart::Preis:
    case Boxart::Bestellmenge:
    case Boxart::Lieferzeit:
    case Boxart::Lieferantenpreis:
        return true;
    default:
        return false;
    }
}
} // namespace

bool ArtikelInp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && rowInHand() && watched == boxes_[artikel::AktBestand]) {
        bestandNurUeberBewegung();
        return true;
    }
    return Stammdatenfenster::eventFilter(watched, event);
}

void ArtikelInp::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the boxes, never to a default button.
    if (ui::isEnterKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ArtikelInp::reject()
{
    if (rowInHand()) {
        CancelDaten();
        return;
    }
    QDialog::reject();
}

void ArtikelInp::closeEvent(QCloseEvent* event)
{
    // Closed with an article in hand: saved, dropped (the program's edit flags cleared) or kept.
    closeWithQuestion(event);
}

void ArtikelInp::done(int result)
{
    QDialog::done(result); // the session stays with the window
}

bool ArtikelInp::windowKey(int key)
{
    return G().DB_Offen && commands().runKey(key);
}

bool ArtikelInp::zeichenGetippt(int box, QKeyEvent* event)
{
    const int key = event->key();
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar zeichen = text.at(0);
    if (zeichen == QLatin1Char('\b') || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        key == Qt::Key_Escape) {
        return false; // Backspace edits; Tab and Escape are no characters of the box
    }
    if (zeichen.unicode() < 32) {
        return istGefiltert(box); // Ctrl+C, Ctrl+V and the like do not reach a number box
    }
    int laenge = 0;
    if (auto* combo = qobject_cast<QComboBox*>(box >= 0 ? boxes_.at(std::size_t(box)) : nullptr)) {
        laenge = int(combo->currentText().size());
    }
    const QChar dezimal = G().Dezimalzeichen.isEmpty() ? QLatin1Char(',') : G().Dezimalzeichen.at(0);
    const std::optional<QChar> rein = artikel::getippterBuchstabe(box, zeichen, laenge, dezimal);
    if (!rein) {
        return true;
    }
    if (*rein == zeichen) {
        return false;
    }
    QLineEdit* edit = box == artikel::Bewegungsbox ? text2_ : lineEdit(box);
    if (edit) {
        edit->insert(QString(*rein));
    }
    return true;
}

void ArtikelInp::boxVerlassen(int box)
{
    QLineEdit* edit = box == artikel::Bewegungsbox ? text2_ : lineEdit(box);
    if (!edit) {
        return;
    }
    const artikel::Verlassen ergebnis = artikel::boxVerlassen(box, edit->text(), formate());
    if (ergebnis.zuGross) {
        ui::showMessage({.text = QStringLiteral("Zahl zu groß")});
        edit->clear();
        edit->setFocus();
        return;
    }
    if (edit->text() != ergebnis.text) {
        edit->setText(ergebnis.text);
    }
}

void ArtikelInp::bestandNurUeberBewegung()
{
    // The stock is never typed: a click on it while entering says where a stock is entered.
    ui::showMessage({.text = QStringLiteral("Den Bestand bitte über 'Zugang/Abgang' eingeben")});
    text2_->setFocus();
}

void ArtikelInp::bewegungGeaendert()
{
    if (zeigt_ || !rowInHand()) {
        return;
    }
    ui::runTrapped([this] {
        const artikel::NeuerBestand bestand =
            artikel::neuerBestand(lineEdit(artikel::AktBestand)->text(), text2_->text(), G().Format_Menge);
        if (bestand.zuGross) {
            ui::showMessage({.text = QStringLiteral("Zahl zu groß")});
            text2_->clear();
            text2_->setFocus();
            return;
        }
        if (bestand.text) {
            neuerBestand_->setText(*bestand.text);
        }
    });
}

// ---- Supplier ----

void ArtikelInp::lieferantWaehlen(int block)
{
    try {
        G().Dialog_Ergebnis = block == 0 ? 0 : 1;
        LieferantAusw auswahl(this);
        ui::execModal(auswahl);
        if (const auto& lieferant = auswahl.gewaehlt()) {
            const bool erster = G().Dialog_Ergebnis == 0;
            setBoxText(erster ? artikel::Lieferanten_Nr1 : artikel::Lieferanten_Nr2, lieferant->first);
            setBoxText(erster ? artikel::Lieferant1 : artikel::Lieferant2, lieferant->second);
        }
    } catch (...) {
        // The picker's failures leave the supplier boxes as they were.
    }
    activateWindow();
    Text1(block == 0 ? artikel::Bestell_Nr1 : artikel::Bestell_Nr2)->setFocus();
}

} // namespace zv
