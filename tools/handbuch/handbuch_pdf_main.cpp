// Makes one manual as a PDF from its chapter files:
//   zv_handbuch_pdf <programm> <titel> <kapitelordner> <bilderordner> <ausgabe.pdf>
#include "handbuch/handbuchsatz.h"
#include "handbuch/qt_hinweise.h"

#include <QGuiApplication>
#include <cstdio>

// Returns 2 for a wrong call, 1 when setting the manual fails, else 0.
int main(int argc, char** argv)
{
    zv::handbuch::ueberhoereOffscreenHinweise();
    QGuiApplication app(argc, argv);
    // Qt has already taken out its own options, such as -platform, so they do not count below.
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr,
                     "Aufruf: zv_handbuch_pdf PROGRAMM TITEL KAPITELORDNER BILDERORDNER AUSGABE.pdf\n");
        return 2;
    }
    QString hinweise;
    const QString fehler =
        zv::handbuch::setzeHandbuch({args[1], args[2], args[3], args[4], args[5]}, hinweise);
    // A missing picture or a link without its heading is only named here; by itself it leaves the
    // exit code 0.
    if (!hinweise.isEmpty())
        std::fputs(qPrintable(hinweise), stderr);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "zv_handbuch_pdf: %s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
