#pragma once

// The rules of one booking's entries, shared by every form that books: the date and amount of an
// entry field when it is left, and the tax part of a gross amount.

#include "app/state/global_state.h"
#include "platform/format/decimal.h"
#include "platform/record/record_hooks.h"

#include <QDate>
#include <QString>
#include <optional>

namespace zv::kasse
{

// A voucher date when its field is left: "," and "." read as separators, a date without year gets
// `kassenjahr` ("5.3", "5,3" and "5.3." → "05.03.2017" in 2017), a two-digit year is completed
// ("5.3.24" → "05.03.2024"); a text that is no date ("31.2") gives the empty text.
QString vervollstaendigeDatum(const QString& text, int kassenjahr);

// The voucher date of a booking to be saved: the date in "dd.mm.yyyy", or the refusal of the date
// box (field 0) that stops the save, "Ungültiges Datum" (the date field emptied) or "Falsche
// Jahrzahl" (a date of another year than the open one, kept as completed).
struct Belegdatum {
    QString text; // what the date field holds afterwards
    std::optional<record::Refusal> ablehnung;
    std::optional<QDate> datum;
};
Belegdatum pruefeBelegdatum(const QString& text, int kassenjahr);

// An amount field when it is left: an empty text stays, a text that is no number is emptied, an
// amount of 10.000.000 or more is refused with "Zahl zu groß" (the field emptied, the focus kept),
// any other amount is written "#,##0.00" ("1234,5" → "1.234,50", "-50" → "-50,00").
struct Betragseingabe {
    QString text;
    bool zuGross = false;
};
Betragseingabe normalisiereBetrag(const QString& text);

// A gross amount split by a rate row of Ust_Tabelle (`CheckMwst`): the tax part
// gross × p / (100 + p), or gross × p / 100 for a row whose In_Hundert is 1, rounded half away from
// zero to the cent; a rate of 100 % or more ("nur Steuer") makes the whole amount tax. Raises
// ConversionError 13 when the row's rate is no number.
format::Decimal CheckMwst(const format::Decimal& brutto, const Steuersatz_Eintrag& zeile);

// `betrag` × `teil` / `ganzes`, exact and rounded half away from zero to the cent (a part of an amount
// in the proportion of two others). `ganzes` must not be 0.
format::Decimal anteilInCent(const format::Decimal& betrag, const format::Decimal& teil,
                             const format::Decimal& ganzes);

// The tax part of a booking: 0 without a rate row or with row 0, else CheckMwst with that row of
// `saetze`. Raises ConversionError 13 for an amount that is no number and error 9 for a row that is
// not a rate of the table.
format::Decimal steueranteil(const QString& brutto, std::optional<int> steuerzeile,
                             const std::array<Steuersatz_Eintrag, 10>& saetze);

} // namespace zv::kasse
