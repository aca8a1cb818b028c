#pragma once

#include "bookkeeping/store/abschlussbuchungen.h"
#include "platform/runtime/uhr.h"

#include <QDate>

class QWidget;

namespace zv::kasse
{

class Kassenbuchjahr;

// Runs a year-end command of the cash book ("Abschreibungen", "Privatanteile", "Nichtabziehbare
// Kosten") on the open year: its questions as message boxes, the place in the place dialog of the
// year-end bookings. True when the bookings were written, so the window shows its bookings again; an
// error shows the error box and writes nothing.
bool bucheJahresabschluss(Abschlussart art, Kassenbuchjahr& jahr, db::Database& firma, QWidget* fenster,
                          const QDate& heute = runtime::heute());

// Offers the three year-end commands under the cash book's "Abschlussbuchungen"; the cash book shows
// its bookings again after a run that booked.
void registriereAbschlussbefehle();

} // namespace zv::kasse
