#pragma once

#include <QString>

class QWidget;

namespace zv::db
{
class Database;
}
namespace zv::report
{
class JobCore;
class ReportControl;
} // namespace zv::report

// The layout designer for supplier-order forms: every report variable and field that a print of a
// supplier order fills, declared with sample contents, then the designer on a list layout.
namespace zv::druck
{

// The declarations of the designer, by the fields of Bestell_Tabelle, Firmendaten_Tabelle and
// Bestellungen_Lieferanten_Tabelle (not their rows): each position field with its own name as sample
// (a number field "1"), "Gesamtpreis", each firm and header variable and the five computed
// variables with their own names, in the order and with the types of a print.
void definiereLftDesignerwerte(report::JobCore& job, db::Database& db);

// The menu command: "Noch keine Datenbank geladen" without a firm; the file dialog "Formular auswählen
// oder neuen Namen eingeben" (a new name is taken); the designer "Formular bearbeiten" on that file.
void Lft_Formular_Designer(QWidget* fenster, report::ReportControl& control);

} // namespace zv::druck
