// The entry rules of the article window: the characters of the boxes (the moves between the boxes
// are the record form's) and the number checks when a box is left.
#include "masterdata/ArtikelInp.h"

#include "app/global_state.h"
#include "masterdata/eingabeboxen.h"

#include <QLineEdit>

namespace zv
{

bool ArtikelInp::zeichenGetippt(int box, QKeyEvent* event)
{
    const QChar dezimal = G().Dezimalzeichen.isEmpty() ? QLatin1Char(',') : G().Dezimalzeichen.at(0);
    const int laenge = box >= 0 ? int(boxText(box).size()) : 0;
    return zeichenNachRegel(
        box == artikel::Bewegungsbox ? bewegung_->bewegung() : boxes_.at(std::size_t(box)), *event,
        [&](QChar getippt) { return artikel::getippterBuchstabe(box, getippt, laenge, dezimal); },
        artikel::ohneSteuerzeichen(box));
}

void ArtikelInp::boxVerlassen(int box)
{
    QLineEdit* edit = box == artikel::Bewegungsbox ? bewegung_->bewegung() : lineEdit(box);
    if (!edit) {
        return;
    }
    const artikel::Verlassen ergebnis = artikel::boxVerlassen(box, edit->text(), artikel::zahlformate());
    if (ergebnis.zuGross) {
        zahlZuGross(edit);
    } else if (edit->text() != ergebnis.text) {
        edit->setText(ergebnis.text);
    }
}

} // namespace zv
