/*
 * Prints the dunning letter of one document in the wanted number of copies, after the work table
 * has been set up and filled with the document's stored positions.
 */
#include "banking/mahnbrief.h"

#include "documents/arbeitstabelle.h"
#include "printing/belegdruck.h"

namespace zv::mahnung
{

int druckeMahnbrief(report::ReportControl& control, QWidget* fenster, db::Database& db,
                    const QString& rechnungsnummer, const QString& projektPfad, int kopien)
{
    belege::richteArbeitstabelleEin(db);
    belege::ladeGespeichertePositionen(db, rechnungsnummer);
    const druck::Belegdruck druck{druck::Belegfenster::Rechnungen, druck::knopf::Rechnung, rechnungsnummer,
                                  druck::preisangabenFuer(druck::Belegfenster::Rechnungen)};
    druck::Kopienreihe reihe;
    // One `reihe` serves all copies, so a Kopien_Abbruch other than 0 after one copy prevents the
    // next. With `kopien` at 0 or less nothing is printed.
    for (int kopie = 1; kopie <= kopien && reihe.Kopien_Abbruch == 0; ++kopie) {
        druck::PrintAuswForm(control, fenster, db, druck, projektPfad, reihe);
        ++reihe.Akt_Kopie;
    }
    return reihe.gedruckt;
}

} // namespace zv::mahnung
