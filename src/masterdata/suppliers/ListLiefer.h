#pragma once

#include "masterdata/form/stammdatenueberblick.h"

namespace zv
{

// The supplier overview "Alle Lieferanten...": every supplier in the supplier window's order
// (Sortfolge_Lieferanten).
class ListLiefer : public Stammdatenueberblick
{
    Q_OBJECT

  public:
    explicit ListLiefer(QWidget* parent = nullptr);
};

} // namespace zv
