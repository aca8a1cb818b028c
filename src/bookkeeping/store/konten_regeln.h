#pragma once

// The rules of the chart-of-accounts editor without a window: the VAT entries it offers, the text
// the grid shows for an account's VAT row, the entry rules of its boxes and the check of a save.

#include "app/state/global_state.h"
#include "platform/record/record_hooks.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zv::konten
{

// Box numbers of the editor (Text1 0..15, Combo1 2).
enum Box {
    BoxKontonummer = 0,
    BoxBezeichnung = 1,
    BoxSteuersatz = 2,
    BoxBuchungstext = 3,
    BoxPrivatanteil = 4,
    BoxNichtAbziehbar = 5,
    BoxKategorie1 = 6, // .. 15
};

// The five kinds of account: their letters in the order of the kind buttons, and their captions.
inline constexpr std::array<const char*, 5> kKontoArten{"E", "A", "L", "P", "N"};
inline constexpr std::array<const char*, 5> kKontoArtNamen{"Einnahme", "Ausgabe", "Anlage", "Privat",
                                                           "Neutral/Umbuchung"};

// One entry of the VAT list per used row of Ust_Tabelle, in row order: the row number and the
// text "n:Kurzbezeichnung". An account stores the row number.
std::vector<std::pair<int, QString>> ustEintraege(const std::array<Steuersatz_Eintrag, 10>& saetze);

// The text of a stored VAT row, as the list shows it; the number with ":" alone for a row that is
// no longer used, and nothing for none.
QString ustText(const QVariant& gespeicherteZeile, const std::array<Steuersatz_Eintrag, 10>& saetze);

// The account number of the number box: its digits as a whole number (0815 is 815); nothing when
// the box holds no digits.
std::optional<std::int32_t> kontonummer(const QString& text);

// The stored value of a percentage box: Null when empty, the number otherwise; nothing when the
// text is no number (the stored value then stays as it was).
std::optional<QVariant> prozentWert(const QString& text);

} // namespace zv::konten
