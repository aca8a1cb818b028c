// Compiled into the program for start_bench, beside its own main: as soon as the application
// object exists, watches for the first drawing of the main window, then reports its plain boxes
// and the customer it shows ("SHOWN <boxes> <Name_Firma>") and ends the program.
#include "app/KundenInp.h"
#include "first_paint.h"
#include "platform/db/recordset/recordset.h"

#include <QApplication>

namespace
{

QString shownCustomer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* main = qobject_cast<zv::KundenInp*>(window)) {
            const zv::db::Recordset* customers = main->Kunden_Recordset();
            const QString name =
                customers ? customers->field(QStringLiteral("Name_Firma")).toString() : QStringLiteral("-");
            return QStringLiteral("%1 %2").arg(zv::bench::plainBoxes(*main)).arg(name);
        }
    }
    return QStringLiteral("0 -");
}

void watchMainWindow()
{
    new zv::bench::FirstPaint(QStringLiteral("KundenInp"), shownCustomer); // owned till the end
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchMainWindow)
