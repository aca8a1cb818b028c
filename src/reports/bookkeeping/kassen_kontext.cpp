#include "reports/bookkeeping/kassen_kontext.h"

#include "app/state/global_state.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"

namespace zv
{
namespace
{

std::optional<QString> feld(const db::Row& zeile, int position)
{
    const QVariant wert = zeile.value(position);
    return wert.isNull() ? std::nullopt : std::optional<QString>(wert.toString());
}

// The Jet sort order of the first booking ("[Sort_Datum1],[Sort_Datum2],[Ident_Nr]") as SQL.
QString sqlOrdnung(QString ordnung)
{
    return ordnung.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

} // namespace

ReportContext kassenKontext(const db::Database& firma, const kasse::Kassenbuchjahr* offen)
{
    const GlobalState& g = G();
    ReportContext kontext;
    kontext.Auswahl_Kasse_Bank = g.Auswahl_Kasse_Bank;
    for (const Bankverbindung& bank : g.Firmenbanken)
        kontext.Firmenbanken << bank.Bankname;
    kontext.Datum_Von = g.Datum_Von;
    kontext.Datum_Bis = g.Datum_Bis;
    if (!g.Homewaehrung.isEmpty())
        kontext.Homewaehrung = g.Homewaehrung;
    kontext.Kassenjahr = g.Kassenjahr;
    kontext.Dialog_Ergebnis = g.Dialog_Ergebnis;
    kontext.Firmendaten = [&firma]() -> std::optional<FirmData> {
        const auto zeilen =
            firma.query(QStringLiteral("SELECT F_Firma, F_Zusatz1, F_Strasse, F_Land, F_Plz, F_Ort, "
                                       "F_Steuernummer FROM Firmendaten_Tabelle LIMIT 1"));
        if (zeilen.empty())
            return std::nullopt;
        const db::Row& z = zeilen.front();
        return FirmData{feld(z, 0), feld(z, 1), feld(z, 2), feld(z, 3), feld(z, 4), feld(z, 5), feld(z, 6)};
    };
    kontext.ErsteBuchung = [offen](const QString& ordnung) -> std::optional<QString> {
        if (!offen || !offen->offen())
            return std::nullopt;
        const QVariant datum =
            offen->datenbank().scalar(QStringLiteral("SELECT Belegdatum FROM EinAus_Tabelle ORDER BY ") +
                                      sqlOrdnung(ordnung) + QStringLiteral(" LIMIT 1"));
        return datum.isValid() ? std::optional<QString>(datum.toString()) : std::nullopt;
    };
    kontext.Fehler_Anzeigen = [](const std::exception& fehler) { Fehler_Anzeigen(fehler); };
    return kontext;
}

} // namespace zv
