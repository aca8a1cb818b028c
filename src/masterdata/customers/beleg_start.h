#pragma once

#include <QDate>
#include <functional>
#include <optional>

class QWidget;

namespace zv::db
{
class Recordset;
}

// The start of a new quote or order from the customer shown in the main window.
namespace zv
{

// Starts a quote (`angebot`) or an order for the current customer of `kunden`: a blocked customer
// gets no order ("Nicht möglich, Kunde ist gesperrt !"; a Null mark reads as not blocked); the
// customer and the discount (picked when he has several) are handed to the document editor, which
// is opened for a new document. When a document was saved there, the customer's last order is
// stamped with today's date, which is returned; nothing when the start was refused, the discount
// picker or the editor closed without a document, or the editor is not available (said so).
std::optional<QDate> starteKundenbeleg(QWidget* parent, db::Recordset& kunden, bool angebot);

// The quote or order of the customer window for the current customer of `kunden` (nullptr while no
// customers are open): without a current customer "Zuerst ein Kunde auswählen"; else the start
// above, and after a document saved the day stamped handed to `gestempelt` (the window shows it)
// and the document offered for printing at once (Formausw3). Errors are shown, not thrown.
void kundenbeleg(QWidget* parent, db::Recordset* kunden, bool angebot,
                 const std::function<void(const QDate& tag)>& gestempelt);

} // namespace zv
