/*
 * Turns the key, and in name order the name too, into a Jet criterion and moves the recordset to
 * the first row that meets it.
 */
#include "bookkeeping/accounts/zeile_suchen.h"

#include "masterdata/kinds/jet_criteria.h"

namespace zv::kasse
{

namespace
{
QString gleich(const QString& feld, const QVariant& wert)
{
    if (wert.isNull())
        return QStringLiteral("[%1] Is Null").arg(feld);
    bool zahl = false;
    const qlonglong ganz = wert.toLongLong(&zahl);
    // Text stays quoted even when it is all digits: the integer 12 gives [Feld] = 12, the string
    // "12" a text literal.
    if (zahl && wert.userType() != QMetaType::QString)
        return QStringLiteral("[%1] = %2").arg(feld).arg(ganz);
    return QStringLiteral("[%1] = %2").arg(feld, jetTextLiteral(wert.toString()));
}
} // namespace

void sucheZeile(db::Recordset& zeilen, bool nachName, int schluesselFeld, const QVariant& schluessel,
                int nameFeld, const QVariant& name)
{
    QString bedingung = gleich(zeilen.fieldName(schluesselFeld), schluessel);
    if (nachName)
        bedingung += QStringLiteral(" And ") + gleich(zeilen.fieldName(nameFeld), name);
    zeilen.FindFirst(bedingung);
    // An empty recordset is left where it is, as MoveLast needs a row.
    if (zeilen.NoMatch() && zeilen.RecordCount() > 0) {
        zeilen.MoveLast();
        zeilen.MoveNext();
    }
}

} // namespace zv::kasse
