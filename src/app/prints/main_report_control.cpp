#include "app/prints/main_report_control.h"

#include "platform/report/ui/report_control.h"

#include <QWidget>

namespace zv
{

QWidget* Hauptfenster(QWidget* fenster)
{
    QWidget* wurzel = fenster;
    while (wurzel->parentWidget())
        wurzel = wurzel->parentWidget();
    return wurzel;
}

report::ReportControl& ListLabel1(QWidget* fenster)
{
    QWidget* haupt = Hauptfenster(fenster);
    const QString name = QStringLiteral("ListLabel1");
    if (auto* vorhanden = haupt->findChild<report::ReportControl*>(name, Qt::FindDirectChildrenOnly))
        return *vorhanden;
    auto* control = new report::ReportControl(haupt);
    control->setObjectName(name);
    control->job().setConvertLineBreaks(true);
    return *control;
}

} // namespace zv
