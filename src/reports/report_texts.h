#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zv
{

// The name of a cash or bank place: 0 to 4 the bank name of that bank connection (empty when it
// has none), 5 "Kasse", 6 "sonstiges Konto", any other value "alle Kassen/Konten".
QString placeText(int Auswahl_Kasse_Bank, const QStringList& Firmenbanken);
// The place name in the booking journal's footer: as placeText, but every value outside 0 to 5
// is "sonstiges Konto".
QString journalPlaceName(int Auswahl_Kasse_Bank, const QStringList& Firmenbanken);

// A date as "dd.mm.yyyy".
QString dateText(const QDate& date);

// The period line of a header, from the two period ends exactly as handed over. A period end is
// set when it holds at least one character.
//  - Journal: "von - bis"; "von - today"; " bis bis"; without both: the first booking as stored
//    " - today", or an empty line when there is no booking.
//  - Statement: "von - bis"; "von - today"; "bis" alone; without both: the first booking
//    " - today", or today alone when there is no booking.
enum class PeriodLineKind { Journal, Statement };
QString periodLine(PeriodLineKind kind, const QString& Datum_Von, const QString& Datum_Bis,
                   const QDate& today, const std::function<std::optional<QString>()>& firstBooking);

// The sort orders in which the first booking of a year is looked up.
inline const QString kBookingOrder = QStringLiteral("[Sort_Datum1],[Sort_Datum2],[Ident_Nr]");
inline const QString kVoucherOrder = QStringLiteral("[Sort_Datum1],[Belegnummer],[Sort_Datum2],[Ident_Nr]");

// "Vergleich 2017/2016" for the business year 2017.
QString yearsLine(int Kassenjahr);
// "Währung: " and the currency.
QString currencyLine(const QString& Homewaehrung);

} // namespace zv
