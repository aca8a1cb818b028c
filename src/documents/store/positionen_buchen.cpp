#include "documents/store/positionen_buchen.h"

#include "documents/store/arbeitstabelle.h"
#include "documents/store/eingabebuchungen.h"
#include "platform/db/core/db_error.h"
#include "platform/runtime/error_numbers.h"

#include <limits>

namespace zv::belege
{

Positionsbuchung speicherePosition(db::Database& db, Position position, Platzierung platzierung, int bezug,
                                   int& naechstePositionsnummer, bool mitLager)
{
    richteArbeitstabelleEin(db);
    db::Transaction transaktion(db);
    Positionsbuchung buchung;
    if (platzierung != Platzierung::Anhaengen && !arbeitsposition(db, bezug))
        throw db::jetError(error_numbers::database::NoCurrentRecord);
    if (platzierung != Platzierung::Ersetzen &&
        naechstePositionsnummer >= std::numeric_limits<std::int16_t>::max())
        throw db::jetError(error_numbers::database::NumericOverflow);
    if (platzierung == Platzierung::Ersetzen && mitLager) {
        const Position alt = *arbeitsposition(db, bezug);
        bucheEingabelager(db, alt.Bestellnummer, lagermenge(alt.Menge));
    }
    if (mitLager) {
        const auto stand = bucheEingabelager(db, position.Bestellnummer, -lagermenge(position.Menge));
        buchung.unterMindestbestand = stand && stand->unterMindestbestand;
    }
    switch (platzierung) {
    case Platzierung::Anhaengen:
        position.Positionsnummer = naechstePositionsnummer;
        fuegeArbeitspositionAn(db, position);
        break;
    case Platzierung::Einfuegen:
        rueckeArbeitspositionenAb(db, bezug);
        position.Positionsnummer = bezug;
        fuegeArbeitspositionAn(db, position);
        break;
    case Platzierung::Ersetzen:
        position.Positionsnummer = bezug;
        ersetzeArbeitsposition(db, position);
        break;
    }
    transaktion.commit();
    if (platzierung != Platzierung::Ersetzen)
        ++naechstePositionsnummer;
    buchung.positionsnummer = position.Positionsnummer;
    return buchung;
}

bool loeschePosition(db::Database& db, int positionsnummer, bool mitLager)
{
    db::Transaction transaktion(db);
    const std::optional<Position> position = arbeitsposition(db, positionsnummer);
    if (!position)
        return false;
    loescheArbeitsposition(db, positionsnummer);
    if (mitLager)
        bucheEingabelager(db, position->Bestellnummer, lagermenge(position->Menge));
    transaktion.commit();
    return true;
}

} // namespace zv::belege
