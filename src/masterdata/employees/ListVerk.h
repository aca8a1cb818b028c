#pragma once

#include "masterdata/form/stammdatenueberblick.h"

namespace zv
{

// The employee overview "Alle Mitarbeiter/Verkäufer...": every employee, always by name, first name,
// town and street, maximised, without a current row.
class ListVerk : public Stammdatenueberblick
{
    Q_OBJECT

  public:
    explicit ListVerk(QWidget* parent = nullptr);
};

} // namespace zv
