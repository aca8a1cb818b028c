#include "reports/bookkeeping/VSAuskunft.h"

#include "platform/canvas/surface.h"
#include "platform/ui/messages/message_box.h"
#include "reports/bookkeeping/statement_lines.h"
#include "reports/report_frames.h"

namespace zv
{
VSAuskunft::VSAuskunft(const db::Database& firma, kasse::Buchungsquelle quelle, ReportContext context,
                       QWidget* parent)
    : ReportWindow(reportFrame(QStringLiteral("VSAuskunft"), context), context, parent), firma_(firma),
      quelle_(std::move(quelle))
{
}

void VSAuskunft::ShowDaten()
{
    const ReportContext& k = context();
    const kasse::Buchungsauswahl auswahl{
        kasse::datumszahl(k.Datum_Von), kasse::datumszahl(k.Datum_Bis), std::nullopt, {}};
    const std::optional<int> ort =
        k.Auswahl_Kasse_Bank == 7 ? std::nullopt : std::optional<int>(k.Auswahl_Kasse_Bank);
    kasse::Auskunftssummen s;
    const kasse::Kontoarten arten = kasse::ladeKontoarten(firma_);
    const int gelesen =
        kasse::leseBuchungen(quelle_, auswahl, k.Kassenjahr, [&](const kasse::Summenbuchung& b) {
            kasse::addiereAuskunft(s, arten, ort, b);
        });
    if (gelesen == 0 && kasse::liestOffenesJahr(auswahl, k.Kassenjahr)) {
        ui::showMessage(
            {.text = QStringLiteral("Keine Datensätze gefunden"), .icon = ui::MessageIcon::Information});
        return;
    }

    canvas::Surface& v = vp();
    v.startDoc();
    SetTitle(QStringLiteral("Auskunft über Einnahmen und Ausgaben"));
    v.setFont(QStringLiteral("Courier New"), 12, false, false);
    const auto zeile = [&](const QString& text, const format::Decimal& wert) {
        v.paragraph(statement::links(35, text) + statement::betragFeld(wert));
    };
    const auto strich = [&] { v.paragraph(QString(35, QLatin1Char(' ')) + QString(12, QLatin1Char('-'))); };
    const auto leer = [&](int anzahl) {
        for (int i = 0; i < anzahl; ++i)
            v.paragraph(QString());
    };
    zeile(QStringLiteral("Summe Einnahmen:"), s.einnahmen);
    zeile(QStringLiteral("Summe Ausgaben:"), s.ausgaben);
    strich();
    zeile(QStringLiteral("Ergebnis (brutto):"), s.einnahmen - s.ausgaben);
    leer(2);
    zeile(QStringLiteral("Summe Umsatzsteuer (Einnahmen):"), s.umsatzsteuer);
    zeile(QStringLiteral("Summe Umsatzsteuer (Ausgaben):"), s.vorsteuer);
    strich();
    zeile(QStringLiteral("Ergebnis:"), s.umsatzsteuer - s.vorsteuer);
    leer(1);
    zeile(QStringLiteral("Ergebnis (netto):"), (s.einnahmen - s.ausgaben) - (s.umsatzsteuer - s.vorsteuer));
    leer(5);
    for (int bank = 0; bank < 5; ++bank)
        if (s.orte[static_cast<std::size_t>(bank)] > format::Decimal())
            zeile(k.Firmenbanken.value(bank), s.orte[static_cast<std::size_t>(bank)]);
    zeile(QStringLiteral("Summe Kasse:"), s.orte[5]);
    zeile(QStringLiteral("Summe Sonstige:"), s.orte[6]);
    v.endDoc();
}

} // namespace zv
