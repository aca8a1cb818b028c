#include "bookkeeping/cashbook/kassen_dialogbefehle.h"

#include "bookkeeping/cashbook/RTransfer1.h"
#include "bookkeeping/cashbook/UmbuchungDialog.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/kassen_export_befehl.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/buchung_drucken.h"
#include "bookkeeping/store/elster.h"
#include "bookkeeping/store/kassenbuchjahr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::kasse
{

namespace
{

// The texts the boxes show for the booking shown; nothing while none is shown.
std::optional<Buchungsansicht> angezeigteBuchung(const Kassenbuchlage& lage)
{
    if (!lage.identNr)
        return std::nullopt;
    Buchungsansicht ansicht;
    ansicht.einAus = lage.maske.EA_Label()->text();
    for (int feld = 0; feld < 12; ++feld) {
        const bool liste = feld == maskenfeld::Konto || feld == maskenfeld::Satz ||
                           feld == maskenfeld::Kategorie || feld == maskenfeld::Ort;
        ansicht.felder[static_cast<std::size_t>(feld)] =
            liste ? lage.maske.Combo1(feld)->currentText() : lage.maske.Text1(feld)->text();
    }
    return ansicht;
}

Nachher drucke(Kassenbuchlage& lage)
{
    PrintBuchung(angezeigteBuchung(lage), lage.fenster);
    return Nachher::Nichts;
}

Nachher exportiere(Kassenbuchlage& lage, QChar trenner)
{
    exportiereBuchungen({.offen = &lage.jahr, .trenner = trenner}, lage.fenster);
    return Nachher::Nichts;
}

} // namespace

void registriereKassendialoge()
{
    // The cash book reads its bookings again after the transfer window, written or not.
    registriereKassenbefehl(QStringLiteral("mnuDateiUmbuchung"), [](Kassenbuchlage& lage) {
        umbuchungEingeben(lage.jahr.datenbank(), lage.firmenDB, lage.jahr.jahr(), lage.fenster);
        return Nachher::Neuaufbau;
    });
    registriereKassenbefehl(QStringLiteral("mnuDatenRechn1"), [](Kassenbuchlage& lage) {
        return uebernimmRechnungen(lage.jahr, lage.firmenDB, lage.fenster) ? Nachher::Neuaufbau
                                                                           : Nachher::Nichts;
    });
    registriereKassenbefehl(QStringLiteral("mnuDatenPrint1"), drucke);
    registriereKassenbefehl(QStringLiteral("PrintKey"), drucke);
    registriereKassenbefehl(QStringLiteral("mnuDateiExpText1"),
                            [](Kassenbuchlage& lage) { return exportiere(lage, QLatin1Char(';')); });
    registriereKassenbefehl(QStringLiteral("mnuDateiExpText2"),
                            [](Kassenbuchlage& lage) { return exportiere(lage, QLatin1Char('\t')); });
    // The Elster program lives outside every database: both commands run whether a year is open or not.
    registriereKassenbefehl(
        QStringLiteral("mnuElsterProgramm"),
        [](Kassenbuchlage&) {
            mnuElsterProgramm();
            return Nachher::Nichts;
        },
        Kassenbedarf::OhneJahr);
    registriereKassenbefehl(
        QStringLiteral("mnuElsterPfad"),
        [](Kassenbuchlage& lage) {
            mnuElsterPfad(lage.fenster);
            return Nachher::Nichts;
        },
        Kassenbedarf::OhneJahr);
}

} // namespace zv::kasse
