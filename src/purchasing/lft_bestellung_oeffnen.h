#pragma once

#include <QString>

class QWidget;

namespace zv::einkauf
{

// How the supplier-order editor is opened.
enum class LftBestelloeffnung {
    Neu,         // a new order for the supplier `nummer` (its Lieferantennummer)
    Bearbeiten,  // the stored order `nummer` changed under its number
    Duplizieren, // the stored order `nummer` as the model of a new order; it stays as it is
};

// Opens the supplier-order editor modally. For a stored order it first loads the order's
// positions into the work table and hands over the order's supplier with both of its current
// address blocks. Returns true when the order was saved; G().Akt_Belegnummer then holds the
// number under which it is stored. A stored order or supplier that is missing is reported and
// opens nothing.
bool oeffneLftBestellung(QWidget* parent, LftBestelloeffnung art, const QString& nummer);

} // namespace zv::einkauf
