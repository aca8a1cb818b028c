#pragma once

// The rules of one booking's entries, shared by every form that books: the date and amount of a
// box read once into typed values, the same boxes when they are left, and the tax part of a gross
// amount. The checks of a save take the typed values and never read a text again.

#include "app/state/global_state.h"
#include "platform/format/conversion_error.h"
#include "platform/format/decimal.h"
#include "platform/record/record_hooks.h"

#include <QDate>
#include <QString>
#include <optional>

namespace zv::kasse
{

// A date box's text, read once where a booking window hands its entries on: "," and "." read as
// separators, a date without year gets `kassenjahr` ("5.3", "5,3" and "5.3." → 05.03.2017 in 2017),
// a two-digit year is completed ("5.3.24" → 05.03.2024).
struct Datumseingabe {
    QString getippt;            // the box's text as it stood
    QString text;               // the date as "dd.mm.yyyy"; empty when the text is no date ("31.2")
    std::optional<QDate> datum; // none: nothing typed, or the text is no date
    bool leer() const { return getippt.isEmpty(); }
};
Datumseingabe liesDatum(const QString& text, int kassenjahr);

// A date box when it is left: the text of liesDatum, the empty text for a text that is no date.
QString vervollstaendigeDatum(const QString& text, int kassenjahr);

// The voucher date of a booking to be saved: nothing, or the refusal of the date box (field 0) that
// stops the save, "Ungültiges Datum" (no date; the date box is emptied) or "Falsche Jahrzahl" (a date
// of another year than the open one, kept as completed).
std::optional<record::Refusal> pruefeBelegdatum(const Datumseingabe& datum, int kassenjahr);

// An amount box's text, read once where a booking window hands its entries on, by the rule of the
// booking boxes (two decimals, below 10.000.000 by its size, negative amounts taken): the amount,
// exact, or why there is none.
struct Betragsangabe {
    bool leer = true;                       // nothing was typed
    std::optional<format::Decimal> wert;    // none: nothing typed, or the text is no amount
    int fehler = format::err::TypeMismatch; // raised for a text without an amount: 13, or 6 too large
    QString grund;                          // why a text typed is no amount of the box
    // The amount; raises ConversionError `fehler` where there is none.
    format::Decimal betrag() const;
};
Betragsangabe liesBetrag(const QString& text);

// An amount as the booking boxes show it: an empty text stays, an amount the boxes take is written
// "#,##0.00" ("1234,5" → "1.234,50", "-50" → "-50,00"); the text is empty for any other, and
// `zuGross` set for one of 10.000.000 or more by its size. `angabe` is the amount as liesBetrag
// reads it.
struct Betragseingabe {
    QString text;
    bool zuGross = false;
    Betragsangabe angabe;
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
// `saetze`. Raises error 9 for a row that is not a rate of the table, and then the amount's error
// (Betragsangabe::betrag) where there is no amount.
format::Decimal steueranteil(const Betragsangabe& brutto, std::optional<int> steuerzeile,
                             const std::array<Steuersatz_Eintrag, 10>& saetze);

} // namespace zv::kasse
