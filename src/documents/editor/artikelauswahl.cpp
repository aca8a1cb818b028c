#include "documents/editor/artikelauswahl.h"

namespace zv::belege
{

namespace
{
Artikelauswahl& eingesetzt()
{
    static Artikelauswahl auswahl;
    return auswahl;
}
} // namespace

void setzeArtikelauswahl(Artikelauswahl auswahl)
{
    eingesetzt() = std::move(auswahl);
}

bool zeigeArtikelauswahl(QWidget* parent, const QString& artikelnummer, const QString& bezeichnung)
{
    if (!eingesetzt())
        return false;
    eingesetzt()(parent, artikelnummer, bezeichnung);
    return true;
}

} // namespace zv::belege
