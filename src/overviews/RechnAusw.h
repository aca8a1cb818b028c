#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zv
{

// The selection of an overview of orders/invoices (RechnAusw) or of quotes (RechnAusw3): a period
// of document dates, optionally a document number, for orders/invoices the payment state, and
// "Nur aktueller Kunde". "Ü&berblick" checks the dates and hands the choice over: Datum_Von and
// Datum_Bis as yyyymmdd, Beleg_Nummer, Auswahl_Art (orders/invoices only), Auswahl_Nur_Kunde and
// Dialog_Ergebnis 1. `heute` is the day the dialog takes as today (tests fix it).
class RechnAusw : public pickerDialog
{
    Q_OBJECT
  public:
    explicit RechnAusw(QWidget* parent = nullptr, QDate heute = runtime::heute());

    std::array<QLineEdit*, 3> Text1{}; // from date, to date, number
    std::array<QRadioButton*, 3> Option1{};
    QCheckBox* Check1 = nullptr;
    QPushButton* EndButton = nullptr;

  protected:
    RechnAusw(QWidget* parent, QDate heute, bool angebote);

  private:
    void weiter() override;
    int jahr_;
};

class RechnAusw3 : public RechnAusw
{
    Q_OBJECT
  public:
    explicit RechnAusw3(QWidget* parent = nullptr, QDate heute = runtime::heute());
};

} // namespace zv
