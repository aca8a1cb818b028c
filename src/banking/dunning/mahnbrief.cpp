#include "banking/dunning/mahnbrief.h"

#include "documents/store/arbeitstabelle.h"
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
    int gedruckt = 0;
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        const druck::Belegjob lauf = druck::druckeBelegjob(
            control, fenster, db, druck, projektPfad,
            {QStringLiteral("PRN;FILE;PRV;HTML;RTF;PDF;PICTURE_JPEG;PICTURE_EMF;PICTURE_BMP"),
             QStringLiteral("Drucken"), kopie == 1,
             druck::exportDateiname(QStringLiteral("Mahnung"), rechnungsnummer)});
        if (!lauf.ziel)
            break; // cancelled, failed or aborted: no further copy
        ++gedruckt;
        if (*lauf.ziel != QStringLiteral("PRN"))
            break; // a file or preview holds the letter once
    }
    return gedruckt;
}

} // namespace zv::mahnung
