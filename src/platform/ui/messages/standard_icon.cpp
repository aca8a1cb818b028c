#include "platform/ui/messages/standard_icon.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace zv::ui
{

namespace
{
struct Bildvorrat {
    QPointer<QStyle> stil; // the style the pictures come from
    QHash<int, QIcon> bilder;
    bool angemeldet = false; // let go when the application ends
};

Bildvorrat& vorrat()
{
    static Bildvorrat vorrat;
    return vorrat;
}

// The pictures are let go with the application, before the window system is.
void leereVorrat()
{
    vorrat() = Bildvorrat{};
}
} // namespace

QIcon standardIcon(QStyle::StandardPixmap picture)
{
    Bildvorrat& v = vorrat();
    QStyle* stil = QApplication::style();
    if (!v.angemeldet) {
        qAddPostRoutine(leereVorrat);
        v.angemeldet = true;
    }
    if (v.stil != stil) {
        v.bilder.clear();
        v.stil = stil;
    }
    auto gefunden = v.bilder.constFind(int(picture));
    if (gefunden == v.bilder.constEnd()) {
        gefunden = v.bilder.insert(int(picture), stil->standardIcon(picture));
    }
    return *gefunden;
}

} // namespace zv::ui
