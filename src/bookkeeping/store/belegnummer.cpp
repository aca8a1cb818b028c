#include "bookkeeping/store/belegnummer.h"

#include "app/state/nummernzaehler.h"

#include <QFileInfo>

namespace zv::kasse
{

namespace
{

// The schema name of the firm file on a year file's connection.
const QString& firmenSchema()
{
    static const QString name = QStringLiteral("firma");
    return name;
}

bool firmaVerbunden(const db::Database& jahresDB)
{
    for (const db::Row& schema : jahresDB.query(QStringLiteral("PRAGMA database_list"))) {
        if (schema.value(1).toString() == firmenSchema())
            return true;
    }
    return false;
}

} // namespace

Belegnummernzaehler Belegnummernzaehler::lade(const db::Database& firmenDB)
{
    Belegnummernzaehler zaehler;
    zaehler.wert_ = zaehler::belegzaehler(firmenDB).value_or(-1);
    return zaehler;
}

QString Belegnummernzaehler::angebot() const
{
    return wert_ > 0 ? QString::number(wert_) : QString();
}

void verbindeFirmendatei(db::Database& jahresDB, const QString& firmenPfad)
{
    if (firmenPfad.isEmpty() || !QFileInfo::exists(firmenPfad) || firmaVerbunden(jahresDB))
        return;
    jahresDB.execute(QStringLiteral("ATTACH DATABASE ? AS ") + firmenSchema(), {firmenPfad});
    // The year file stays the program's alone; the firm file is shared with the other programs and
    // is written with the same care as on its own connection.
    jahresDB.execute(QStringLiteral("PRAGMA %1.locking_mode = NORMAL").arg(firmenSchema()));
    jahresDB.execute(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(firmenSchema()));
    jahresDB.execute(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(firmenSchema()));
    // The attachment read the firm file's schema still in the year's exclusive mode, which keeps
    // its lock; the next read in the normal mode lets go of it.
    jahresDB.scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(firmenSchema()));
}

QString vergibBelegnummer(db::Database& jahresDB, const QString& eingetragen, const QString& angeboten)
{
    if (angeboten.isEmpty() || eingetragen != angeboten || !firmaVerbunden(jahresDB))
        return eingetragen;
    const std::optional<std::int64_t> nummer = zaehler::vergibBelegnummer(jahresDB, firmenSchema());
    return nummer ? QString::number(*nummer) : eingetragen;
}

QString belegnummerErsetztMeldung(const QString& gezeigt, const QString& gespeichert)
{
    return QStringLiteral("Belegnummer %1 war inzwischen vergeben, gespeichert als %2")
        .arg(gezeigt, gespeichert);
}

QVariant anfangsbelegnummerDerEingabe(const QString& eingabe)
{
    const QString getrimmt = eingabe.trimmed();
    if (getrimmt.isEmpty())
        return {};
    return getrimmt.toDouble();
}

} // namespace zv::kasse
