#include "reports/bookkeeping/VSUst.h"

#include "platform/canvas/surface.h"
#include "platform/format/format_mask.h"
#include "reports/bookkeeping/statement_lines.h"
#include "reports/report_frames.h"

namespace zv
{

using statement::betragFeld;
using statement::Blau;
using statement::links;
using statement::rechts;
using statement::Schwarz;
using statement::ueberschrift;

namespace
{

// "USt             ( 7,00%)  ": the short name, the rate in parentheses.
QString satzBeschriftung(const Steuersatz_Eintrag& satz)
{
    const QString prozent = format::Format(QVariant(satz.Steuersatz), QStringLiteral("#,##0.00"));
    return links(25, links(15, satz.Kurzbezeichnung) + QStringLiteral(" (") + rechts(5, prozent) +
                         QStringLiteral("%)"));
}

} // namespace

VSUst::VSUst(const Steuersatz_Tabelle& saetze, ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSUst"), context), context, parent), saetze_(saetze)
{
}

void VSUst::ShowDaten()
{
    canvas::Surface& v = vp();
    v.startDoc();
    SetTitle(QStringLiteral("Umsatzsteuer-Voranmeldung"));
    const auto summenzeile = [&](const format::Decimal& netto, const format::Decimal& steuer) {
        v.paragraph(QString());
        SetNormal();
        v.setTextColor(Blau);
        v.paragraph(QString(25, QLatin1Char(' ')) + betragFeld(netto) + betragFeld(steuer));
        v.paragraph(QString());
        v.paragraph(QString());
    };

    using Feld = format::Decimal Steuersatz_Eintrag::*;
    format::Decimal netto, steuer;
    // The tax-free line and a line per named rate; the totals run over all ten rows.
    const auto zeilen = [&](Feld nettoFeld, Feld steuerFeld) {
        v.paragraph(links(25, QStringLiteral("steuerfreie Umsätze")) + betragFeld(saetze_[0].*nettoFeld));
        for (std::size_t zeile = 2; zeile < saetze_.size(); ++zeile) {
            const Steuersatz_Eintrag& satz = saetze_[zeile];
            if (!satz.Bezeichnung.isEmpty())
                v.paragraph(satzBeschriftung(satz) + betragFeld(satz.*nettoFeld) +
                            betragFeld(satz.*steuerFeld));
        }
        netto = {};
        steuer = {};
        for (const Steuersatz_Eintrag& satz : saetze_) {
            netto += satz.*nettoFeld;
            steuer += satz.*steuerFeld;
        }
    };

    ueberschrift(v, QStringLiteral("Einnahmen                   Netto       Umsatzsteuer"));
    zeilen(&Steuersatz_Eintrag::Summe_Netto_Einnahmen, &Steuersatz_Eintrag::Summe_Umsatzsteuer);
    v.paragraph(links(25, QStringLiteral("sonstige Umsatzsteuer")) +
                betragFeld(saetze_[1].Summe_Netto_Einnahmen) + betragFeld(saetze_[1].Summe_Umsatzsteuer));
    format::Decimal verbleibend = steuer;
    summenzeile(netto, steuer);
    SetNormal();

    ueberschrift(v, QStringLiteral("Ausgaben                    Netto       Vorsteuer"));
    zeilen(&Steuersatz_Eintrag::Summe_Netto_Ausgaben, &Steuersatz_Eintrag::Summe_Vorsteuer);
    const format::Decimal sonstigeNetto = saetze_[1].Summe_Netto_Ausgaben;
    v.paragraph(links(25, QStringLiteral("sonstige Vorsteuer")) +
                rechts(12, sonstigeNetto > format::Decimal() ? statement::betrag(sonstigeNetto) : QString()) +
                betragFeld(saetze_[1].Summe_Vorsteuer));
    verbleibend -= steuer;
    summenzeile(netto, steuer);
    v.paragraph(links(37, QStringLiteral("Verbleibende Umsatzsteuer")) + betragFeld(verbleibend));
    v.endDoc();
}

} // namespace zv
