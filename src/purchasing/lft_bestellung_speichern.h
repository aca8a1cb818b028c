#pragma once

#include "documents/store/beleg_speichern.h"
#include "purchasing/lft_bestellkopf.h"

// Storing the supplier order in hand, as one transaction: the stored order it replaces removed, the
// header row and every position of the work table written under a free number, the order counter
// advanced (never backwards). When anything fails, nothing of it is written and the editor keeps the
// order.
namespace zv::einkauf
{

// Refusals (missing date, number or positions; a taken number that is no whole number) come back
// as Ablehnung with the header box to focus (0 date, 1 number); database and conversion errors are
// thrown after everything was rolled back (3021 when the supplier is missing).
std::variant<belege::Gespeichert, belege::Ablehnung> speichereLftBestellung(db::Database& db,
                                                                            const LftBestellauftrag& auftrag,
                                                                            const LftBestellkopf& kopf,
                                                                            const QString& waehrung);

} // namespace zv::einkauf
