#include "bookkeeping/store/konten_regeln.h"

#include "platform/format/decimal.h"

namespace zv::konten
{

std::vector<std::pair<int, QString>> ustEintraege(const std::array<Steuersatz_Eintrag, 10>& saetze)
{
    std::vector<std::pair<int, QString>> eintraege;
    for (int zeile = 0; zeile < int(saetze.size()); ++zeile) {
        const Steuersatz_Eintrag& satz = saetze[std::size_t(zeile)];
        if (!satz.Bezeichnung.isEmpty())
            eintraege.emplace_back(zeile, QString::number(zeile) + QLatin1Char(':') + satz.Kurzbezeichnung);
    }
    return eintraege;
}

QString ustText(const QVariant& gespeicherteZeile, const std::array<Steuersatz_Eintrag, 10>& saetze)
{
    if (gespeicherteZeile.isNull())
        return {};
    bool zahl = false;
    const int zeile = gespeicherteZeile.toInt(&zahl);
    if (!zahl)
        return {};
    if (zeile < 0 || zeile >= int(saetze.size()) || saetze[std::size_t(zeile)].Bezeichnung.isEmpty())
        return QString::number(zeile) + QLatin1Char(':');
    return QString::number(zeile) + QLatin1Char(':') + saetze[std::size_t(zeile)].Kurzbezeichnung;
}

std::optional<std::int32_t> kontonummer(const QString& text)
{
    bool zahl = false;
    const qlonglong wert = text.trimmed().toLongLong(&zahl);
    if (!zahl || wert < 0 || wert > 99'999'999)
        return std::nullopt;
    return std::int32_t(wert);
}

std::optional<QVariant> prozentWert(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QVariant();
    const std::optional<format::Decimal> zahl = format::Decimal::parse(text.trimmed());
    if (!zahl)
        return std::nullopt;
    return QVariant(zahl->toDouble());
}

} // namespace zv::konten
