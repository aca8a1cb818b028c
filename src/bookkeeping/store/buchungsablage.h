#pragma once

// The one writer of the bookings of a year file (EinAus_Tabelle): new bookings with the next free
// Ident_Nr, a booking changed in place, one booking or all deleted. Every field is written by its
// name, and the rules of a stored booking are checked before each commit. The balance triggers of
// the year file stay the guard for other programs that write it.

#include "bookkeeping/store/buchung.h"
#include "platform/db/database/database.h"

#include <cstdint>

namespace zv::db
{
class Recordset;
}

namespace zv::kasse
{

class Buchungsablage
{
  public:
    explicit Buchungsablage(db::Database& jahr) : jahr_(jahr) {}

    // Stores a new booking under the next free Ident_Nr (a number taken meanwhile moves on to the
    // next) and returns that number. Throws db::DbError, or NumberedError for a booking
    // that breaks the rules.
    std::int32_t fuegeEin(Buchung buchung);
    // The same from the number `ab` on, for a run of new bookings in one transaction that knows the
    // next free number (a number taken moves on as well).
    std::int32_t fuegeEin(Buchung buchung, std::int32_t ab);
    // Stores a new booking that takes over the customer invoice `rechnungsnummer` and notes, in the
    // same transaction, which invoice it took over (richteRechnungsvermerkeEin). Returns its
    // Ident_Nr.
    std::int32_t fuegeEinFuerRechnung(Buchung buchung, const QString& rechnungsnummer);
    // Stores an edited booking in place under its Ident_Nr. Throws db::DbError (3021 when the
    // booking is gone) or the rules' error.
    void aendere(std::int32_t identNr, Buchung buchung);
    // False when no booking has the number.
    bool loesche(std::int32_t identNr);
    // Every booking of the year file.
    void loescheAlle();

    // The cash book's record session writes its row here: the booking's fields by name (its
    // Ident_Nr aside) into the row being added or edited, after the rules are checked; and, in the
    // save's transaction, a new row's next free Ident_Nr.
    static void schreibeInZeile(db::Recordset& zeile, const Buchung& buchung);
    void vergibIdentNr(db::Recordset& zeile) const;

    // The next free Ident_Nr: one above the highest of the year, 1 in an empty year.
    std::int32_t naechsteIdentNr() const;

  private:
    db::Database& jahr_;
};

// Gives the year file the table of our own that notes which booking took over which customer
// invoice (zvx_uebernahme: Ident_Nr, Rechnungsnummer) and the trigger that removes a booking's note
// with the booking, whoever deletes it; a file of an earlier build gets them at its opening, a file
// that has them stays as it is. Throws db::DbError.
void richteRechnungsvermerkeEin(db::Database& jahr);

// The rules a booking meets before it is stored: a place 0 to 6, "E" or "A", and a voucher date that
// is empty or the day of its sort date written "dd.mm.yyyy". Throws NumberedError naming the rule
// broken.
void pruefeBuchungsregeln(const Buchung& buchung);

} // namespace zv::kasse
