#pragma once

#include "platform/db/database/database.h"

class QWidget;

namespace zv::report
{
class JobCore;
}

// The designer commands of the main window: the engine's designer on a document layout, a dunning
// layout, a document list layout or a free list layout, offered the names that the prints of such a
// layout give, with sample contents. The names come from the field definitions of the tables only,
// so the commands work on an empty firm database; they record nothing.
namespace zv::druck
{

enum class Designerbefehl {
    Belegformulare, // "Formular-Designer für Angebote und Rechnungen"
    Mahnformulare,  // "Formular-Designer für Mahnungen"
    Belegliste,     // "Listen-Designer für Angebote und Rechnungen"
    FreieListe,     // "Listendesigner" of the lists menu
};

// The names of a document layout: the fields of Bestell_Tabelle and "Gesamtpreis" as empty list
// fields, every field of Firmendaten_Tabelle and of Rechnung_Tabelle and the computed names
// "Nettosumme", "Mwstsumme", "Gesamtsumme", "Rechnungswährung" and "Werbetext" as variables that
// show their own names ("Werbetext" empty without `mitWerbetext`); types as the print gives them.
void definiereBelegmuster(report::JobCore& job, db::Database& db, bool mitWerbetext);

// The names of a document list: the variable "TitelString" and every field of Rechnung_Tabelle as
// list fields, all empty.
void definiereBeleglistenmuster(report::JobCore& job, db::Database& db);

// The names of a free list: "TitelStr1" to "TitelStr3" as variables, "Gesamtsumme1" and every field
// of Artikel_Tabelle as list fields, each showing its own name; "Statist1" to "Statist3" as texts.
void definiereFreieListenmuster(report::JobCore& job, db::Database& db);

// The command from the main window (or a window opened from it): refuses without an open firm
// database ("Noch keine Datenbank geladen"), lets the user pick a list layout or name a new one in
// the engine's project-file dialog (a cancel ends silently), defines the names and opens the
// designer, owned by the main window, until the user closes it.
void starteDesigner(QWidget* fenster, Designerbefehl befehl);

} // namespace zv::druck
