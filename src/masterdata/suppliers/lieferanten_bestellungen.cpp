#include "masterdata/suppliers/lieferanten_bestellungen.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/nicht_verfuegbar.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/fenster_oeffnen.h"
#include "masterdata/kinds/lieferanten_regeln.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv::lieferanten
{

namespace
{
// Runs `befehl` once a firm is open and a supplier shown; without a supplier says `ohneLieferant`.
void mitLieferant(bool gezeigt, const char* ohneLieferant, const std::function<void()>& befehl)
{
    ui::runTrapped([&] {
        if (!requireFirm()) {
            return;
        }
        if (!gezeigt) {
            ui::showMessage({.text = QString::fromUtf8(ohneLieferant), .icon = ui::MessageIcon::Warning});
            return;
        }
        befehl();
    });
}
} // namespace

void bestellungEingeben(QWidget* eltern, const db::Recordset* lieferant)
{
    mitLieferant(lieferant != nullptr, "Zuerst ein Lieferant auswählen", [&] {
        uebergibBestellLieferant(*lieferant);
        if (!openWindow(QStringLiteral("LftBestellInp"), eltern)) {
            ui::showMessage({.text = QString::fromUtf8(nichtVerfuegbar::Belegerfassung),
                             .icon = ui::MessageIcon::Information});
            return;
        }
        if (G().Dialog_Ergebnis != 0) {
            oeffneFenster(QStringLiteral("Lft_Formausw"), eltern,
                          QString::fromUtf8(nichtVerfuegbar::Formulardruck));
        }
    });
}

void bestellungenZeigen(QWidget* eltern, bool lieferantGezeigt)
{
    mitLieferant(lieferantGezeigt, "Zuerst einen Lieferanten auswählen", [&] {
        if (!firmenDatenbank()
                 .scalar(QStringLiteral("SELECT 1 FROM Bestellungen_Lieferanten_Tabelle LIMIT 1"))
                 .isValid()) {
            ui::showMessage({.text = QStringLiteral("Keine Bestellungen gefunden"),
                             .icon = ui::MessageIcon::Information});
            return;
        }
        oeffneFenster(QStringLiteral("View_LftBestellungen"), eltern,
                      QString::fromUtf8(nichtVerfuegbar::Belegerfassung));
    });
}

std::vector<ui::CommandEntry> bestellmenue(QWidget* eltern, std::function<const db::Recordset*()> lieferant)
{
    const auto formulare = [eltern](const char* fenster) {
        return [eltern, fenster] {
            oeffneFensterMitFirma(QString::fromLatin1(fenster), eltern,
                                  QString::fromUtf8(nichtVerfuegbar::Formulardruck));
        };
    };
    return {{QStringLiteral("mnuBestellInp"), QStringLiteral("Eingeben"),
             [eltern, lieferant] { bestellungEingeben(eltern, lieferant()); }},
            {QStringLiteral("mnuBestellView"), QStringLiteral("Überblick"),
             [eltern, lieferant] { bestellungenZeigen(eltern, lieferant() != nullptr); }},
            {QStringLiteral("mnuBestellDesigner"), QStringLiteral("Formular-Designer für Bestellungen"),
             formulare("mnuBestellDesigner")},
            {QStringLiteral("mnuBestellFormulare"), QStringLiteral("Voreinstellungen Formulare"),
             formulare("LftFormAusw")},
            {QStringLiteral("mnuBestellMailText"), QStringLiteral("E-Mail-Text (Formulare)"), [eltern] {
                 oeffneFenster(QStringLiteral("Lft_MailText"), eltern,
                               QString::fromUtf8(nichtVerfuegbar::Mailversand));
             }}};
}

} // namespace zv::lieferanten
