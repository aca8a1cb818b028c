#include "bookkeeping/store/afa_plan.h"

#include "platform/format/date_text.h"
#include "platform/format/format_mask.h"
#include "platform/format/numeric_text.h"

#include <algorithm>

namespace zv::anlagen
{

namespace
{

__extension__ using Zahl = __int128;

// The nearest whole number of zaehler / nenner (nenner > 0), a half to the even neighbour.
std::int64_t rundeGanz(Zahl zaehler, Zahl nenner)
{
    Zahl ganz = zaehler / nenner;
    Zahl rest = zaehler % nenner;
    if (rest < 0) {
        rest += nenner;
        --ganz;
    }
    const Zahl doppelt = 2 * rest;
    if (doppelt > nenner || (doppelt == nenner && ganz % 2 != 0))
        ++ganz;
    return static_cast<std::int64_t>(ganz);
}

// A number text in hundredths (cents of an amount, hundredths of a percent); nothing when empty.
std::optional<std::int64_t> hundertstel(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return format::Decimal::fromText(text).rounded(2).raw() / (format::Decimal::Scale / 100);
}

struct Rechnung {
    std::int64_t rest = 0; // the remaining value in cents
    int zeile = 0;         // the next row, from 0
    AfaPlan plan{.art = AfaPlan::Art::Berechnet, .betraege = {}, .hinweis = std::nullopt};

    bool zeileFrei() const { return zeile < kPlanJahre; }

    // Writes a row of `betrag` cents, never more than the remaining value less 1 (100 cents): a row
    // that would leave nothing shows its amount less 1 and ends the schedule.
    void schreibe(std::int64_t betrag)
    {
        betrag = std::min(betrag, rest - 100);
        plan.betraege[std::size_t(zeile)] = format::Decimal::fromRaw(betrag * (format::Decimal::Scale / 100));
        rest -= betrag;
        ++zeile;
    }
    bool nochAbzuschreiben() const { return rest > 100; }
};

} // namespace

AfaPlan CalcBeträge(const AfaEingaben& e)
{
    if (e.anschaffungsdatum.trimmed().isEmpty() || e.anschaffungswert.trimmed().isEmpty() ||
        e.nutzungsdauer.trimmed().isEmpty() || e.geringwertig)
        return {};
    int nutzungsdauer = format::CInt(e.nutzungsdauer.trimmed());
    const std::int64_t wert = *hundertstel(e.anschaffungswert);
    const int monat = format::CDate(e.anschaffungsdatum.trimmed()).month();
    const int monateImKaufjahr = 12 - monat + 1;

    if (nutzungsdauer <= 0)
        return {.art = AfaPlan::Art::Geleert,
                .betraege = {},
                .hinweis =
                    record::Refusal{QStringLiteral("Zuerst Nutzungsdauer eingeben"), kBoxNutzungsdauer}};

    // The special amount of each row: its percentage of the value rounded to whole units, rounded.
    const std::int64_t basis = rundeGanz(wert, 100);
    std::array<std::optional<std::int64_t>, kPlanJahre> sonder{};
    for (int k = 0; k < kPlanJahre; ++k) {
        const std::optional<std::int64_t> prozent = hundertstel(e.sonderProzent[std::size_t(k)]);
        if (prozent && *prozent != 0)
            sonder[std::size_t(k)] = rundeGanz(Zahl(*prozent) * basis, 10000);
    }
    auto sonderIn = [&](int zeile) { return sonder[std::size_t(zeile)]; };

    Rechnung r{.rest = wert};
    const bool kurzesErstesJahr = !e.vereinfachung || monat >= 7;

    if (!e.degressiv) {
        const std::int64_t jahresbetrag = rundeGanz(wert, Zahl(100) * nutzungsdauer);
        int grenze = nutzungsdauer;
        if (kurzesErstesJahr && r.nochAbzuschreiben()) {
            std::int64_t betrag = 0;
            if (!e.vereinfachung) {
                betrag = rundeGanz(Zahl(wert) * monateImKaufjahr, Zahl(1200) * nutzungsdauer);
                if (sonderIn(0))
                    betrag += *sonderIn(0);
            } else {
                betrag =
                    sonderIn(0) ? rundeGanz(jahresbetrag + 2 * *sonderIn(0), 2) : rundeGanz(jahresbetrag, 2);
            }
            r.schreibe(betrag * 100);
        }
        if (kurzesErstesJahr)
            ++grenze; // a short first year lengthens the schedule by a row
        while (r.nochAbzuschreiben() && r.zeile + 1 < grenze && r.zeileFrei()) {
            std::int64_t betrag = 0;
            if (sonderIn(r.zeile))
                betrag = (jahresbetrag + *sonderIn(r.zeile)) * 100;
            else if (r.rest >= jahresbetrag * 100)
                betrag = jahresbetrag * 100;
            else
                betrag = rundeGanz(r.rest - 100, 100) * 100;
            r.schreibe(betrag);
        }
    } else {
        const std::optional<std::int64_t> prozent = hundertstel(e.prozent);
        if (!prozent)
            return {.art = AfaPlan::Art::Geleert,
                    .betraege = {},
                    .hinweis = record::Refusal{QStringLiteral("Zuerst Prozentwert eingeben"), kBoxProzent}};
        if (*prozent == 0)
            return {.art = AfaPlan::Art::Geleert, .betraege = {}, .hinweis = std::nullopt};
        const Zahl p = *prozent;
        if (kurzesErstesJahr && r.nochAbzuschreiben()) {
            std::int64_t betrag = 0;
            if (!e.vereinfachung) {
                betrag = rundeGanz(p * wert * monateImKaufjahr, Zahl(12'000'000));
                if (sonderIn(0))
                    betrag += *sonderIn(0);
            } else {
                betrag = sonderIn(0) ? rundeGanz(p * wert + Zahl(2'000'000) * *sonderIn(0), 2'000'000)
                                     : rundeGanz(p * wert, 2'000'000);
            }
            r.schreibe(betrag * 100);
        }
        while (r.nochAbzuschreiben() && r.zeile + 1 < nutzungsdauer && r.zeileFrei()) {
            // The percentage of the remaining value: p × rest / 10^6 whole units.
            std::int64_t betrag = 0;
            if (sonderIn(r.zeile))
                betrag = rundeGanz(p * r.rest + Zahl(1'000'000) * *sonderIn(r.zeile), 1'000'000) * 100;
            else if (Zahl(r.rest) * 10'000 >= p * r.rest)
                betrag = rundeGanz(p * r.rest, 1'000'000) * 100;
            else
                betrag = rundeGanz(r.rest - 100, 100) * 100;
            r.schreibe(betrag);
        }
    }
    // The last row carries what is left less 1, cents included.
    if (r.nochAbzuschreiben() && r.zeileFrei())
        r.schreibe(r.rest - 100);
    return r.plan;
}

std::array<QString, kPlanJahre> betragsTexte(const AfaPlan& plan)
{
    std::array<QString, kPlanJahre> texte{};
    for (int k = 0; k < kPlanJahre; ++k) {
        if (const auto& betrag = plan.betraege[std::size_t(k)])
            texte[std::size_t(k)] = format::Format(*betrag, QStringLiteral("#,##0.00"));
    }
    return texte;
}

} // namespace zv::anlagen
