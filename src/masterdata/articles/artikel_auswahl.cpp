#include "masterdata/articles/artikel_auswahl.h"

#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/jet_criteria.h"
#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/database.h"
#include "platform/runtime/runtime_error.h"

namespace zv::artikel
{

namespace
{
QString beginntMit(const QString& feld, const QString& anfang)
{
    return QStringLiteral("[%1] Like %2").arg(feld, jetTextLiteral(anfang + QLatin1Char('*')));
}
} // namespace

QString startFilter(const QString& nummerFeld, const QString& bezeichnungFeld)
{
    // The beginning comes from the trimmed text: a leading blank of the field is no part of it.
    const QString nummer = nummerFeld.trimmed();
    if (!nummer.isEmpty()) {
        return beginntMit(QStringLiteral("Bestellnummer"), nummer.left(6));
    }
    const QString bezeichnung = bezeichnungFeld.trimmed();
    if (!bezeichnung.isEmpty()) {
        return beginntMit(QStringLiteral("Bezeichnung"), bezeichnung.left(6));
    }
    return {};
}

QString gruppenFilter(const QString& gruppe, const QString& untergruppe)
{
    QStringList teile;
    if (!gruppe.isEmpty()) {
        teile << gleichKriterium(QStringLiteral("Artikelgruppe"), gruppe);
    }
    if (!untergruppe.isEmpty()) {
        teile << gleichKriterium(QStringLiteral("Untergruppe"), untergruppe);
    }
    return teile.join(QStringLiteral(" And "));
}

QString suchFilter(const QString& text)
{
    const QString muster = jetTextLiteral(QLatin1Char('*') + text.trimmed() + QLatin1Char('*'));
    return QStringLiteral("[Bezeichnung] Like %1 Or [Zusatz] Like %1").arg(muster);
}

QString lieferantenFilter(const QString& lieferantennummer)
{
    return gleichKriterium(QStringLiteral("Lieferanten_Nr1"), lieferantennummer) + QStringLiteral(" Or ") +
           gleichKriterium(QStringLiteral("Lieferanten_Nr2"), lieferantennummer);
}

int preisgruppeDesKunden(int kundenPreisgruppe)
{
    if (kundenPreisgruppe == 0 || kundenPreisgruppe == 1) {
        return 1;
    }
    return kundenPreisgruppe == 2 || kundenPreisgruppe == 3 ? kundenPreisgruppe : 0;
}

bool hatMengenstufen(const std::function<QString(int position)>& zelle, int preisgruppe)
{
    if (preisgruppe < 1 || preisgruppe > Anzahl_Preisgruppen) {
        return false;
    }
    for (int stufe = 1; stufe <= Anzahl_Mengenstufen; ++stufe) {
        if (!zelle(mengenstufePosition(stufe, preisgruppe)).isEmpty()) {
            return true;
        }
    }
    return false;
}

std::array<int, 12> spaltenbreiten(db::Database& db)
{
    // The first field of the first twelve rows in the order they were added, read in one statement
    // (a record set would read its rows one field at a time).
    const QString tabelle = QStringLiteral("Artikel_Spalten_Tabelle");
    if (!db.tableExists(tabelle)) {
        throw db::jetError(db::err::TableNotFound, tabelle);
    }
    std::array<int, 12> breiten{};
    const std::vector<db::Row> zeilen = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT %2")
                                                     .arg(db::quotedName(tabelle))
                                                     .arg(breiten.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        breiten[i] = zeilen[i].value(0).toInt();
    }
    return breiten;
}

void speichereSpaltenbreiten(db::Database& db, const std::array<QString, 12>& texte)
{
    std::array<int, 12> breiten{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const QString text = texte[i].trimmed();
        bool zahl = true;
        breiten[i] = text.isEmpty() ? 0 : text.toInt(&zahl);
        if (!zahl || breiten[i] < 0 || breiten[i] > 9999) {
            throw runtime::RuntimeError::standard(runtime::runtime_err::TypeMismatch);
        }
    }
    db::Transaction transaktion(db);
    db.execute(QStringLiteral("DELETE FROM \"Artikel_Spalten_Tabelle\""));
    for (int breite : breiten) {
        db.execute(QStringLiteral("INSERT INTO \"Artikel_Spalten_Tabelle\" (\"Breite\") VALUES (?)"),
                   {breite});
    }
    transaktion.commit();
}

} // namespace zv::artikel
