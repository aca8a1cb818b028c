#include "documents/store/positions_betraege.h"

#include "app/state/global_state.h"
#include "platform/format/format_mask.h"
#include "platform/format/rule_of_mask.h"

namespace zv::belege
{

using format::Decimal;

Preismodus aktuellerPreismodus()
{
    Preismodus modus;
    modus.brutto = G().Fakturierungsart == QStringLiteral("Brutto");
    if (!G().Format_Preis.isEmpty())
        modus.formatPreis = G().Format_Preis;
    return modus;
}

Positionsbetraege berechnePositionsbetraege(const Decimal& menge, const Decimal& einzelpreis,
                                            const Decimal& mwstProzent, const Decimal& rabattProzent,
                                            bool bruttoModus)
{
    const Decimal hundert(100);
    Decimal preis = einzelpreis;
    if (rabattProzent > Decimal())
        preis = einzelpreis - (einzelpreis * rabattProzent) / hundert;
    if (bruttoModus)
        return {menge * ((preis * hundert) / (mwstProzent + hundert)), menge * preis};
    return {menge * preis, menge * (preis + (mwstProzent * preis) / hundert)};
}

std::optional<QString> einzelpreisText(const Decimal& preis, const QString& formatPreis)
{
    const QString text = format::Format(preis, formatPreis);
    if (text.size() > kEinzelpreisLaenge)
        return std::nullopt;
    return text;
}

std::optional<QString> prozentText(const Decimal& prozent)
{
    const QString text = format::Format(prozent, QStringLiteral("#,##0.00"));
    if (text.size() > kProzentLaenge)
        return std::nullopt;
    return text;
}

std::optional<QString> gesamtpreisText(const Decimal& betrag, bool eigenerModus, const QString& formatPreis)
{
    if (eigenerModus) {
        const QString text = format::Format(betrag, formatPreis);
        if (text.size() > kGesamtpreisLaenge)
            return std::nullopt;
        return text;
    }
    for (int stellen = Decimal::Places; stellen >= 2; --stellen) {
        const QString text = betrag.rounded(stellen).toText();
        if (text.size() <= kGesamtpreisLaenge)
            return text;
    }
    return std::nullopt;
}

int stellenDesFormats(const QString& format)
{
    return format::decimalsOfMask(format);
}

Decimal grenzeFuerFormat(const QString& format)
{
    return format::limitOfMask(format);
}

} // namespace zv::belege
