#include "reports/bookkeeping/VSGewinn.h"

#include "bookkeeping/store/afa_jahr.h"
#include "platform/canvas/surface.h"
#include "platform/db/database/database.h"
#include "reports/bookkeeping/konten_mit_summen.h"
#include "reports/bookkeeping/statement_lines.h"
#include "reports/report_frames.h"

#include <set>
#include <utility>

namespace zv
{

using format::Decimal;
using statement::betragFeld;
using statement::Blau;
using statement::links;
using statement::rechts;
using statement::Schwarz;
using statement::ueberschrift;
using statement::wert;

namespace
{

} // namespace

VSGewinn::VSGewinn(const db::Database& firma, Decimal vorsteuerAnlagekauf, Gebucht gebucht,
                   ReportContext context, QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSGewinn"), context), context, parent), firma_(firma),
      vorsteuerAnlagekauf_(vorsteuerAnlagekauf), gebucht_(std::move(gebucht))
{
}

void VSGewinn::ShowDaten()
{
    canvas::Surface& v = vp();
    Gesamt_Netto_Ein = Gesamt_Mwst_Ein = {};
    v.startDoc();
    SetTitle(QStringLiteral("Gewinnermittlung ") + QString::number(context().Kassenjahr));
    // Number (8), one blank for income or two for expenses, the name cut to 25 (26), net and VAT (13).
    const auto konten = [&](const QString& art, const QString& abstand, Decimal& netto, Decimal& steuer) {
        const auto liste = statement::kontenDerArt(firma_, art);
        for (const auto& konto : liste) {
            v.setTextColor(Schwarz);
            if (wert(konto.einnahmen).isZero())
                continue;
            const Decimal n = wert(konto.einnahmen) - wert(konto.mwstEin);
            netto += n;
            steuer += wert(konto.mwstEin);
            v.paragraph(rechts(8, konto.nummer ? QString::number(*konto.nummer) : QString()) + abstand +
                        links(26, konto.bezeichnung.left(25)) + betragFeld(n, 13) +
                        betragFeld(wert(konto.mwstEin), 13));
        }
        return !liste.empty();
    };
    const auto summen = [&](const Decimal& netto, const Decimal& steuer) {
        SetNormal();
        v.setTextColor(Blau);
        v.paragraph(QStringLiteral("Netto-Summe:  ") + betragFeld(netto));
        v.paragraph(QStringLiteral("Mwst.-Summe:  ") + betragFeld(steuer));
        v.paragraph(QString(26, QLatin1Char('-')));
        v.paragraph(QStringLiteral("Gesamt:       ") + betragFeld(netto + steuer));
        v.paragraph(QString());
        v.paragraph(QString());
        SetNormal();
    };

    ueberschrift(v, QStringLiteral("Betriebseinnahmen:                      Netto        Mwst."));
    if (konten(QStringLiteral("E"), QStringLiteral(" "), Gesamt_Netto_Ein, Gesamt_Mwst_Ein)) {
        v.paragraph(QString());
        summen(Gesamt_Netto_Ein, Gesamt_Mwst_Ein);
    }
    Gesamt_Netto_Aus = Gesamt_Mwst_Aus = {};
    ueberschrift(v, QStringLiteral("Betriebsausgaben:"));
    konten(QStringLiteral("A"), QStringLiteral("  "), Gesamt_Netto_Aus, Gesamt_Mwst_Aus);
    v.paragraph(QString());
    v.paragraph(QString());
    summen(Gesamt_Netto_Aus, Gesamt_Mwst_Aus);
    if (vorsteuerAnlagekauf_ > Decimal()) {
        Gesamt_Mwst_Aus += vorsteuerAnlagekauf_;
        v.paragraph(QString(10, QLatin1Char(' ')) + QStringLiteral("Vorsteuer aus Anlagekäufen") +
                    QString(13, QLatin1Char(' ')) + betragFeld(vorsteuerAnlagekauf_, 13));
    }
    try {
        Check_Abschreibungen();
    } catch (const std::exception& fehler) {
        // The depreciation block ends; the profit counts what was added up to here.
        context().showError(fehler);
    }
    v.paragraph(QString());
    v.paragraph(QString());
    v.paragraph(QString());
    v.setTextColor(Blau);
    v.paragraph(QStringLiteral("Betriebsgewinn:") +
                betragFeld((Gesamt_Netto_Ein + Gesamt_Mwst_Ein) - (Gesamt_Netto_Aus + Gesamt_Mwst_Aus)));
    SetNormal();
    v.endDoc();
}

void VSGewinn::Check_Abschreibungen()
{
    canvas::Surface& v = vp();
    const auto anlagen = firma_.query(QStringLiteral("SELECT Bezeichnung, Afa_Konto, ") +
                                      anlagen::GespeicherterPlan::spalten() +
                                      QStringLiteral(" FROM Anlagen_Tabelle ORDER BY Bezeichnung"));
    // The heading stands where the firm has an asset, also when none has an amount of the year
    // here: the statement then says that there is no depreciation.
    if (!anlagen.empty()) {
        v.paragraph(QString());
        v.paragraph(QString());
        v.paragraph(links(34, QStringLiteral("Abschreibungen")));
    }
    std::set<kasse::Anlagenschluessel> genommen;
    for (const db::Row& anlage : anlagen) {
        const QString name = anlage.value(0).toString();
        // The year-end booking of the asset where there is one at any place (taken once, also by
        // two assets of one name and account; booked at another place than the statement's only,
        // nothing), else its schedule.
        Decimal betrag;
        const kasse::Anlagenschluessel schluessel{static_cast<std::int32_t>(anlage.value(1).toLongLong()),
                                                  name};
        const auto gebucht = anlage.value(1).isNull() ? gebucht_.end() : gebucht_.find(schluessel);
        if (gebucht != gebucht_.end()) {
            if (!genommen.insert(schluessel).second || gebucht->second.imAusgabenkonto)
                continue; // taken by the asset before, or in its expense account's total above
            betrag = gebucht->second.betrag;
        } else {
            const auto jahr =
                anlagen::afaImJahr(anlagen::GespeicherterPlan::ausZeile(anlage, 2), context().Kassenjahr);
            if (!jahr)
                continue;
            betrag = jahr->betrag;
        }
        if (betrag <= Decimal())
            continue;
        Gesamt_Netto_Aus += betrag;
        v.paragraph(links(34, name) + betragFeld(betrag, 13));
    }
}

} // namespace zv
