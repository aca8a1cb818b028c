#pragma once

#include <QString>
#include <array>
#include <functional>

class QWidget;

// The preview of the document in entry, reached through one replaceable entry: the printing folder
// sets it at start-up. It is shown modally over the editor, takes the positions from the work
// table and the header values below from the editor, and writes nothing.
namespace zv::belege
{

// What the preview takes from the editor.
struct Eingabekopf {
    int belegArt = 2;                 // 1 quote, 2 order/invoice: the form type offered first
    std::array<QString, 4> anschrift; // the address lines
    QString kundennummer;
    QString waehrung;
    QString summeNetto;  // as the editor shows it
    QString summeBrutto; // after partial payments, as the editor shows it
    // The partial payments as typed in the header page, amount and text, as the save stores them.
    std::array<QString, 3> teilzahlungBrutto;
    std::array<QString, 3> teilzahlungText;
};

using Eingabevorschau = std::function<void(QWidget* parent, const Eingabekopf& kopf)>;

// Sets the preview (an empty function: none).
void setzeEingabevorschau(Eingabevorschau vorschau);
// Shows the preview; false when none is set.
bool zeigeEingabevorschau(QWidget* parent, const Eingabekopf& kopf);

} // namespace zv::belege
