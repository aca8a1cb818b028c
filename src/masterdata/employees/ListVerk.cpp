#include "masterdata/employees/ListVerk.h"

#include "masterdata/kinds/masterdata_kind.h"

namespace zv
{

// The kind's widths hide Zusatz, the personal data, the bank, the remark, the stamps, the GUID and
// the marks.
ListVerk::ListVerk(QWidget* parent)
    : Stammdatenueberblick({.art = &employeeKind(),
                            .objektname = QStringLiteral("ListVerk"),
                            .titel = QStringLiteral("Alle Mitarbeiter/Verkäufer..."),
                            .sortierung = [] { return QStringLiteral("[Name],[Vorname],[Ort],[Strasse]"); },
                            .zurueckName = QStringLiteral("Command1"),
                            .groesse = {}, // maximised
                            .dialogfarbe = true,
                            .keineZeileGewaehlt = true},
                           parent)
{
}

} // namespace zv
