#include "settings/advertising.h"

namespace zv
{

QVariant gespeicherterWerbetext(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    const QString trimmed = text.mid(first, last - first);
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

void speichereWerbetext(db::Database& db, const QString& text)
{
    db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Werbung_Tabelle"));
    db.execute(QStringLiteral("INSERT INTO Werbung_Tabelle (Werbetext) VALUES (?)"),
               {gespeicherterWerbetext(text)});
    transaction.commit();
}

} // namespace zv
