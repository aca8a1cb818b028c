#pragma once

#include <QString>
#include <array>

namespace zv
{

// One field of a master table as offered to the user: its name in the table, the engine's
// type code (3 Integer, 4 Long, 7 Double, 8 Date, 10 Text), its size and its caption.
// An unused slot is empty (empty texts, type 0, size 0).
struct FeldDef {
    QString Feldname;
    int Typ = 0;
    int Groesse = 0;
    QString Titel;
};

// The leading fields of the customer, article, supplier and employee tables and all fields
// of the cash-book bookings, in their fixed positions. Built once on first use; never written.
const std::array<FeldDef, 42>& Felder_Kunden();      // positions 0..36 used
const std::array<FeldDef, 91>& Felder_Artikel();     // positions 0..90 used
const std::array<FeldDef, 42>& Felder_Lieferanten(); // positions 0..30 used
const std::array<FeldDef, 36>& Felder_Mitarbeiter(); // positions 0..32 used
const std::array<FeldDef, 13>& Felder_Kasse();       // positions 0..12 used

// Number of used positions at the start of each table.
inline constexpr int Anzahl_Felder_Kunden = 37;
inline constexpr int Anzahl_Felder_Artikel = 91;
inline constexpr int Anzahl_Felder_Lieferanten = 31;
inline constexpr int Anzahl_Felder_Mitarbeiter = 33;
inline constexpr int Anzahl_Felder_Kasse = 13;

} // namespace zv
