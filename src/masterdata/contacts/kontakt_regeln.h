#pragma once

#include "masterdata/kinds/listen_daten.h"
#include "platform/record/record_hooks.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

// The rules of the contact log that need no window: its fields, what the date and time fields take
// and how they tidy their text, the duration of a contact, the caption of a customer's log, the
// check and the writing of a contact with its number, and the deletion of old contacts.
namespace zv::kontakte
{

// Field numbers = positions 0 to 8 of Kontakte_Tabelle.
enum Feld : int {
    Datum = 0,
    von_Zeit = 1,
    bis_Zeit = 2,
    Kontakt_mit = 3,
    Zusatz = 4,
    Betreff = 5,
    Stichwort = 6,
    Kurztext = 7,
    Text = 8,
};
inline constexpr int Anzahl_Felder = 9;

inline constexpr const char* Kontakttabelle = "Kontakte_Tabelle";

// The contact keywords kept by KonStichwInp (KonStichw_Tabelle), twenty entries.
ListenArt stichwortListe();

// The field name of a position, and the characters a text field takes (0: no limit).
QString feldname(int feld);
int maximaleLaenge(int feld);

// A typed character: the date takes digits and "." (a "," becomes "."); the times turn "." into
// ":"; nothing when it is dropped.
std::optional<QChar> getippterBuchstabe(int feld, QChar zeichen);

// A time field that is left: "9" → "09:00", "14" → "14:00", "9:30" → "09:30", "25" → empty,
// "9:5" stays; an empty field stays empty.
QString normalisiereZeit(const QString& text);

// Berechne_Zeitdifferenz_Minuten: the whole minutes from the start to the end time on the day
// ("90", "-1320"); nothing when a text reads as no date or time.
std::optional<QString> zeitdifferenzMinuten(const QString& datum, const QString& von, const QString& bis);

// The caption of a customer's log: "Kontakt mit " and the name, first name, street, country,
// postal code and town that are given (the first name only with a name).
QString kontaktKopf(const QString& name, const QString& vorname, const QString& strasse, const QString& land,
                    const QString& plz, const QString& ort);
// The same from the stored customer with that number ("Kontakt mit " alone when there is none).
QString kontaktKopf(db::Database& db, const QString& kundennummer);

// The number the next new contact tries first: one above the highest stored.
int naechsteKontaktnummer(db::Database& db);

// The contact as typed: the texts of the nine fields.
using Eingabe = std::array<QString, Anzahl_Felder>;

// A contact is saved only with a date: "Zuerst ein Datum eingeben", on the date field.
std::optional<record::Refusal> pruefeKontakt(const Eingabe& eingabe);

// Copies a contact into `row` (in AddNew or Edit): the date as a date, the texts trimmed (Null
// when nothing is left), and the customer.
void schreibeKontakt(db::Recordset& row, const Eingabe& eingabe, const QString& kundennummer);

// Gives the new contact in `row` its number: `nummer`, raised while it is taken (another window or
// workstation may have taken it meanwhile). Runs in the save's transaction, so that no other
// writer takes the number before the row is written. Returns the number given.
int vergibKontaktnummer(db::Database& db, db::Recordset& row, int nummer);

// Deletes the contacts of every customer dated on or before `bis`, in one transaction; the number
// of contacts deleted. Throws on failure, with nothing deleted.
int loescheKontakteBis(db::Database& db, const QDate& bis);

} // namespace zv::kontakte
