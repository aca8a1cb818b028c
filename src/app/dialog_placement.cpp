#include "app/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zv
{

void Dialog_Platzieren(QWidget* fenster, int vertikalerTeiler)
{
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) {
        return;
    }
    const QRect flaeche = bildschirm->availableGeometry();
    const QSize groesse = fenster->frameGeometry().size();
    fenster->move(flaeche.left() + (flaeche.width() - groesse.width()) / 2,
                  flaeche.top() + (flaeche.height() - groesse.height()) / std::max(vertikalerTeiler, 1));
}

} // namespace zv
