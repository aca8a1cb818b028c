#include "app/state/fixed_lists.h"

#include "app/state/global_state.h"

namespace zv
{

void fuelleFesteListen(GlobalState& state)
{
    // Position 8 of the customer captions stays empty.
    state.Freifelder_Kunden = {"Zusatz:",    "Zusatz:", "Gruppe:", "Stichwort:", "Freifeld1:", "Freifeld2:",
                               "Freifeld3:", "Datum:",  ""};
    state.Freifelder_Artikel = {
        "Einheit:", "Abmessungen:", "Grösse:", "Farbe:", "Freifeld1:", "Freifeld2:", "Freifeld3:"};
    state.Freifelder_Mitarbeiter = {
        "Zusatz:", "Telefon1:",  "Telefon2:",  "Handy:",     "Telefax:",   "Freifeld1:", "Freifeld2:",
        "Gruppe:", "Stichwort:", "Freifeld3:", "Freifeld4:", "Freifeld5:", "Datum:"};

    state.Bundeslaender = {"Baden-Württemberg",
                           "Bayern",
                           "Berlin",
                           "Brandenburg",
                           "Bremen",
                           "Hamburg",
                           "Hessen",
                           "Mecklenburg-Vorp.",
                           "Niedersachsen",
                           "Nordrhein-Westfalen",
                           "Rheinland-Pfalz",
                           "Saarland",
                           "Sachsen",
                           "Sachsen-Anhalt",
                           "Schleswig-Holstein",
                           "Thüringen"};

    // There is no form type 7; positions 8 to 10 stay empty.
    state.Formulartypen = {{{1, "Rechnungs-Formular"},
                            {2, "Angebot-Formular"},
                            {3, "Lieferschein-Formular"},
                            {4, "Vendrakbestätigung-Formular"},
                            {5, "Sonstiges Formular"},
                            {6, "Bank-Überweisung-Formular"},
                            {8, "Adressen-Etikett"},
                            {9, "Briefe"},
                            {},
                            {},
                            {}}};

    state.Monatsnamen = {"Januar", "Februar",   "März",    "April",    "Mai",      "Juni", "Juli",
                         "August", "September", "Oktober", "November", "Dezember", ""};
    state.Monatstage = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    state.Wochentage = {"", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

    state.Gutschrift_Laengen = {30, 8, 10, 50, 34, 11, 50, 3, 12, 50, 50, 50, 10, 12};

    // The blanks inside the angle brackets belong to the placeholder.
    state.Platzhalter_Namen = {"< Kunden-Nr.  >",
                               "< Name/Firma                 >",
                               "< Vorname     >",
                               "< Ort                        >",
                               "< Freifeld1                  >",
                               "< Freifeld2                  >",
                               "< Kontoinhaber                    >",
                               "<IBAN                            >",
                               "< BIC     >",
                               "< Bank                                           >"};
    state.Platzhalter_Felder = {0, 1, 2, 7, 24, 25, 32, 33, 34, 35};
}

int Februartage(int jahr)
{
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return schaltjahr ? 29 : 28;
}

void setzeFebruar(GlobalState& state, int jahr)
{
    state.Monatstage[2] = Februartage(jahr);
}

} // namespace zv
