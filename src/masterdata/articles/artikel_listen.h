#pragma once

#include "masterdata/kinds/listen_daten.h"

// The code lists of the articles, kept in the master data's list editor: units (MassInp), sizes
// (GroesseInp), article groups (ArtGruppeInp) and subgroups (UnterGruppeInp). The colours have an
// editor of their own (FarbenInp).
namespace zv::artikel
{

ListenArt masseinheitenListe();
ListenArt groessenListe();
ListenArt artikelgruppenListe();
ListenArt untergruppenListe();

} // namespace zv::artikel
