#include "bookkeeping/store/umbuchung.h"

#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/buchungsablage.h"
#include "platform/format/date_text.h"

namespace zv::kasse
{

Umbuchungsergebnis Umbuchung(db::Database& jahr, const Umbuchungsformular& formular, int kassenjahr,
                             const QDate& heute)
{
    using namespace umbuchungsfeld;
    const Datumseingabe& datum = formular.belegdatum;
    const auto halt = [&](const QString& meldung, int feld) {
        return Umbuchungsergebnis{record::Refusal{meldung, feld}, datum.getippt, 0, 0};
    };
    if (datum.leer() || formular.betrag.leer)
        return halt(QStringLiteral("Zuerst Datum und Betrag eingeben"), datum.leer() ? Datum : Betrag);
    if (!formular.kontonummer)
        return halt(QStringLiteral("Zuerst ein Umbuchungs-Konto auswählen"), Konto);
    const auto istPlatz = [](const std::optional<int>& platz) { return platz && *platz >= 0 && *platz <= 6; };
    if (!istPlatz(formular.von) || !istPlatz(formular.nach))
        return halt(QStringLiteral("Zuerst eine Kasse/Bank auswählen"), istPlatz(formular.von) ? Nach : Von);
    if (*formular.von == *formular.nach)
        return halt(QStringLiteral("Zuerst zwei verschiedene Kassen/Banken auswählen"), Nach);
    if (std::optional<record::Refusal> ablehnung = pruefeBelegdatum(datum, kassenjahr))
        return {std::move(ablehnung), datum.text, 0, 0};
    if (!formular.betrag.wert && !formular.betrag.grund.isEmpty())
        return halt(formular.betrag.grund, Betrag);

    Buchung ausgabe;
    ausgabe.Belegdatum = datum.text;
    ausgabe.Belegnummer = formular.belegnummer;
    ausgabe.Afa_Konto = formular.kontonummer;
    ausgabe.Buchungstext = formular.buchungstext;
    ausgabe.Steuersatz = 0;
    ausgabe.Betrag = formular.betrag.betrag().rounded(2);
    ausgabe.Kasse_Bank = *formular.von;
    ausgabe.Ein_Aus = QStringLiteral("A");
    ausgabe.Sort_Datum1 = format::ToSortNumber(*datum.datum);
    ausgabe.Sort_Datum2 = format::ToSortNumber(heute);
    Buchung einnahme = ausgabe;
    einnahme.Kasse_Bank = *formular.nach;
    einnahme.Ein_Aus = QStringLiteral("E");

    db::Transaction transaction(jahr);
    Umbuchungsergebnis ergebnis{std::nullopt, datum.text, 0, 0};
    ergebnis.ausgabeNr = Buchungsablage(jahr).fuegeEin(ausgabe);
    ergebnis.einnahmeNr = Buchungsablage(jahr).fuegeEin(einnahme);
    transaction.commit();
    return ergebnis;
}

} // namespace zv::kasse
