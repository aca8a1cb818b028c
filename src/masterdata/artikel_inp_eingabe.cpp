// The entry rules of the article window: the characters of the boxes (the moves between the boxes
// are the record form's), the number checks when a box is left, the stock movement and the
// supplier picker.
#include "masterdata/ArtikelInp.h"

#include "app/global_state.h"
#include "masterdata/artikel_aktionen.h"
#include "masterdata/eingabeboxen.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

#include <QEvent>
#include <QLineEdit>

namespace zv
{

bool ArtikelInp::eventFilter(QObject* watched, QEvent* event)
{
    // The stock is never typed: a click on it while entering says where a stock is entered.
    if (event->type() == QEvent::MouseButtonPress && rowInHand() && watched == boxes_[artikel::AktBestand]) {
        ui::showMessage({.text = QStringLiteral("Den Bestand bitte über 'Zugang/Abgang' eingeben")});
        text2_->setFocus();
        return true;
    }
    return Stammdatenfenster::eventFilter(watched, event);
}

bool ArtikelInp::zeichenGetippt(int box, QKeyEvent* event)
{
    const QChar dezimal = G().Dezimalzeichen.isEmpty() ? QLatin1Char(',') : G().Dezimalzeichen.at(0);
    const int laenge = box >= 0 ? int(boxText(box).size()) : 0;
    return zeichenNachRegel(
        box == artikel::Bewegungsbox ? text2_ : boxes_.at(std::size_t(box)), *event,
        [&](QChar getippt) { return artikel::getippterBuchstabe(box, getippt, laenge, dezimal); },
        artikel::ohneSteuerzeichen(box));
}

void ArtikelInp::boxVerlassen(int box)
{
    QLineEdit* edit = box == artikel::Bewegungsbox ? text2_ : lineEdit(box);
    if (!edit) {
        return;
    }
    const artikel::Verlassen ergebnis = artikel::boxVerlassen(box, edit->text(), formate());
    if (ergebnis.zuGross) {
        zahlZuGross(edit);
    } else if (edit->text() != ergebnis.text) {
        edit->setText(ergebnis.text);
    }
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
            zahlZuGross(text2_);
        } else if (bestand.text) {
            neuerBestand_->setText(*bestand.text);
        }
    });
}

// ---- Supplier ----

void ArtikelInp::lieferantWaehlen(int block)
{
    if (const std::optional<artikel::Lieferantenwahl> wahl = artikel::waehleLieferant(this, block)) {
        setBoxText(wahl->block == 0 ? artikel::Lieferanten_Nr1 : artikel::Lieferanten_Nr2, wahl->nummer);
        setBoxText(wahl->block == 0 ? artikel::Lieferant1 : artikel::Lieferant2, wahl->name);
    }
    activateWindow();
    Text1(block == 0 ? artikel::Bestell_Nr1 : artikel::Bestell_Nr2)->setFocus();
}

} // namespace zv
