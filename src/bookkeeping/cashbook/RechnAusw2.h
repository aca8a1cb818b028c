#pragma once

// The choice of the invoices to take over into the cash book: all or only the paid ones, a payment
// way, and a range of invoice dates in the cash book's year.

#include "app/dialogs/picker_dialog.h"
#include "bookkeeping/store/rechnungsuebernahme.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zv::kasse
{

// Opens with "Alle Rechnungen", 1 January of this calendar year to today and no payment way (the
// payment ways of Zahlungsweg_Tabelle offered, any text up to 25 characters typed). "Ü&berblick"
// checks both dates given, both dates, both in `kassenjahr` ("Jahrzahl muß mit ausgewählten
// Steuerjahr übereinstimmen"), each with the focus on the box, and closes with the choice.
class RechnAusw2 : public pickerDialog
{
    Q_OBJECT
  public:
    RechnAusw2(db::Database& firmenDB, int kassenjahr, QWidget* parent = nullptr,
               QDate heute = runtime::heute());

    const std::optional<Rechnungsauswahl>& ergebnis() const { return ergebnis_; }

    std::array<QRadioButton*, 2> Option1{}; // "Alle Rechnungen", "Bezahlte Rechnungen"
    std::array<QLineEdit*, 2> Text1{};      // first and last invoice date
    QComboBox* Combo1 = nullptr;            // payment way
    QLabel* Label2 = nullptr;               // "(TT.MM.JJJJ)"

  private:
    void weiter() override;

    int kassenjahr_;
    std::optional<Rechnungsauswahl> ergebnis_;
};

// Shows RechnAusw2 modally; the choice, or nothing after a cancel.
std::optional<Rechnungsauswahl> frageRechnungsauswahl(db::Database& firmenDB, int kassenjahr,
                                                      QWidget* parent = nullptr);

} // namespace zv::kasse
