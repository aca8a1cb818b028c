#pragma once

#include "bookkeeping/store/gespeicherte_salden.h"
#include "platform/db/database/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zv::kasse
{

// The business year the cash book holds: its year file, open exclusively from the opening to the
// closing, so no other program writes into it meanwhile; the firm file is attached for the voucher
// counter (belegnummer.h) once a new booking is to take a number from it. The year number, the path
// and the open
// file always belong together: a year whose file cannot be opened or created leaves the year that
// was open before open and current. With Saldenpflege::Schrittweise a file that keeps no balances
// opens at once and its balances are built afterwards, a step at a time (baueSaldenWeiter).
class Kassenbuchjahr
{
  public:
    explicit Kassenbuchjahr(QString firmenPfad, Saldenpflege pflege = Saldenpflege::Sofort);

    // Opens the file of `jahr`, creating it when the year has none yet. Throws db::DbError
    // (Erstellungsfehler for a failed creation); then nothing has changed.
    void oeffne(int jahr);
    // The year before (-1) or after (+1) the open one, opened as oeffne does.
    void wechsle(int schritt);
    // Attaches the firm file to the open year's connection, unless it is attached already, so that
    // the save of a new booking moves the firm's voucher counter in its own commit. Called before
    // such a booking begins (outside a transaction): an opening that books nothing does not read
    // the firm file's schema. Throws db::DbError.
    void verbindeFirma();
    // Rebuilds the open year's file in place ("Entrümpeln/Reparieren"); atomic, so the year is
    // either compacted or left as it was. Throws db::DbError.
    void entruempeln();
    // Closes the year file; afterwards no year is open.
    void KonDBClose();

    bool offen() const { return datenbank_.has_value(); }
    int jahr() const { return jahr_; }
    const QString& pfad() const { return pfad_; } // "" while no year is open
    const QString& firmenPfad() const { return firmenPfad_; }
    // The open year's file (only while offen()).
    db::Database& datenbank();
    const db::Database& datenbank() const;

    // True while the open year's kept balances are still to be built: until then the file keeps
    // none.
    bool saldenFolgen() const { return aufbau_.has_value(); }
    // Sums up to `zeilen` more bookings for the kept balances; true once they are built (or there
    // is nothing to build). Throws db::DbError, and then builds no further.
    bool baueSaldenWeiter(int zeilen);

    int anzahlBuchungen() const;
    // The highest Ident_Nr of the year, 0 when it has no booking.
    std::int32_t hoechsteIdentNr() const;

  private:
    QString firmenPfad_;
    Saldenpflege pflege_;
    std::optional<db::Database> datenbank_;
    std::optional<Saldenaufbau> aufbau_;
    bool firmaVerbunden_ = false; // the firm file attached to the open year's connection
    int jahr_ = 0;
    QString pfad_;
};

// The year file of `pfad` opened exclusively and locked at once, created first when it is missing.
// A year file another program holds is refused at once with 3006 and jahrGesperrtMeldung. Kept
// balances it lacks are built as `pflege` says; `salden` (when given) is false when they are still
// to be built.
db::Database oeffneJahresdatei(const QString& pfad, Saldenpflege pflege = Saldenpflege::Sofort,
                               bool* salden = nullptr);

// The message when another program holds the year file `pfad`.
QString jahrGesperrtMeldung(const QString& pfad);

} // namespace zv::kasse
