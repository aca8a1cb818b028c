// Data from elsewhere: the imports of customers from foreign files and the reading of Access
// files, each against the same reader's raw row loop. Each case prints its own lines.
#include "exchange_faelle.h"
#include "platform/ui/messages/scripted_responder.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zv::ui::ScriptedResponder antworten; // a box that would wait for a user fails the run instead
    zv::bench::importFaelle();
    const QByteArray nur = qgetenv("ZV_BENCH_FALL"); // one case alone
    if (nur.isEmpty() || nur == "new_year_1m")
        zv::bench::neuesJahrFaelle();
    return 0;
}
