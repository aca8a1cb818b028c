/*
 * Hands the title, lines, heading and gap positions of the given help data to the base keyboard
 * window.
 */
#include "masterdata/TastaturArtikel.h"

namespace zv
{

TastaturArtikel::TastaturArtikel(const ui::KeyboardHelp& hilfe, QWidget* parent)
    : Tastatur({.titel = hilfe.title,
                .zeilen = hilfe.lines,
                .ueberschrift = hilfe.heading,
                .lueckenNach = hilfe.gapsAfter},
               parent)
{
    setObjectName(hilfe.objectName);
}

} // namespace zv
