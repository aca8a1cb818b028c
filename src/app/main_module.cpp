#include "app/main_module.h"

#include <QApplication>
#include <QMainWindow>

namespace zv {

int Main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zorbel-Vendrak"));
    window.show();
    return app.exec();
}

} // namespace zv
