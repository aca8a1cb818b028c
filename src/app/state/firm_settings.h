#pragma once

#include "platform/runtime/error_info.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace zv::db
{
class Database;
}

// The per-firm state that the main window and the globals take from an open firm database: the
// choice lists of the customer fields, the firm's bank connections, the captions of the free
// customer fields, the hidden customer fields, the mail-server settings, the number formats, the
// price mode with the home currency, the advertising text and the VAT rates.
namespace zv
{

// The choice lists of the main window's customer fields, in the order of their tables' indexes.
struct Kunden_Auswahllisten {
    QStringList Anreden;      // field 18, Anrede_Tabelle
    QStringList Briefanreden; // field 19, Briefanr_Tabelle
    QStringList Gruppen;      // field 22, K_Grname_Tabelle
    QStringList Stichworte;   // field 23, K_Stichw_Tabelle
    QStringList Banken;       // field 35, the names of the firm's bank connections
};

// The parts of the per-firm state, each loaded on its own.
enum class Firmenteil {
    Auswahllisten, // salutations, letter salutations, groups, keywords
    Banken,        // Firmenbanken and the bank list
    Freifelder,    // Freifelder_Kunden
    Ausblenden,    // Kunden_Ausblenden
    SMTP,          // SMTP_Servername ... SMTP_TSL
    Formate,       // Format_Menge, Format_Preis
};

// A part that could not be loaded, and why.
struct Ladefehler {
    Firmenteil teil;
    runtime::ErrorInfo fehler;
};

struct Firmeneinstellungen {
    Kunden_Auswahllisten listen;
    std::vector<Ladefehler> fehler; // empty when every part was loaded
};

// The German name of a part, as a failure report names it.
QString Bezeichnung(Firmenteil teil);

// All parts of the per-firm state, in the order in which they are loaded.
const std::vector<Firmenteil>& alleFirmenteile();

// Loads the given parts from the firm database. Each part first goes back to its default (the
// value before any firm was opened) and is then loaded on its own, so a part that fails keeps its
// default, never a value of the firm open before, and the other parts still load.
Firmeneinstellungen ladeFirmeneinstellungen(db::Database& firma, const std::vector<Firmenteil>& teile);

// The failures as one error for the error box: the number of the first and, after its text, the
// parts that were not loaded.
runtime::ErrorInfo ladefehlerMeldung(const std::vector<Ladefehler>& fehler);

// Fakturierungsart from the first row of Währung_Tabelle (when it has rows) and Homewaehrung from
// its current row: with an empty table that read fails (3021). 3265 when a field is missing.
void liesWaehrung(db::Database& firma);

// The advertising text: Werbetext of the first row of Werbung_Tabelle, the empty text when there
// is no row or the field is Null. Throws the database layer's error.
QString liesWerbetext(db::Database& firma);

// The mail-server settings of the first row of SMTP_Tabelle: the defaults (empty texts, port "25",
// both flags 0) where the table has no row or a field is Null, the port as the digits of its
// number, the password turned back from its protected form (a password stored as typed as it is; a
// protected one that cannot be turned back here, on another machine or account, as the empty text).
struct SmtpZeile {
    QString servername;
    QString serverport = QStringLiteral("25");
    QString benutzername;
    QString passwort;
    QString versender;
    int ssl = 0;
    int tsl = 0;
    // The stored password cannot be read here (key file missing, damaged or another one).
    bool passwortNeuEingeben = false;
};
SmtpZeile liesSmtpZeile(db::Database& firma);

// Reloads the mail-server globals SMTP_Servername ... SMTP_TSL from liesSmtpZeile.
void liesSMTP(db::Database& firma);

// Reloads the ten VAT rates in memory: names emptied, then row k of Ust_Tabelle (k at most 9) with a
// name fills rate k; Null fields keep the record's value; the report sums are not touched.
void liesSteuersaetze(db::Database& firma);

} // namespace zv
