/*
 * Puts a record set on the row with a given key, or past its end.
 */
#include "bookkeeping/zeile_suchen.h"

namespace zv::kasse
{

void sucheZeile(db::Recordset& zeilen, bool nachName, int schluesselFeld, const QVariant& schluessel,
                int nameFeld, const QVariant& name)
{
    if (!nachName) {
        zeilen.Seek(QStringLiteral("="), {schluessel});
    } else {
        zeilen.Seek(QStringLiteral(">="), {name});
        // Names can repeat, so rows of the same name are walked until the key matches.
        while (!zeilen.NoMatch() && !zeilen.AtEOF() && zeilen.field(schluesselFeld) != schluessel &&
               zeilen.field(nameFeld) == name)
            zeilen.MoveNext();
    }
    const bool gefunden = !zeilen.NoMatch() && !zeilen.AtEOF() && zeilen.field(schluesselFeld) == schluessel;
    // An empty set has no last row to move to.
    if (!gefunden && zeilen.RecordCount() > 0) {
        zeilen.MoveLast();
        zeilen.MoveNext();
    }
}

} // namespace zv::kasse
