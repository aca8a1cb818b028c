#pragma once

#include "reports/lists/listen_bericht.h"
#include "reports/report_window.h"

#include <functional>

namespace zv
{

// The report window of a list of the "Listen" menu: the frame of its window name (VSKunde1,
// VSVendrak3, ...) and a data procedure that computes the list and draws it: the title block, the
// paragraphs before the table, the header row (once, or on every row for the lists whose rows carry
// it), the rows and the closing lines. A list with nothing to list says "Keine Datensätze gefunden";
// an error while it is computed goes to the error box and the window opens empty.
class ListWindow : public ReportWindow
{
    Q_OBJECT
  public:
    using Rechnung = std::function<listen::ListenBericht()>;
    ListWindow(const QString& fenstername, Rechnung rechnung, ReportContext context,
               QWidget* parent = nullptr);

  protected:
    void ShowDaten() override;

  private:
    void zeichneKopf(const listen::ListenBericht& bericht);

    Rechnung rechnung_;
};

} // namespace zv
