#pragma once

#include "masterdata/employees/provision_daten.h"
#include "reports/report_window.h"

namespace zv
{

// The commission report of one employee: its own header (the employee's address and commission
// settings, the period, today), one row per position of the employee's orders/invoices with its
// price and commission, and the totals "Gesamt-Betrag" and "Gesamt-Provision". Every further page
// repeats the column header row and carries "Seite n".
class VSProvision1 : public ReportWindow
{
    Q_OBJECT
  public:
    struct Auftrag {
        provision::Auswahl auswahl;
        QString fakturierungsart;
        QString formatPreis;
    };
    VSProvision1(Auftrag auftrag, ReportContext context, QWidget* parent = nullptr);

    // The window's frame: no header of the shared kinds, Cambria 9, the header row again and
    // "Seite n" from the second page on.
    static ReportFrameSpec frame();

  protected:
    void ShowDaten() override;

  private:
    void kopf();

    Auftrag auftrag_;
};

// Opens the report for Auswahl_Mitarbeiter, Datum_Von and Datum_Bis over `parent`.
void zeigeProvisionsbericht(QWidget* parent);

} // namespace zv
