// Draws the pictures of the manuals offscreen on a sample firm and writes each as <id>.png:
//   zv_handbuch_bilder <bilderordner> [<firmenordner>]
// The sample firm's files go into the second folder (emptied first), else into a temporary one.
// The ids whose picture could not be drawn are named on standard error.
#include "handbuch/handbuch_fenster.h"
#include "handbuch/probefirma.h"
#include "handbuch/qt_hinweise.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    zv::handbuch::ueberhoereOffscreenHinweise();
    QApplication app(argc, argv);
    if (app.arguments().size() != 2 && app.arguments().size() != 3) {
        std::fprintf(stderr, "Aufruf: zv_handbuch_bilder BILDERORDNER [FIRMENORDNER]\n");
        return 2;
    }
    const QString ordner = app.arguments().at(1);
    QDir().mkpath(ordner);
    // Pictures of an earlier build go, so that none is left that the table no longer draws.
    for (const QString& alt : QDir(ordner).entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::remove(QDir(ordner).filePath(alt));
    zv::handbuch::Probefirma firma(QStringLiteral(ZV_LAYOUT_ORDNER), app.arguments().value(2));
    // ZV_HANDBUCH_PROTOKOLL=1 names the windows on the way to each.
    const bool protokoll = qEnvironmentVariableIsSet("ZV_HANDBUCH_PROTOKOLL");
    for (const QString& id : zv::handbuch::bildIds()) {
        const QImage bild = zv::handbuch::zeichneBild(firma, id, [&](QWidget& unterwegs) {
            if (protokoll)
                std::fprintf(stderr, "%s: unterwegs %s „%s“\n", qPrintable(id),
                             unterwegs.metaObject()->className(), qPrintable(unterwegs.windowTitle()));
        });
        if (bild.isNull() || !bild.save(QDir(ordner).filePath(id + QStringLiteral(".png"))))
            std::fprintf(stderr, "kein Bild: %s (%s)\n", qPrintable(id),
                         qPrintable(firma.meldungen().join(QStringLiteral(" | "))));
    }
    // A window missing is no reason to stop the build: the manual shows a note in its place.
    return 0;
}
