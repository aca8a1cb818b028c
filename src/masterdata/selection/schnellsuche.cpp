#include "masterdata/selection/schnellsuche.h"

#include "masterdata/kinds/jet_criteria.h"
#include "platform/db/core/db_error.h"
#include "platform/db/recordset/recordset.h"
#include "platform/record/record_session.h"

namespace zv
{

bool schnellsuche(record::RecordSession& session, const QString& feld, const QString& text)
{
    const QString anfang = text.trimmed();
    if (!enthaeltLikeMuster(anfang)) {
        // A plain beginning is a range of the field's order: the first row in the window's order is
        // read through the indexes instead of testing every row.
        const std::optional<db::Bookmark> treffer = session.firstWithPrefix(feld, anfang);
        if (!treffer) {
            return false;
        }
        try {
            session.recordset().setBookmark(*treffer);
            return true;
        } catch (const db::DbError& error) {
            if (error.number() != db::err::RecordDeleted) {
                throw;
            }
        }
    }
    db::Recordset& zeilen = session.recordset();
    zeilen.FindFirst(schnellsucheKriterium(feld, anfang));
    return !zeilen.NoMatch();
}

} // namespace zv
