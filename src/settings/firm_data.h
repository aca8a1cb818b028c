#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The firm's own data: the one row of Firmendaten_Tabelle, 28 fields addressed by position.
namespace zv
{

inline constexpr int Firmendaten_Felder = 28;
inline constexpr int Firmendaten_Afa_Privat = 25;
inline constexpr int Firmendaten_Afa_NichtAb = 26;
inline constexpr int Firmendaten_UstIdNr = 27;

using Firmendaten = std::array<QVariant, Firmendaten_Felder>;

// The maximum length of the text field at a position (0 for the two account fields).
int firmenfeldLaenge(int position);
// Whether the box of the position is typed in capitals (country, BICs, IBANs).
bool firmenfeldGross(int position);

// An account offered for the year-end bookings: "(4711) Privatentnahmen".
struct AfaKonto {
    std::int32_t nummer = 0;
    QString text;
};
// Every account of Konten_Tabelle by ascending number.
std::vector<AfaKonto> ladeAfaKonten(db::Database& db);

// The first row, or nothing when the table is empty.
std::optional<Firmendaten> ladeFirmendaten(db::Database& db);

// The value stored for a box: Null when it holds only blanks, else the text as typed.
QVariant firmenfeldWert(const QString& text);

// Replaces whatever rows the table holds by exactly this one, in one transaction: a failure
// leaves the old rows.
void speichereFirmendaten(db::Database& db, const Firmendaten& werte);

} // namespace zv
