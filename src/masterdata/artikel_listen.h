#pragma once

#include "masterdata/listen_daten.h"

// The code lists of the articles, kept in the master data's list editor: units (MassInp), sizes
// (GroesseInp), colours (FarbenInp), article groups (ArtGruppeInp) and subgroups (UnterGruppeInp).
namespace zv::artikel
{

ListenArt masseinheitenListe();
ListenArt groessenListe();
ListenArt farbenListe();
ListenArt artikelgruppenListe();
ListenArt untergruppenListe();

} // namespace zv::artikel
