#include "banking/dunning/mahneinstellungen.h"

#include "app/state/value_text.h"
#include "platform/db/core/db_error.h"

#include <QRegularExpression>

namespace zv::mahnung
{
namespace
{

const char* const Felder =
    "\"Anz_Tage1\", \"Anz_Tage2\", \"Anz_Tage3\", \"Anz_Tage4\", \"Beschreibung1\", \"Kopien1\", "
    "\"Dateiname1\", \"Beschreibung2\", \"Kopien2\", \"Dateiname2\", \"Beschreibung3\", \"Kopien3\", "
    "\"Dateiname3\"";

bool istZweistelligeZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\d{1,2}$"));
    return text.isEmpty() || zahl.match(text).hasMatch();
}

QVariant zahlOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text.toInt());
}

QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The 13 values in the order of the fields.
QVariantList feldwerte(const Mahneinstellungen& w)
{
    QVariantList werte;
    for (const QString& tage : w.tage)
        werte << zahlOderNull(tage);
    for (std::size_t i = 0; i < 3; ++i)
        werte << textOderNull(w.beschreibung[i]) << zahlOderNull(w.kopien[i]) << textOderNull(w.dateiname[i]);
    return werte;
}

} // namespace

Mahneinstellungen ladeMahneinstellungen(db::Database& db)
{
    Mahneinstellungen werte;
    const std::vector<db::Row> zeilen =
        db.query(QStringLiteral("SELECT %1 FROM \"Mahntage_Tabelle\" ORDER BY rowid LIMIT 1")
                     .arg(QLatin1String(Felder)));
    if (zeilen.empty())
        return werte;
    const db::Row& zeile = zeilen.front();
    for (int i = 0; i < 4; ++i)
        werte.tage[std::size_t(i)] = Null_zu_Leer(zeile.value(i));
    for (int stufe = 0; stufe < 3; ++stufe) {
        const int erstes = 4 + 3 * stufe;
        werte.beschreibung[std::size_t(stufe)] = Null_zu_Leer(zeile.value(erstes));
        werte.kopien[std::size_t(stufe)] = Null_zu_Leer(zeile.value(erstes + 1));
        werte.dateiname[std::size_t(stufe)] = Null_zu_Leer(zeile.value(erstes + 2));
    }
    return werte;
}

std::optional<QString> pruefeMahneinstellungen(const Mahneinstellungen& w)
{
    for (const QString& tage : w.tage)
        if (!istZweistelligeZahl(tage))
            return QStringLiteral("Die Anzahl der Tage muss eine Zahl von 0 bis 99 sein.");
    for (std::size_t i = 0; i < 3; ++i) {
        const QString stufe = QString::number(i + 1);
        if (w.beschreibung[i].size() > kMaxBeschreibung)
            return QStringLiteral("Die Formularbeschreibung der %1. Mahnung ist länger als %2 Zeichen.")
                .arg(stufe)
                .arg(kMaxBeschreibung);
        if (!istZweistelligeZahl(w.kopien[i]))
            return QStringLiteral("Die Anzahl der Kopien der %1. Mahnung muss eine Zahl von 0 bis 99 sein.")
                .arg(stufe);
        if (w.dateiname[i].size() > kMaxDateiname)
            return QStringLiteral("Der Dateiname der %1. Mahnung ist länger als %2 Zeichen.")
                .arg(stufe)
                .arg(kMaxDateiname);
    }
    return std::nullopt;
}

void speichereMahneinstellungen(db::Database& db, const Mahneinstellungen& werte)
{
    if (const auto abgelehnt = pruefeMahneinstellungen(werte))
        throw db::DbError(db::err::FieldTooSmall, *abgelehnt);
    const QVariantList feldwerteListe = feldwerte(werte);
    db::Transaction transaktion(db);
    const QVariant erste =
        db.scalar(QStringLiteral("SELECT rowid FROM \"Mahntage_Tabelle\" ORDER BY rowid LIMIT 1"));
    if (erste.isValid()) {
        db.execute(
            QStringLiteral("UPDATE \"Mahntage_Tabelle\" SET (%1) = (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                           "WHERE rowid = ?")
                .arg(QLatin1String(Felder)),
            feldwerteListe + QVariantList{erste});
    } else {
        db.execute(
            QStringLiteral("INSERT INTO \"Mahntage_Tabelle\" (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?)")
                .arg(QLatin1String(Felder)),
            feldwerteListe);
    }
    transaktion.commit();
}

QString projektdateiname(const QString& pfad)
{
    const QString ohneBlanks = pfad.trimmed();
    const qsizetype trenner =
        std::max(ohneBlanks.lastIndexOf(QLatin1Char('/')), ohneBlanks.lastIndexOf(QLatin1Char('\\')));
    return ohneBlanks.mid(trenner + 1);
}

} // namespace zv::mahnung
