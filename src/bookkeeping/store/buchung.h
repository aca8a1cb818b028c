#pragma once

// One booking of the cash book: the entries of the booking form, their checks in the save's order,
// the row they become and its write into the open year.

#include "app/state/global_state.h"
#include "bookkeeping/store/buchungs_regeln.h"
#include "platform/db/database/database.h"
#include "platform/record/record_hooks.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <optional>

namespace zv::kasse
{

// The positions of a booking's fields in EinAus_Tabelle, which are the numbers of their boxes.
namespace maskenfeld
{
enum : int {
    Datum = 0,
    Nummer = 1,
    Konto = 2,
    Text = 3,
    Satz = 4,
    Betrag = 5,
    Mwst = 6,
    Kategorie = 7,
    Ort = 8,
    Empfaenger = 9,
    Zweck1 = 10,
    Zweck2 = 11,
    EinAus = 12, // Ein_Aus: the options "Einnahme" and "Ausgabe"
};
} // namespace maskenfeld

// The entries of a booking (cash book, booking editor, invoice takeover), read once from the form's
// boxes where the window hands them on: the date and the gross amount typed, the choices as rows.
struct Buchungsformular {
    Datumseingabe belegdatum;
    QString belegnummer;
    std::optional<std::int32_t> kontonummer; // the chosen account's Kontonummer
    QString buchungstext;
    std::optional<int> steuerzeile; // the chosen row of Ust_Tabelle
    Betragsangabe betrag;           // the gross amount
    std::optional<int> kategorie;   // 0..9
    std::optional<int> kasseBank;   // 0..4 the banks, 5 "Kasse", 6 "Sonstiges"
    QString empfVendr;
    QString verwzweck1;
    QString verwzweck2;
    QString einAus;           // "E", "A" or empty
    bool artWaehlbar = false; // the account leaves income or expense to the user
};

// The row of EinAus_Tabelle a booking is stored as, field by field in the table's order.
struct Buchung {
    QString Belegdatum;
    QString Belegnummer;
    std::optional<std::int32_t> Afa_Konto;
    QString Buchungstext;
    std::optional<int> Steuersatz; // the row of Ust_Tabelle the tax part was computed with
    format::Decimal Betrag;
    std::optional<format::Decimal> Mwst;
    std::optional<int> Kategorie;
    int Kasse_Bank = 0;
    QString Empf_Vendr;
    QString Verwzweck1;
    QString Verwzweck2;
    QString Ein_Aus;
    std::int32_t Sort_Datum1 = 0;
    std::int32_t Sort_Datum2 = 0;
    std::int32_t Ident_Nr = 0; // given by the write of a new booking

    // The 16 fields by name in the table's order, each with its value; an empty text as Null.
    QList<std::pair<QString, QVariant>> felder() const;
};

// The field names of EinAus_Tabelle in the table's order (the order of Buchung::felder and of the
// values Buchungsmaske::zeige takes), whatever order a year file stores them in.
const QStringList& buchungsfelder();
// The same, quoted and joined by ", " for a SELECT.
QString buchungsfelderSql();

// The outcome of the checks: the refusal that stops the save (its text and the box of the field it
// names), or the booking to store. The date field's text afterwards either way: as typed where a
// check before the date's stops the save, else completed (emptied by "Ungültiges Datum").
struct Buchungspruefung {
    std::optional<record::Refusal> ablehnung;
    QString belegdatum;
    std::optional<Buchung> buchung;
};

// The checks of a save, in this order, each with its message and box: date and amount given (the box
// of the one missing, the date first), an account,
// income or expense where the account leaves it open, a cash or bank place 0 to 6, a valid date in
// the year `kassenjahr`; then the tax part of the amount by the chosen rate row (0 without a row or
// with row 0). `heute` is the day of saving (Sort_Datum2). An amount that is no number or a rate row
// that is no rate raises a ConversionError: nothing may be stored then. The form's date is read for
// the same year `kassenjahr`; the checks read no text.
Buchungspruefung pruefeBuchung(const Buchungsformular& formular, int kassenjahr,
                               const std::array<Steuersatz_Eintrag, 10>& saetze, const QDate& heute);

// Stores a new booking in the open year `jahr` through its booking store (Buchungsablage::fuegeEin)
// and returns its Ident_Nr.
std::int32_t schreibeNeueBuchung(db::Database& jahr, Buchung buchung);

// Stores an edited booking in place through the booking store; it keeps its Ident_Nr. Throws
// db::DbError (3021 when the booking is gone).
void schreibeGeaenderteBuchung(db::Database& jahr, std::int32_t identNr, Buchung buchung);

} // namespace zv::kasse
