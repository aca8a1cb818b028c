#include "documents/store/eingabebuchungen.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>
#include <unistd.h>

namespace zv::belege
{
namespace
{

const QString& eingabebuchungstabelle()
{
    static const QString name = QStringLiteral("main.\"zv_Eingabebuchungen\"");
    return name;
}

void richteEingabebuchungenEin(db::Database& db)
{
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + eingabebuchungstabelle() +
               QStringLiteral(" (\"Programm\" TEXT NOT NULL, \"Artikelnummer\" TEXT NOT NULL, "
                              "\"Millionstel\" INTEGER NOT NULL)"));
}

bool eingabebuchungenDa(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND "
                                    "name = 'zv_Eingabebuchungen'"))
               .toInt() > 0;
}

// The start time of a process (field 22 of /proc/<pid>/stat, in clock ticks since boot) and
// whether it has ended without being collected yet; nothing when there is no such process.
struct Prozessstand {
    QByteArray startzeit;
    bool beendet = false;
};

std::optional<Prozessstand> prozessstand(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray zeile = stat.readAll();
    // The command name in parentheses may hold blanks and parentheses: the fields are counted
    // after its last closing one.
    const qsizetype ende = zeile.lastIndexOf(')');
    if (ende < 0)
        return std::nullopt;
    const QList<QByteArray> felder = zeile.mid(ende + 2).split(' ');
    // felder[0] is field 3 (the state), so field 22 is felder[19].
    if (felder.size() < 20)
        return std::nullopt;
    return Prozessstand{felder.at(19), felder.at(0) == "Z" || felder.at(0) == "X"};
}

void loescheEingabebuchungen(db::Database& db, const QString& kennung)
{
    db.execute(QStringLiteral("DELETE FROM ") + eingabebuchungstabelle() +
                   QStringLiteral(" WHERE \"Programm\" = ?"),
               {kennung});
}

} // namespace

QString programmkennung()
{
    // Read every time: a forked child is another program with its own number.
    const qint64 pid = ::getpid();
    const std::optional<Prozessstand> stand = prozessstand(pid);
    return QSysInfo::machineHostName() + QLatin1Char('|') + QString::number(pid) + QLatin1Char('|') +
           QString::fromLatin1(stand ? stand->startzeit : QByteArray());
}

bool programmLaeuft(const QString& kennung)
{
    const QStringList teile = kennung.split(QLatin1Char('|'));
    if (teile.size() != 3 || teile.at(0) != QSysInfo::machineHostName())
        return true;
    bool zahl = false;
    const qint64 pid = teile.at(1).toLongLong(&zahl);
    if (!zahl || pid <= 0)
        return false;
    // A number taken by a later program has another start time.
    const std::optional<Prozessstand> stand = prozessstand(pid);
    return stand && !stand->beendet && QString::fromLatin1(stand->startzeit) == teile.at(2);
}

std::optional<Lagerstand> bucheEingabelager(db::Database& db, const QString& artikelnummer,
                                            const format::Decimal& aenderung)
{
    db::Transaction transaktion(db);
    std::optional<Lagerstand> stand = bucheLager(db, artikelnummer, aenderung);
    if (stand && !aenderung.isZero()) {
        richteEingabebuchungenEin(db);
        db.execute(
            QStringLiteral("INSERT INTO ") + eingabebuchungstabelle() +
                QStringLiteral(" (\"Programm\", \"Artikelnummer\", \"Millionstel\") VALUES (?, ?, ?)"),
            {programmkennung(), artikelnummer.trimmed(), QVariant::fromValue<qint64>(aenderung.raw())});
    }
    transaktion.commit();
    return stand;
}

void vergissEingabebuchungen(db::Database& db)
{
    if (eingabebuchungenDa(db))
        loescheEingabebuchungen(db, programmkennung());
}

namespace
{

// The programs with bookings recorded that no longer run.
QStringList verwaisteProgramme(db::Database& db)
{
    QStringList verwaist;
    for (const db::Row& programm :
         db.query(QStringLiteral("SELECT DISTINCT \"Programm\" FROM ") + eingabebuchungstabelle())) {
        const QString kennung = programm.value(0).toString();
        if (!programmLaeuft(kennung))
            verwaist << kennung;
    }
    return verwaist;
}

} // namespace

int gibVerwaisteEingabebuchungenZurueck(db::Database& db)
{
    // Read first: an opening with nothing to give back takes no writer's lock, so it does not wait
    // for another program's write.
    if (!eingabebuchungenDa(db) || verwaisteProgramme(db).isEmpty())
        return 0;
    db::Transaction transaktion(db);
    int zurueck = 0;
    for (const QString& kennung : verwaisteProgramme(db)) {
        const std::vector<db::Row> buchungen =
            db.query(QStringLiteral("SELECT \"Artikelnummer\", \"Millionstel\" FROM ") +
                         eingabebuchungstabelle() + QStringLiteral(" WHERE \"Programm\" = ? ORDER BY rowid"),
                     {kennung});
        for (const db::Row& buchung : buchungen) {
            bucheLager(db, buchung.value(0).toString(),
                       -format::Decimal::fromRaw(buchung.value(1).toLongLong()));
            ++zurueck;
        }
        loescheEingabebuchungen(db, kennung);
    }
    transaktion.commit();
    return zurueck;
}

} // namespace zv::belege
