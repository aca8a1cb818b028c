// Draws the windows of the manuals offscreen on a sample firm and writes each as <id>.png:
//   zv_handbuch_bilder <bilderordner>
// The ids whose window did not come up are named on standard error.
#include "handbuch/handbuch_fenster.h"
#include "handbuch/probefirma.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "Aufruf: zv_handbuch_bilder BILDERORDNER\n");
        return 2;
    }
    const QString ordner = app.arguments().at(1);
    QDir().mkpath(ordner);
    zv::handbuch::Probefirma firma(QStringLiteral(ZV_LAYOUT_ORDNER));
    for (const QString& id : zv::handbuch::fensterIds()) {
        bool geschrieben = false;
        zv::handbuch::zeigeFenster(firma, id, [&](QWidget& fenster) {
            geschrieben = fenster.grab().save(QDir(ordner).filePath(id + QStringLiteral(".png")));
        });
        std::fprintf(geschrieben ? stdout : stderr, "%s%s\n",
                     geschrieben ? "" : "kein Bild: ", qPrintable(id));
    }
    // A window missing is no reason to stop the build: the manual shows a note in its place.
    return 0;
}
