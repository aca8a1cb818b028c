#include "settings/settings_context.h"

#include "app/global_state.h"

#include <QWidget>

namespace zv
{

db::Database& firmenDatenbank()
{
    if (!G().FirmenDB || !G().FirmenDB->isOpen())
        throw db::jetError(db::err::FileNotFound);
    return *G().FirmenDB;
}

ui::RecordEditState programmweiterEditZustand()
{
    return {&G().Neu_Modus, &G().Edit_Modus, &G().Bookmark_Merker};
}

QColor dialogFarbe()
{
    return QColor(G().Farbe_Dialog_R, G().Farbe_Dialog_G, G().Farbe_Dialog_B);
}

void setzeDialogFarbe(QWidget* dialog)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, dialogFarbe());
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

} // namespace zv
