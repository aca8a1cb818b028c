#pragma once

#include "app/state/dialog_colour.h"
#include "platform/db/database/database.h"
#include "platform/ui/editing/record_editor.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// What the windows of the domain folders take from the open firm and hand to each other: the firm
// database, the program-wide edit state, the dialog colour (app/state/dialog_colour.h) and typed
// hand-overs that fill the hand-over globals in one call. Domain code goes through these instead of
// reaching into the global state's database or hand-over fields.
namespace zv
{

// The open firm database; error 3024 when none is open.
db::Database& firmenDatenbank();

// A firm database is open (DB_Offen).
bool firmaGeoeffnet();

// The guard of every command that works on the firm: true with a firm database open (DB_Offen);
// otherwise the user reads "Noch keine Datenbank geladen" and the command does nothing.
bool requireFirm();

// The program-wide edit flags and remembered position, for the record-editor shell.
ui::RecordEditState programmweiterEditZustand();

// The customer a new document is written for: number, the delivery and the invoice address as the
// document's four address lines, and the price group (0 when none).
struct Belegkunde {
    QString kundennummer;
    std::array<QString, 4> lieferanschrift;
    std::array<QString, 4> rechnungsanschrift;
    int preisgruppe = 0;
};

// Hands the customer of a new document to the document editor (Akt_Kundennummer, Beleg_Anschrift1-4,
// Beleg_R_Anschrift1-4, Kunden_Preisgruppe).
void uebergibBelegkunde(const Belegkunde& kunde);

// Hands the start of a new document to the document editor: no number, neither edited nor
// duplicated, the kind (1 quote, 2 order/invoice); a quote is never a collective order.
void uebergibNeuenBeleg(int belegArt);

// Hands the customer shown in the main window to a label, list or letter window as the current
// record of a row selection: the master data registers the hand-over (the selection writes
// Druck_Datensatz, which those windows read); none registered, Druck_Datensatz is written directly.
void registerCustomerPrintHandOver(std::function<void(const QString& kundennummer)> handOver);
void uebergibDruckkunde(const QString& kundennummer);

// Hands the customer shown in the main window to the list of that customer's orders: its number
// (also in Akt_Kundennummer), or nothing when the main window shows no customer.
void uebergibListenkunde(const std::optional<QString>& kundennummer);
std::optional<QString> listenkunde();

} // namespace zv
