#pragma once

#include "app/state/migration_hooks.h"

#include <span>

// The blocks of a migration run: one per table, in the order of the source's version.
namespace zv::exchange
{

// Whether the target table loses its rows before the copy.
enum class Leerung {
    ZuerstGeleert,              // before the source table is opened, whatever it holds
    GeleertWennQuelleZeilenHat, // only when the source table has rows
    NichtGeleert,               // the target keeps its rows; the copied ones come after them
};

// How the rows of a block are filled.
enum class Kopierregel {
    Position,              // Kopiere_Tabelle: field i into field i, Null skipped
    Kunden,                // by position; a customer without a blocking flag is not blocked
    Mailserver,            // by position; the password stored protected
    Rechnungen,            // by position; R_SortDatum from Rechnungsdatum
    KundenAlt,             // 15 fields by position, the rest by name, the bank data as IBAN/BIC
    ArtikelAlt,            // by name, the one price list into price group 1
    FreifelderAlt,         // the captions of an older layout, "Freifeld3:" put in place
    VersionAlt23,          // the counters by name, the document numbers started again
    VersionAlt22,          // as VersionAlt23, AktLftBestellnummer 1
    PositionenOhneGroesse, // by position, a field Grösse put in after position 5
};

struct Tabellenblock {
    const char* tabelle;
    Leerung leerung;
    Kopierregel regel = Kopierregel::Position;
    bool nurMitBelegen = false;   // runs only when the documents are wanted
    bool nurWennInQuelle = false; // a table of this program's own files: skipped where the source lacks it
};

// The blocks of a source of that version, in run order.
std::span<const Tabellenblock> tabellenbloecke(Altversion version);

} // namespace zv::exchange
