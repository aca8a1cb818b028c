#pragma once

// The voucher number a new booking is offered and its counter, kept per firm in the first row of
// Belegnummer_Tabelle.
//
// The counter lives in the firm file, the bookings in the year files. So that no number is given
// twice, whatever happens to the program or to another program on the same firm, the counter is
// read, moved on and written in the save's own transaction: the year file's connection holds the
// firm file attached (`verbindeFirmendatei`), and SQLite commits both files as one (rollback
// journal). A kill before the commit leaves neither the booking nor the counter's step, one after
// it leaves both. The counter itself is read and moved by the firm's counter store
// (app/state/nummernzaehler.h); what a booking's entry asks of it is decided here.

#include "platform/db/database/database.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace zv::kasse
{

class Belegnummernzaehler
{
  public:
    // The counter of the firm: Anfangsbelegnummer of the first row, or none (-1) without a row or
    // value.
    static Belegnummernzaehler lade(const db::Database& firmenDB);

    std::int64_t wert() const { return wert_; }
    // The number a new booking is offered ("123"), empty when numbering is off (0 or less).
    QString angebot() const;

  private:
    std::int64_t wert_ = -1;
};

// Attaches the firm file `firmenPfad` to the year file's connection, so that a booking's save
// moves the counter in the same commit. A missing firm file is not attached (no counter then).
void verbindeFirmendatei(db::Database& jahresDB, const QString& firmenPfad);

// In the save's transaction of a new booking on the year file's connection: the voucher number the
// booking is stored with. When it carries the number it was offered (`angeboten`, not empty), it
// gets the counter as it stands now in the firm file (another program may have used the offered
// one meanwhile), and the counter moves on (after 999999999999999 comes 1); a number typed over
// the offered one is stored as typed and leaves the counter alone, as does numbering that is off.
QString vergibBelegnummer(db::Database& jahresDB, const QString& eingetragen, const QString& angeboten);

// What the save says when the number stored is not the one the box showed (another program took
// that one meanwhile).
QString belegnummerErsetztMeldung(const QString& gezeigt, const QString& gespeichert);

// What the voucher-number dialog stores for its entry: the digits as a number (leading zeros
// dropped: "000123" → 123), Null for blanks only.
QVariant anfangsbelegnummerDerEingabe(const QString& eingabe);

} // namespace zv::kasse
