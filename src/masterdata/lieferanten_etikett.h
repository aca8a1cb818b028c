#pragma once

class QWidget;

namespace zv
{

namespace db
{
class Database;
class Recordset;
} // namespace db

namespace report
{
class ReportControl;
}

// The address label of the supplier shown ("Etikett drucken"): the user picks a label project and
// the number of copies; each label is printed with the firm data and the supplier's 31 fields as
// variables, named as the fields. The supplier is the current row of `lieferant`.
void druckeAdressetikett(report::ReportControl& steuerung, db::Database& firma,
                         const db::Recordset& lieferant, QWidget* fenster);

} // namespace zv
