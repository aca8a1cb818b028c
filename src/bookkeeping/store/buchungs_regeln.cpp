#include "bookkeeping/store/buchungs_regeln.h"

#include "platform/format/conversion_error.h"
#include "platform/format/date_text.h"
#include "platform/format/format_mask.h"

namespace zv::kasse
{

using format::Decimal;

QString vervollstaendigeDatum(const QString& text, int kassenjahr)
{
    QString arbeit = text;
    arbeit.replace(QLatin1Char(','), QLatin1Char('/')).replace(QLatin1Char('.'), QLatin1Char('/'));
    const qsizetype trenner = arbeit.count(QLatin1Char('/'));
    if (trenner == 1)
        arbeit += QLatin1Char('/') + QString::number(kassenjahr);
    else if (trenner == 2 && arbeit.endsWith(QLatin1Char('/')))
        arbeit += QString::number(kassenjahr);
    const std::optional<QDate> datum = format::parseDate(arbeit);
    return datum ? format::dateText(*datum) : QString();
}

Belegdatum pruefeBelegdatum(const QString& text, int kassenjahr)
{
    const QString vollstaendig = vervollstaendigeDatum(text, kassenjahr);
    constexpr int Datumsfeld = 0;
    if (vollstaendig.isEmpty())
        return {QString(), record::Refusal{QStringLiteral("Ungültiges Datum"), Datumsfeld}, std::nullopt};
    const std::optional<QDate> datum = format::parseDate(vollstaendig);
    if (datum->year() != kassenjahr)
        return {vollstaendig, record::Refusal{QStringLiteral("Falsche Jahrzahl"), Datumsfeld}, datum};
    return {vollstaendig, std::nullopt, datum};
}

Betragseingabe normalisiereBetrag(const QString& text)
{
    const QString getrimmt = text.trimmed();
    if (getrimmt.isEmpty())
        return {};
    const std::optional<Decimal> betrag = Decimal::parse(getrimmt);
    if (!betrag)
        return {};
    if (*betrag >= Decimal(10'000'000))
        return {QString(), true};
    return {format::Format(*betrag, QStringLiteral("#,##0.00")), false};
}

namespace
{

__extension__ typedef __int128 Wide; // exact products of two amounts in millionths

constexpr std::int64_t MillionthsPerCent = Decimal::Scale / 100;

// numerator / denominator in cents, rounded half away from zero, as a Decimal.
Decimal centsOf(Wide zaehler, Wide nenner)
{
    const bool negativ = (zaehler < 0) != (nenner < 0);
    if (zaehler < 0)
        zaehler = -zaehler;
    if (nenner < 0)
        nenner = -nenner;
    Wide cents = zaehler / nenner;
    if (2 * (zaehler % nenner) >= nenner)
        ++cents;
    const auto raw = static_cast<std::int64_t>(cents) * MillionthsPerCent;
    return Decimal::fromRaw(negativ ? -raw : raw);
}

} // namespace

Decimal CheckMwst(const Decimal& brutto, const Steuersatz_Eintrag& zeile)
{
    const Decimal prozent = Decimal::fromText(zeile.Steuersatz);
    const Decimal hundert(100);
    const Wide zaehler = static_cast<Wide>(brutto.raw()) * prozent.raw();
    if (zeile.In_Hundert == 1)
        return centsOf(zaehler, static_cast<Wide>(hundert.raw()) * MillionthsPerCent);
    if (prozent >= hundert)
        return brutto.rounded(2);
    return centsOf(zaehler, static_cast<Wide>((hundert + prozent).raw()) * MillionthsPerCent);
}

Decimal anteilInCent(const Decimal& betrag, const Decimal& teil, const Decimal& ganzes)
{
    return centsOf(static_cast<Wide>(betrag.raw()) * teil.raw(),
                   static_cast<Wide>(ganzes.raw()) * MillionthsPerCent);
}

Decimal steueranteil(const QString& brutto, std::optional<int> steuerzeile,
                     const std::array<Steuersatz_Eintrag, 10>& saetze)
{
    if (!steuerzeile || *steuerzeile < 1)
        return Decimal();
    if (*steuerzeile >= static_cast<int>(saetze.size()) || saetze[*steuerzeile].Bezeichnung.isEmpty())
        throw format::ConversionError(format::err::SubscriptOutOfRange);
    return CheckMwst(Decimal::fromText(brutto), saetze[*steuerzeile]);
}

} // namespace zv::kasse
