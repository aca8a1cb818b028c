#include "bookkeeping/store/kassenbuchjahr.h"

#include "bookkeeping/store/belegnummer.h"
#include "bookkeeping/store/buchungsablage.h"
#include "bookkeeping/store/gespeicherte_salden.h"
#include "bookkeeping/store/kassen_datei.h"
#include "platform/db/database/lock_wait.h"

#include <QFileInfo>
#include <utility>
#include <vector>

namespace zv::kasse
{

namespace
{

// The result of `schritt`, or the message that another program holds the year when it finds the
// file locked.
template <typename Schritt> auto jahrNichtGesperrt(const QString& pfad, Schritt schritt)
{
    try {
        return schritt();
    } catch (const db::DbError& fehler) {
        if (fehler.number() != db::err::DatabaseLocked)
            throw;
        throw db::DbError(db::err::DatabaseLocked, jahrGesperrtMeldung(pfad));
    }
}

} // namespace

QString jahrGesperrtMeldung(const QString& pfad)
{
    return QStringLiteral("Das Kassenbuch '%1' ist in einem anderen Programm geöffnet. Schließen Sie es "
                          "dort, und versuchen Sie es dann erneut.")
        .arg(pfad);
}

db::Database oeffneJahresdatei(const QString& pfad, Saldenpflege pflege, bool* salden)
{
    if (!QFileInfo::exists(pfad))
        Neue_Konto_Datenbank(pfad).close();
    // Takes the write lock now and keeps it (exclusive locking mode) until the file is closed. A
    // year another program holds is refused at once: that program keeps it until it closes it.
    db::Database datei = jahrNichtGesperrt(pfad, [&pfad] { return db::Database::open(pfad, true); });
    jahrNichtGesperrt(pfad, [&datei] { return datei.execute(QStringLiteral("BEGIN EXCLUSIVE")); });
    datei.execute(QStringLiteral("COMMIT"));
    // Held from now on, the year itself is never waited for; a save waits for another program's write
    // to the firm file attached (belegnummer.h) by the program's one rule: a few seconds under the
    // hourglass, then the message names the file and the booking stays in the window.
    db::waitForLocks(datei.handle());
    if (!datei.tableExists(QStringLiteral("EinAus_Tabelle")))
        throw db::jetError(db::err::TableNotFound, QStringLiteral("EinAus_Tabelle"));
    // A file of an earlier version gets the indexes of our own once; a file that has them all is
    // looked at in one reading of its index list.
    std::vector<std::pair<QString, db::IndexDef>> eigene;
    for (const db::IndexDef& index : eigeneIndexe())
        eigene.emplace_back(QStringLiteral("EinAus_Tabelle"), index);
    if (!datei.extraIndexesInPlace(eigene))
        for (const auto& [tabelle, index] : eigene)
            datei.ensureExtraIndex(tabelle, index);
    richteRechnungsvermerkeEin(datei);
    // The kept balances: built for a file without them, else brought up to date.
    const bool gepflegt = pflegeGespeicherteSalden(datei, pflege);
    if (salden)
        *salden = gepflegt;
    return datei;
}

Kassenbuchjahr::Kassenbuchjahr(QString firmenPfad, Saldenpflege pflege)
    : firmenPfad_(std::move(firmenPfad)), pflege_(pflege)
{
}

void Kassenbuchjahr::oeffne(int jahr)
{
    const QString pfad = kassenDateiPfad(firmenPfad_, jahr);
    if (offen() && pfad == pfad_) {
        jahr_ = jahr;
        return;
    }
    bool salden = true;
    db::Database neu = oeffneJahresdatei(pfad, pflege_, &salden);
    aufbau_.reset();
    datenbank_ = std::move(neu);
    firmaVerbunden_ = false;
    jahr_ = jahr;
    pfad_ = pfad;
    if (!salden)
        aufbau_.emplace(*datenbank_);
}

void Kassenbuchjahr::wechsle(int schritt)
{
    oeffne(jahr_ + schritt);
}

void Kassenbuchjahr::verbindeFirma()
{
    if (firmaVerbunden_)
        return;
    verbindeFirmendatei(datenbank(), firmenPfad_);
    firmaVerbunden_ = true;
}

void Kassenbuchjahr::entruempeln()
{
    datenbank().compact();
    if (aufbau_)
        aufbau_->vonVorn(*datenbank_); // the rebuilt file may number its rows anew
}

bool Kassenbuchjahr::baueSaldenWeiter(int zeilen)
{
    if (!aufbau_ || !datenbank_)
        return true;
    bool fertig = true;
    try {
        fertig = aufbau_->weiter(*datenbank_, zeilen);
    } catch (...) {
        aufbau_.reset();
        throw;
    }
    if (fertig)
        aufbau_.reset();
    return fertig;
}

void Kassenbuchjahr::KonDBClose()
{
    aufbau_.reset();
    datenbank_.reset();
    firmaVerbunden_ = false;
    pfad_.clear();
}

db::Database& Kassenbuchjahr::datenbank()
{
    return const_cast<db::Database&>(std::as_const(*this).datenbank());
}

const db::Database& Kassenbuchjahr::datenbank() const
{
    if (!datenbank_)
        throw db::DbError(db::err::General, QStringLiteral("Kein Kassenbuch-Jahr geöffnet"));
    return *datenbank_;
}

int Kassenbuchjahr::anzahlBuchungen() const
{
    return datenbank().scalar(QStringLiteral("SELECT count(*) FROM EinAus_Tabelle")).toInt();
}

std::int32_t Kassenbuchjahr::hoechsteIdentNr() const
{
    return datenbank().scalar(QStringLiteral("SELECT max(Ident_Nr) FROM EinAus_Tabelle")).toInt();
}

} // namespace zv::kasse
