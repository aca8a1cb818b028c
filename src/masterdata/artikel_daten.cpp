/*
 * Reads small tables of the firm's database and turns stored values into the texts an article
 * window shows. ersteSpalte supplies the rows for liesFreifelderArtikel, which writes them into
 * the program-wide Freifelder_Artikel; the remaining functions return their text and change no
 * shared state.
 */
#include "masterdata/artikel_daten.h"

#include "app/global_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/format/format_mask.h"
#include "platform/format/numeric_text.h"

namespace zv::artikel
{

QStringList ersteSpalte(db::Database& db, const QString& tabelle, const QString& index)
{
    std::unique_ptr<db::Recordset> rs = db.openTable(tabelle);
    if (!index.isEmpty()) {
        rs->setIndex(index);
    }
    QStringList werte;
    // An empty table returns here, before MoveFirst would need a row.
    if (rs->RecordCount() == 0) {
        return werte;
    }
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
        const QVariant wert = rs->field(0);
        // Null becomes an empty entry instead of being skipped, because liesFreifelderArtikel
        // assigns the captions by position.
        werte << (wert.isNull() ? QString() : wert.toString());
    }
    return werte;
}

void liesFreifelderArtikel(db::Database& db)
{
    const QStringList captions = ersteSpalte(db, QStringLiteral("Freifeld_Tabelle2"));
    auto& freifelder = G().Freifelder_Artikel;
    // Stops at the shorter of the two lists; places beyond the rows read keep their former
    // caption.
    for (int i = 0; i < captions.size() && i < int(freifelder.size()); ++i) {
        freifelder[std::size_t(i)] = captions[i];
    }
}

QString freieBeschriftung(const QString& freifeld, const QString& entwurf)
{
    if (freifeld.isEmpty()) {
        return entwurf;
    }
    // "Farbe" becomes "Farbe:", while "Farbe:" stays as it is. The fallback `entwurf` above is
    // returned without adding a colon.
    return freifeld.endsWith(QLatin1Char(':')) ? freifeld : freifeld + QLatin1Char(':');
}

QString preisHinweis(db::Database& db)
{
    std::unique_ptr<db::Recordset> rs = db.openTable(QStringLiteral("Währung_Tabelle"));
    if (rs->RecordCount() == 0) {
        return {};
    }
    rs->MoveFirst();
    // The first row alone decides the currency text.
    return QStringLiteral("Preisangaben: ") + rs->field(QStringLiteral("Fakturierung")).toString();
}

QString anzeigeText(int box, const QVariant& wert, const Zahlformate& formate)
{
    QString format;
    // The box decides the number format; a box not named here shows its value as plain text and
    // skips the number handling below.
    switch (box) {
    case Provision:
        format = QStringLiteral("#,##0.00");
        break;
    case AktBestand:
    case Mindestbestand:
        format = formate.menge;
        break;
    case Einkaufspreis:
    case Einkaufspreis1:
    case Einkaufspreis2:
        format = formate.preis;
        break;
    default:
        return wert.toString();
    }
    if (wert.typeId() == QMetaType::Double || wert.typeId() == QMetaType::Int ||
        wert.typeId() == QMetaType::LongLong) {
        return format::Format(wert.toDouble(), format);
    }
    // A number stored as text is parsed and formatted like a real one; text that doesn't parse is
    // shown unchanged.
    const QString text = wert.toString();
    const std::optional<double> zahl = format::parseNumber(text);
    return zahl ? format::Format(*zahl, format) : text;
}

} // namespace zv::artikel
