#include "bookkeeping/store/buchung_drucken.h"

#include "platform/canvas/surface.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

namespace zv::kasse
{

canvas::Document buchungsblatt(const Buchungsansicht& buchung)
{
    // Each label is 17 characters wide, so the values line up in the monospaced font.
    static const std::array<QString, 12> beschriftungen{
        QStringLiteral("Belegdatum:      "), QStringLiteral("Belegnummer:     "),
        QStringLiteral("AfA-Konto:       "), QStringLiteral("Buchungstext:    "),
        QStringLiteral("Steuersatz:      "), QStringLiteral("Betrag           "),
        QStringLiteral("davon Mwst.:     "), QStringLiteral("Kategorie:       "),
        QStringLiteral("Kasse/Bank:      "), QStringLiteral("Einzahler/Empf.: "),
        QStringLiteral("Verw.-zweck:     "), QStringLiteral("Noch Verw.-zweck:")};
    canvas::Surface blatt;
    blatt.startDoc();
    blatt.setMarginLeft(1440);
    blatt.setMarginRight(1134);
    blatt.setMarginTop(1440);
    blatt.setFont(QStringLiteral("Courier New"), 12, false, false);
    blatt.setTextColor(Qt::black);
    blatt.setFontSize(18);
    blatt.paragraph(QStringLiteral("Buchung vom ") + buchung.felder[0]);
    blatt.paragraph(QString());
    blatt.paragraph(QString());
    blatt.setFontSize(12);
    blatt.paragraph(buchung.einAus);
    blatt.paragraph(QString());
    for (std::size_t k = 0; k < beschriftungen.size(); ++k)
        blatt.paragraph(beschriftungen[k] + buchung.felder[k]);
    blatt.endDoc();
    return blatt.document();
}

canvas::PrintResult PrintBuchung(const std::optional<Buchungsansicht>& buchung, QWidget* parent)
{
    if (!buchung) {
        ui::warning(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return canvas::PrintResult::Cancelled;
    }
    const canvas::PrintResult ergebnis = canvas::printWithDialog(buchungsblatt(*buchung), parent, true);
    if (ergebnis == canvas::PrintResult::Failed)
        Fehler_Anzeigen(482, QStringLiteral("Printer error"));
    return ergebnis;
}

} // namespace zv::kasse
