#pragma once

#include "app/dialogs/DatumAusw.h"
#include "platform/runtime/uhr.h"

#include <array>

class QRadioButton;

namespace zv
{

// What the list of documents contains: a heading "Überschrift:" (at most 40 characters), the kind
// "Angebote" or "Rechnungen" (at open), the payment state "bezahlt", "offen" or "alle" (at open;
// it counts with "Rechnungen" only) and the period of document dates as in DatumAusw. "&Beenden"
// checks the dates and hands the choice over in Datum_Von, Datum_Bis, Auswahl_Titel, Auswahl_Art
// (1 quotes, 2 invoices) and, with "Rechnungen", Auswahl_Zahlstatus (1 paid, 2 open, 3 all), with
// Dialog_Ergebnis 1; the window frame closes with Dialog_Ergebnis 0.
class PrintAusw : public DatumAusw
{
    Q_OBJECT
  public:
    explicit PrintAusw(QWidget* parent = nullptr, QDate heute = runtime::heute());

    QLineEdit* Text2 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 3> Option2{};

  protected:
    // The dates were accepted: the heading, the kind and the payment state are handed over too.
    void accept() override;
};

} // namespace zv
