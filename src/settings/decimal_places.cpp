#include "settings/decimal_places.h"

#include "settings/digit_text.h"

namespace zv
{
namespace
{

// A whole number from `lowest` to `highest`, leading zeros allowed; nothing for anything else.
std::optional<int> stellenIn(const QString& text, int lowest, int highest)
{
    const std::optional<int> value = zahlAusZiffern(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<NachkommaPruefung> pruefeNachkommastellen(const QString& menge, const QString& preis)
{
    const QString keineZahl = QStringLiteral("Zuerst eine Zahl eingeben");
    if (menge.trimmed().isEmpty())
        return NachkommaPruefung{0, keineZahl};
    if (preis.trimmed().isEmpty())
        return NachkommaPruefung{1, keineZahl};
    if (!stellenIn(menge, 0, 5))
        return NachkommaPruefung{0, QStringLiteral("Zahl muss zwischen 0 und 5 liegen")};
    if (!stellenIn(preis, 2, 5))
        return NachkommaPruefung{1, QStringLiteral("Zahl muss zwischen 2 und 5 liegen")};
    return std::nullopt;
}

std::optional<std::pair<QVariant, QVariant>> ladeNachkommastellen(db::Database& db)
{
    const auto rows = db.query(
        QStringLiteral("SELECT Artikel_Menge, Artikel_Preis FROM Nachkomma_Tabelle ORDER BY rowid LIMIT 1"));
    if (rows.empty())
        return std::nullopt;
    return std::make_pair(rows.front().value(0), rows.front().value(1));
}

void speichereNachkommastellen(db::Database& db, const Nachkommastellen& stellen)
{
    db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Nachkomma_Tabelle"));
    db.execute(QStringLiteral("INSERT INTO Nachkomma_Tabelle (Artikel_Menge, Artikel_Preis) VALUES (?, ?)"),
               {stellen.menge, stellen.preis});
    transaction.commit();
}

} // namespace zv
