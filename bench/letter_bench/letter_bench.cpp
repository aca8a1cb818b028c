#include <QApplication>

void serienbriefUndExport();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    serienbriefUndExport();
    return 0;
}
