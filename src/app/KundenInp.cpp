#include "app/KundenInp.h"

#include <QStatusBar>
#include <QWidget>

namespace zv
{

KundenInp::KundenInp(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KundenInp"));
    setWindowTitle(QStringLiteral("Zorbel-Vendrak"));
    setCentralWidget(new QWidget(this));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
}

} // namespace zv
