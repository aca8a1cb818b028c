#pragma once

#include <QString>

class QWidget;

namespace zv
{

// Registers the document editor under "BestellInp" (registerWindow: the customer window's commands
// for a new quote, order/invoice or collective order open it after handing over the customer and
// the kind) and the layout-file presets FormAusw under "mnuVendrakFormulare".
void registerDocumentWindows();

// How a stored document is opened.
enum class Belegoeffnung {
    Bearbeiten,  // changed under its number (Beleg_Bearbeiten)
    AlsRechnung, // a quote taken over as an order/invoice
    Duplizieren, // the model of a new order/invoice; its stock is taken at once
};

// For the document overviews, after they handed over the document's customer: sets the mode
// globals, fills the work table with the stored positions and shows the editor. The document is
// saved as an open collective order when `sammelrechnung` is set and it is no quote.
void oeffneGespeichertenBeleg(QWidget* parent, Belegoeffnung art, int belegArt, const QString& nummer,
                              bool sammelrechnung = false);

} // namespace zv
