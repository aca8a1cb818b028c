#pragma once

#include "app/state/firm_session.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace zv::db
{
class Recordset;
}

// A customer handed to the document editor, for a new document from the customer window and for a
// stored one from the document overviews.
namespace zv
{

// The customer of a document from the customer's fields by position (0 the number, 1 to 7 the
// address, 8 to 14 the invoice address, Null as the empty text) and the text of Preisgruppe (empty:
// price group 0, a text that is no number ConversionError 13).
// The address lines leave out the country when it is the firm's own (firmenLand).
Belegkunde belegkunde(const std::function<QString(int position)>& feld, const QString& preisgruppe);

// The firm's own country (F_Land of the open firm's data; empty without them).
QString firmenLand();

// The discount a customer's document starts with, handed over in Auswahl_Rabatt: none without a
// first discount, the first one as stored when it is the only one, else the choice of the discount
// picker, where "Kein Rabatt" or a chosen 0 is no discount (a chosen text that is no number is
// ConversionError 13). False when the picker was closed without a choice (Auswahl_Rabatt empty).
bool waehleBelegrabatt(QWidget* parent, const QString& rabatt1, const QString& rabatt2,
                       const QString& rabatt3);

// Writes the date of the customer's last quote or order into the current row of `kunden` and
// nothing else (not the date of the last change). A refused write leaves the row unchanged and no
// edit pending, and is thrown on.
void stempleLetzteBestellung(db::Recordset& kunden, const QDate& tag);

} // namespace zv
