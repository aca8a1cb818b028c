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

} // namespace zv
