#include "settings/firm_data.h"

namespace zv
{
namespace
{

constexpr std::array<int, Firmendaten_Felder> laengen = {30, 30, 30, 30, 30, 5,  8,  30, 10, 8,
                                                         25, 25, 25, 60, 60, 15, 80, 25, 25, 50,
                                                         11, 34, 50, 11, 34, 0,  0,  15};

} // namespace

int firmenfeldLaenge(int position)
{
    return laengen.at(std::size_t(position));
}

bool firmenfeldGross(int position)
{
    return position == 5 || position == 20 || position == 21 || position == 23 || position == 24;
}

std::vector<AfaKonto> ladeAfaKonten(db::Database& db)
{
    std::vector<AfaKonto> konten;
    for (const db::Row& row : db.query(
             QStringLiteral("SELECT Kontonummer, Bezeichnung FROM Konten_Tabelle ORDER BY Kontonummer"))) {
        const std::int32_t nummer = row.value(0).toInt();
        konten.push_back({nummer, QStringLiteral("(%1) %2").arg(nummer).arg(row.value(1).toString())});
    }
    return konten;
}

std::optional<Firmendaten> ladeFirmendaten(db::Database& db)
{
    const auto rows = db.query(QStringLiteral("SELECT * FROM Firmendaten_Tabelle ORDER BY rowid LIMIT 1"));
    if (rows.empty())
        return std::nullopt;
    Firmendaten werte;
    for (int i = 0; i < Firmendaten_Felder; ++i)
        werte[i] = rows.front().value(i);
    return werte;
}

QVariant firmenfeldWert(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

void speichereFirmendaten(db::Database& db, const Firmendaten& werte)
{
    QString marks;
    for (int i = 0; i < Firmendaten_Felder; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Firmendaten_Tabelle"));
    db.execute(QStringLiteral("INSERT INTO Firmendaten_Tabelle VALUES (%1)").arg(marks),
               QVariantList(werte.begin(), werte.end()));
    transaction.commit();
}

} // namespace zv
