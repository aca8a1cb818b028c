#include "bookkeeping/store/anlagen_regeln.h"

#include "documents/editor/zahl_verlassen.h"
#include "platform/format/date_text.h"

namespace zv::anlagen
{

std::int32_t freieAnlagenummer(const db::Database& firma, std::int32_t zaehler)
{
    return firma
        .scalar(
            QStringLiteral(
                "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Anlagen_Tabelle WHERE Anlagenummer = ?1) THEN ?1 "
                "ELSE (SELECT MIN(a.Anlagenummer) + 1 FROM Anlagen_Tabelle a WHERE a.Anlagenummer >= ?1 "
                "AND NOT EXISTS (SELECT 1 FROM Anlagen_Tabelle b WHERE b.Anlagenummer = a.Anlagenummer + 1)) "
                "END"),
            {zaehler})
        .toInt();
}

VerlassenesFeld verlasseDatum(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {text, QString(), false};
    return {format::NormalizeDate(text).value_or(QString()), QString(), false};
}

VerlassenesFeld verlasseNutzungsdauer(const QString& text)
{
    if (!text.trimmed().isEmpty() && text.trimmed().toInt() > 10)
        return {QStringLiteral("10"), QStringLiteral("Maximal 10 Jahre Nutzungsdauer!"), false};
    return {text, QString(), false};
}

namespace
{

VerlassenesFeld verlasseNachArt(const QString& text, belege::Zahlbox art)
{
    const belege::VerlasseneZahl verlassen = belege::verlasseZahl(text, art);
    if (verlassen.zuGross)
        return {QString(), QStringLiteral("Zahl zu groß"), true};
    return {verlassen.text, QString(), false};
}

} // namespace

VerlassenesFeld verlasseProzentfeld(const QString& text)
{
    return verlasseNachArt(text, belege::Zahlbox::Prozent);
}

VerlassenesFeld verlasseBetragsfeld(const QString& text)
{
    return verlasseNachArt(text, belege::Zahlbox::Preis);
}

std::optional<record::Refusal> pruefeAnlage(const Pruefdaten& daten)
{
    if (daten.bezeichnung.trimmed().isEmpty())
        return record::Refusal{QStringLiteral("Zuerst eine Bezeichnung eingeben"), BoxBezeichnung};
    if (daten.datum.trimmed().isEmpty())
        return record::Refusal{QStringLiteral("Zuerst ein Datum eingeben"), BoxDatum};
    const QString dauer = daten.nutzungsdauer.trimmed();
    if (daten.mitMethode && (dauer.isEmpty() || dauer.toInt() == 0))
        return record::Refusal{QStringLiteral("Zuerst Nutzungsdauer eingeben"), BoxNutzungsdauer};
    if (!dauer.isEmpty() && dauer.toInt() > 10)
        return record::Refusal{QStringLiteral("Nutzungsdauer zu groß"), BoxNutzungsdauer};
    return std::nullopt;
}

} // namespace zv::anlagen
