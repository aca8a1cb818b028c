#include "letters/editor/brief_firma.h"

#include "app/state/value_text.h"
#include "letters/editor/HighEdit.h"
#include "platform/db/database/database.h"
#include "platform/format/date_text.h"
#include "platform/runtime/uhr.h"

namespace zv::briefe
{

namespace
{

// The fields of Firmendaten_Tabelle a letter can name; the depreciation switches are none.
const QStringList& firmenfelder()
{
    static const QStringList felder = {
        QStringLiteral("F_Firma"),        QStringLiteral("F_Zusatz1"),   QStringLiteral("F_Zusatz2"),
        QStringLiteral("F_Zusatz3"),      QStringLiteral("F_Strasse"),   QStringLiteral("F_Land"),
        QStringLiteral("F_Plz"),          QStringLiteral("F_Ort"),       QStringLiteral("F_Postfach"),
        QStringLiteral("F_PPlz"),         QStringLiteral("F_Telefon1"),  QStringLiteral("F_Telefon2"),
        QStringLiteral("F_Telefax"),      QStringLiteral("F_EMail"),     QStringLiteral("F_Internet"),
        QStringLiteral("F_Steuernummer"), QStringLiteral("F_Finanzamt"), QStringLiteral("F_FinTelefon"),
        QStringLiteral("F_FinTelefax"),   QStringLiteral("F_Bank1"),     QStringLiteral("F_BIC1"),
        QStringLiteral("F_IBAN1"),        QStringLiteral("F_Bank2"),     QStringLiteral("F_BIC2"),
        QStringLiteral("F_IBAN2"),        QStringLiteral("F_UstIdNr")};
    return felder;
}

} // namespace

QStringList firmenfeldcodes()
{
    QStringList codes;
    for (const QString& feld : firmenfelder())
        codes << QLatin1Char('{') + feld + QLatin1Char('}');
    codes << QStringLiteral("{Datum}");
    return codes;
}

QStringList firmenfeldwerte(db::Database& firma)
{
    QStringList spalten;
    for (const QString& feld : firmenfelder())
        spalten << QLatin1Char('"') + feld + QLatin1Char('"');
    const std::vector<db::Row> zeilen =
        firma.query(QStringLiteral("SELECT %1 FROM \"Firmendaten_Tabelle\" ORDER BY rowid LIMIT 1")
                        .arg(spalten.join(", ")));
    QStringList werte;
    for (int i = 0; i < firmenfelder().size(); ++i)
        werte << (zeilen.empty() ? QString() : Null_zu_Leer(zeilen.front().value(i)));
    werte << format::dateText(runtime::heute());
    return werte;
}

void definiereFirmenfelder(HighEdit& edit)
{
    const QStringList codes = firmenfeldcodes();
    for (int i = 0; i < codes.size(); ++i) {
        edit.DefineField(kErstesFirmenfeldId + i, codes[i]);
        edit.DefineField(kErstesFirmenfeldId + i, QString());
    }
}

void setzeFirmenfelder(HighEdit& edit, db::Database& firma)
{
    const QStringList werte = firmenfeldwerte(firma);
    for (int i = 0; i < werte.size(); ++i)
        edit.SetFieldValue(kErstesFirmenfeldId + i, werte[i]);
}

} // namespace zv::briefe
