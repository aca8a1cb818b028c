#include "reports/report_texts.h"

namespace zv
{

QString placeText(int Auswahl_Kasse_Bank, const QStringList& Firmenbanken)
{
    if (Auswahl_Kasse_Bank >= 0 && Auswahl_Kasse_Bank <= 4) {
        return Firmenbanken.value(Auswahl_Kasse_Bank);
    }
    if (Auswahl_Kasse_Bank == 5) {
        return QStringLiteral("Kasse");
    }
    if (Auswahl_Kasse_Bank == 6) {
        return QStringLiteral("sonstiges Konto");
    }
    return QStringLiteral("alle Kassen/Konten");
}

QString journalPlaceName(int Auswahl_Kasse_Bank, const QStringList& Firmenbanken)
{
    if (Auswahl_Kasse_Bank >= 0 && Auswahl_Kasse_Bank <= 5) {
        return placeText(Auswahl_Kasse_Bank, Firmenbanken);
    }
    return QStringLiteral("sonstiges Konto");
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString periodLine(PeriodLineKind kind, const QString& Datum_Von, const QString& Datum_Bis,
                   const QDate& today, const std::function<std::optional<QString>()>& firstBooking)
{
    const QString heute = dateText(today);
    const QString dash = QStringLiteral(" - ");
    if (!Datum_Von.isEmpty()) {
        return Datum_Von + dash + (Datum_Bis.isEmpty() ? heute : Datum_Bis);
    }
    if (!Datum_Bis.isEmpty()) {
        return kind == PeriodLineKind::Journal ? QStringLiteral(" bis ") + Datum_Bis : Datum_Bis;
    }
    const std::optional<QString> first = firstBooking ? firstBooking() : std::nullopt;
    if (!first) {
        return kind == PeriodLineKind::Journal ? QString() : heute;
    }
    QString start = *first;
    if (kind == PeriodLineKind::Statement) {
        const QDate date = QDate::fromString(start, QStringLiteral("dd.MM.yyyy"));
        if (date.isValid()) {
            start = dateText(date);
        }
    }
    return start + dash + heute;
}

QString yearsLine(int Kassenjahr)
{
    return QStringLiteral("Vergleich %1/%2").arg(Kassenjahr).arg(Kassenjahr - 1);
}

QString currencyLine(const QString& Homewaehrung)
{
    return QStringLiteral("Währung: ") + Homewaehrung;
}

} // namespace zv
