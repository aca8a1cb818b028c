#include "masterdata/articles/TastaturArtikel.h"

#include "platform/ui/messages/modal_dialog.h"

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

void TastaturArtikel::zeige(QWidget* parent, const ui::KeyboardHelp& hilfe)
{
    TastaturArtikel fenster(hilfe, parent);
    ui::execModal(fenster);
}

} // namespace zv
