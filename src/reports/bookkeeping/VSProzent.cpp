/*
 * Prints, for income and then expense accounts, what is left of the net total and the VAT after
 * the account's percentage is taken off. Bookings are not read here: the figures come per account
 * from statement::kontenDerArt, so they have to be calculated before the window shows its data.
 * One flag, anteil_, chooses title, heading and percentage for both variants.
 */
#include "reports/bookkeeping/VSProzent.h"

#include "platform/canvas/surface.h"
#include "reports/bookkeeping/konten_mit_summen.h"
#include "reports/bookkeeping/statement_lines.h"
#include "reports/report_frames.h"

namespace zv
{

using format::Decimal;
using statement::betrag;
using statement::betragFeld;
using statement::Blau;
using statement::links;
using statement::rechts;
using statement::Schwarz;
using statement::ueberschrift;
using statement::wert;

namespace
{

// What remains of `betrag` after `prozent` percent, to the cent.
Decimal nachAbzug(const Decimal& betrag, const Decimal& prozent)
{
    // Rounds once, after the subtraction: 33.33 less 30 percent is 23.331 and becomes 23.33. At 0
    // percent the whole amount remains, at 100 percent nothing.
    return (betrag - betrag * prozent / Decimal(100)).rounded(2);
}

} // namespace

// The context is used twice in the base initializer and is therefore copied, not moved. The
// database is kept by reference only, so it must outlive the window.
VSProzent::VSProzent(Anteil anteil, const db::Database& firma, ReportContext context, QWidget* parent)
    : ReportWindow(
          reportFrame(anteil == Anteil::Privat ? QStringLiteral("VSProzent1") : QStringLiteral("VSProzent2"),
                      context),
          context, parent),
      anteil_(anteil), firma_(firma)
{
}

void VSProzent::ShowDaten()
{
    const bool privat = anteil_ == Anteil::Privat;
    canvas::Surface& v = vp();
    v.startDoc();
    SetTitle((privat ? QStringLiteral("Privatanteile ") : QStringLiteral("Nichtabziehbare Kosten ")) +
             QString::number(context().Kassenjahr));
    // Prints the accounts of one kind, passing over those whose total is zero. The result tells
    // whether any account of the kind exists, not whether a line was printed.
    const auto konten = [&](const QString& art, const QString& abstand) {
        const auto liste = statement::kontenDerArt(firma_, art);
        for (const auto& konto : liste) {
            v.setTextColor(Schwarz);
            if (wert(konto.einnahmen).isZero())
                continue;
            const Decimal steuer = wert(konto.mwstEin);
            // With a total of 238.00 and 38.00 VAT the net is 200.00; at 25 percent the line ends
            // with 150.00 and 28.50.
            const Decimal netto = wert(konto.einnahmen) - steuer;
            const Decimal prozent = wert(privat ? konto.privatanteil : konto.nichtAbziehbar);
            // The name is cut to 25 characters in a field of 26, which keeps a blank before the
            // net amount.
            v.paragraph(rechts(8, konto.nummer ? QString::number(*konto.nummer) : QString()) + abstand +
                        links(26, konto.bezeichnung.left(25)) + betragFeld(netto, 13) +
                        rechts(7, betrag(prozent) + QStringLiteral("%")) +
                        betragFeld(nachAbzug(netto, prozent), 14) +
                        betragFeld(nachAbzug(steuer, prozent), 12));
        }
        return !liste.empty();
    };
    ueberschrift(
        v, privat ? QStringLiteral(
                        "Betriebseinnahmen:                    Netto     Privat nach Abzug       Mwst.")
                  : QStringLiteral(
                        "Betriebseinnahmen:                    Netto     n.abz. nach Abzug       Mwst."));
    if (konten(QStringLiteral("E"), QStringLiteral(" "))) {
        for (int i = 0; i < 3; ++i)
            v.paragraph(QString());
        SetNormal();
    }
    ueberschrift(v, QStringLiteral("Betriebsausgaben:"));
    konten(QStringLiteral("A"), QStringLiteral("  "));
    for (int i = 0; i < (privat ? 4 : 2); ++i)
        v.paragraph(QString());
    SetNormal();
    v.endDoc();
}

} // namespace zv
