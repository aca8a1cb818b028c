#pragma once

#include "masterdata/kinds/listen_daten.h"

namespace zv
{

// The employees' lookup lists kept by Verk_GrnameInp and Verk_StichwInp, twenty entries each.
ListenArt mitarbeiterGruppenListe();
ListenArt mitarbeiterStichwortListe();

} // namespace zv
