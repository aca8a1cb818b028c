#pragma once

// The voucher number a new booking is offered and its counter, kept per firm in the first row of
// Belegnummer_Tabelle.

#include "platform/db/database.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace zv::kasse
{

class Belegnummernzaehler
{
  public:
    static constexpr std::int64_t Hoechste = 999'999'999'999'999;

    // The counter of the firm: Anfangsbelegnummer of the first row, or none (-1) without a row or
    // value.
    static Belegnummernzaehler lade(const db::Database& firmenDB);

    std::int64_t wert() const { return wert_; }
    // The number a new booking is offered ("123"), empty when numbering is off (0 or less).
    QString angebot() const;
    // After a new booking was stored with `belegnummer`: the offered number used moves the counter
    // on (after 999999999999999 comes 1) and the counter is stored at once, so no number is offered
    // twice, whatever happens to the program afterwards. Another number leaves it as it was. True
    // when it moved.
    bool nachNeuerBuchung(db::Database& firmenDB, const QString& belegnummer);
    // Writes the counter into the first row in place (a table without a row stays without one).
    void speichere(db::Database& firmenDB) const;

  private:
    std::int64_t wert_ = -1;
};

// What the voucher-number dialog stores for its entry: the digits as a number (leading zeros
// dropped: "000123" → 123), Null for blanks only.
QVariant anfangsbelegnummerDerEingabe(const QString& eingabe);

} // namespace zv::kasse
