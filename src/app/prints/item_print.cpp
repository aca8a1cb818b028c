#include "app/prints/item_print.h"

#include "platform/report/ui/print_runs.h"
#include "platform/report/ui/report_control.h"

namespace zv
{

void druckeEinzeln(report::ReportControl& control, QWidget* haupt, const Einzeldruck& druck)
{
    report::runItems(control.job(),
                     {.kind = druck.art,
                      .layoutPath = druck.projekt,
                      .parent = haupt,
                      .failureText = druck.fehlertext,
                      .copiesShown = druck.kopienWaehlbar,
                      .showPreview = true},
                     druck.definiereKopie);
}

} // namespace zv
