#include "reports/bookkeeping/VSBericht.h"

#include "platform/canvas/surface.h"
#include "reports/bookkeeping/konten_mit_summen.h"
#include "reports/bookkeeping/statement_lines.h"
#include "reports/report_frames.h"

namespace zv
{

using format::Decimal;
using statement::betragFeld;
using statement::Blau;
using statement::KontoMitSummen;
using statement::links;
using statement::rechts;
using statement::Schwarz;
using statement::ueberschrift;
using statement::wert;

namespace
{

// Number (8), two blanks, name (31), net, VAT and gross (12 each): 77 characters.
QString kontozeile(const statement::KontoMitSummen& konto, const Decimal& brutto, const Decimal& steuer)
{
    return rechts(8, konto.nummer ? QString::number(*konto.nummer) : QString()) + QStringLiteral("  ") +
           links(31, konto.bezeichnung) + betragFeld(brutto - steuer) + betragFeld(steuer) +
           betragFeld(brutto);
}

using Summe = std::optional<Decimal> statement::KontoMitSummen::*;

// The lines of the accounts whose gross sum is not 0, in black; their gross and VAT are added to
// the block's totals.
void kontozeilen(canvas::Surface& v, const std::vector<statement::KontoMitSummen>& konten, Summe bruttoFeld,
                 Summe steuerFeld, Decimal& brutto, Decimal& steuer)
{
    for (const auto& konto : konten) {
        v.setTextColor(Schwarz);
        if (wert(konto.*bruttoFeld).isZero())
            continue;
        v.paragraph(kontozeile(konto, wert(konto.*bruttoFeld), wert(konto.*steuerFeld)));
        steuer += wert(konto.*steuerFeld);
        brutto += wert(konto.*bruttoFeld);
    }
}

const QString Einnahmenkopf =
    QStringLiteral("Betriebseinnahmen:                            Netto       Mwst.      Brutto");

} // namespace

VSBericht::VSBericht(const db::Database& firma, Decimal vorsteuerAnlagekauf, Decimal abschreibungen,
                     ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSBericht"), context), context, parent), firma_(firma),
      vorsteuerAnlagekauf_(vorsteuerAnlagekauf), abschreibungen_(abschreibungen)
{
}

void VSBericht::ShowDaten()
{
    canvas::Surface& v = vp();
    Decimal ge, ve, ga, va;
    const Decimal& vorsteuer = vorsteuerAnlagekauf_;
    v.startDoc();
    SetTitle(QStringLiteral("Einnahmen-/Überschuß- Rechnung"));
    ueberschrift(v, Einnahmenkopf);
    const auto einnahmen = statement::kontenDerArt(firma_, QStringLiteral("E"));
    if (!einnahmen.empty()) {
        kontozeilen(v, einnahmen, &KontoMitSummen::einnahmen, &KontoMitSummen::mwstEin, ge, ve);
        v.paragraph(QString());
        SetNormal();
        v.setTextColor(Blau);
        v.paragraph(QStringLiteral("Netto-Summe:  ") + betragFeld(ge - ve));
        v.paragraph(QStringLiteral("Mwst.-Summe:  ") + betragFeld(ve));
        v.paragraph(QStringLiteral("Brutto-Summe: ") + betragFeld(ge));
        v.paragraph(QString());
        v.paragraph(QString());
        SetNormal();
    }
    ueberschrift(v, QStringLiteral("Betriebsausgaben:"));
    kontozeilen(v, statement::kontenDerArt(firma_, QStringLiteral("A")), &KontoMitSummen::einnahmen,
                &KontoMitSummen::mwstEin, ga, va);
    // The depreciation booked at the year's end on an asset or another account: an expense without VAT.
    if (!abschreibungen_.isZero()) {
        v.setTextColor(Schwarz);
        v.paragraph(QString(10, QLatin1Char(' ')) + links(31, QStringLiteral("Abschreibungen")) +
                    betragFeld(abschreibungen_) + betragFeld(Decimal()) + betragFeld(abschreibungen_));
        ga += abschreibungen_;
    }
    if (vorsteuer > Decimal()) {
        v.paragraph(QString(10, QLatin1Char(' ')) + links(43, QStringLiteral("Vorsteuer aus Anlagekäufen")) +
                    betragFeld(vorsteuer) + betragFeld(vorsteuer));
        va += vorsteuer;
    }
    const Decimal v0 = vorsteuer > Decimal() ? vorsteuer : Decimal();
    v.paragraph(QString());
    SetNormal();
    v.setTextColor(Blau);
    v.paragraph(QStringLiteral("Netto-Summe:  ") + betragFeld(ga - va + v0));
    v.paragraph(QStringLiteral("Mwst.-Summe:  ") + betragFeld(va));
    v.paragraph(QStringLiteral("Brutto-Summe: ") + betragFeld(ga + v0));
    v.paragraph(QString());
    v.paragraph(QString());
    v.paragraph(rechts(41, QStringLiteral("Betriebsgewinn:")) + betragFeld((ge - ga) + (va - ve) - v0) +
                betragFeld(ve - va) + betragFeld(ge - ga - v0));
    SetNormal();
    v.endDoc();
}

VSBericht2::VSBericht2(const db::Database& firma, ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSBericht2"), context), context, parent), firma_(firma)
{
}

void VSBericht2::ShowDaten()
{
    canvas::Surface& v = vp();
    Decimal steuerEin, bruttoEin, steuerAus, bruttoAus;
    v.startDoc();
    SetTitle(QStringLiteral("Einnahmen-/Überschuß- Rechnung für Privatkonten"));
    ueberschrift(v, Einnahmenkopf);
    const auto konten = statement::kontenDerArt(firma_, QStringLiteral("P"));
    const auto summen = [&](const Decimal& brutto, const Decimal& steuer) {
        v.paragraph(QString());
        SetNormal();
        v.setTextColor(Blau);
        v.paragraph(QStringLiteral("Netto-Summe:  ") + betragFeld(brutto - steuer));
        v.paragraph(QStringLiteral("Mwst.-Summe:  ") + betragFeld(steuer));
        v.paragraph(QStringLiteral("Brutto-Summe: ") + betragFeld(brutto));
        v.paragraph(QString());
        v.paragraph(QString());
    };
    if (!konten.empty()) {
        kontozeilen(v, konten, &KontoMitSummen::einnahmen, &KontoMitSummen::mwstEin, bruttoEin, steuerEin);
        summen(bruttoEin, steuerEin);
        SetNormal();
    }
    ueberschrift(v, QStringLiteral("Betriebsausgaben:"));
    kontozeilen(v, konten, &KontoMitSummen::ausgaben, &KontoMitSummen::mwstAus, bruttoAus, steuerAus);
    summen(bruttoAus, steuerAus);
    v.paragraph(rechts(41, QStringLiteral("Betriebsgewinn:")) +
                betragFeld((bruttoEin - bruttoAus) + (steuerAus - steuerEin)) +
                betragFeld(steuerEin - steuerAus) + betragFeld(bruttoEin - bruttoAus));
    SetNormal();
    v.endDoc();
}

} // namespace zv
