#pragma once

#include "app/state/global_state.h"
#include "platform/db/database/database.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class QComboBox;

// The ten VAT rates of Ust_Tabelle: row n in stored order is VAT index n; a row without a name
// holds no rate. Rows 0 ("steuerfrei") and 1 ("nur Steuer") are fixed. The rate load into
// Steuersaetze is the start-up's liesSteuersaetze (app/state/firm_settings.h).
namespace zv
{

using Steuersatz_Tabelle = std::array<Steuersatz_Eintrag, 10>;

// The entries of a rate list: the indexes that hold a rate, in order, shown as "2:ermäßigt".
struct Steuersatz_Listeneintrag {
    int index = 0;
    QString text;
};
std::vector<Steuersatz_Listeneintrag> steuersatzListe(const Steuersatz_Tabelle& saetze);

// Fills a pick-only list with the rate list; each entry carries its VAT index as item data.
void fuelleSteuersatzListe(QComboBox* liste, const Steuersatz_Tabelle& saetze);

// One row of the rate editor as typed.
struct UstZeile {
    QString Bezeichnung;
    QString Kurzbezeichnung;
    QString Steuersatz; // the percentage as typed
    bool In_Hundert = false;
};
using UstZeilen = std::array<UstZeile, 10>;

enum class UstFeld { Bezeichnung, Kurzbezeichnung, Steuersatz };
struct UstPruefung {
    int zeile = 0;
    UstFeld feld = UstFeld::Bezeichnung;
    QString meldung;
};

// The first row that is neither empty in its three texts nor filled in all three, with the message
// and the field that gets the focus.
std::optional<UstPruefung> pruefeUstZeilen(const UstZeilen& zeilen);

// The rows as the editor shows them (a row without a name shows no percentage).
UstZeilen ladeUstZeilen(db::Database& db);

// Replaces the table by exactly ten rows, in one transaction: a failure leaves the old rows.
// The rows must have passed pruefeUstZeilen.
void speichereUstZeilen(db::Database& db, const UstZeilen& zeilen);

// The percentage stored for a typed text: the text when it reads as a number, else "0,00".
QString gespeicherterProzentsatz(const QString& getippt);

} // namespace zv
