#include "purchasing/lft_bestellung_speichern.h"

#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_summen.h"
#include "documents/store/belegnummer.h"
#include "documents/store/feldliste.h"
#include "platform/db/core/db_error.h"
#include "platform/format/date_text.h"
#include "platform/runtime/error_numbers.h"
#include "purchasing/lft_bestellablage.h"

#include <QStringList>

namespace zv::einkauf
{

namespace
{

// The supplier's fields copied into the order at every save, with the name each has there.
const QStringList& lieferantenfelder()
{
    static const QStringList felder = {
        QStringLiteral("Name_Firma"), QStringLiteral("Vorname"), QStringLiteral("Zusatz"),
        QStringLiteral("Anrede"),     QStringLiteral("Strasse"), QStringLiteral("Land"),
        QStringLiteral("Plz"),        QStringLiteral("Ort"),     QStringLiteral("KdNr_Lieferant")};
    return felder;
}

} // namespace

std::variant<belege::Gespeichert, belege::Ablehnung> speichereLftBestellung(db::Database& db,
                                                                            const LftBestellauftrag& auftrag,
                                                                            const LftBestellkopf& kopf,
                                                                            const QString& waehrung)
{
    using belege::Ablehnung;
    if (kopf.bestelldatum.trimmed().isEmpty())
        return Ablehnung{QStringLiteral("Zuerst Bestelldatum eingeben"), 0};
    if (kopf.nummer.isEmpty())
        return Ablehnung{QStringLiteral("Zuerst Bestellnummer eingeben"), 1};
    if (!belege::arbeitstabelleHatZeilen(db))
        return Ablehnung{QStringLiteral("Zmindest eine Bestellung muß eingegeben werden"), -1};

    const QDate datum = format::CDate(kopf.bestelldatum);
    const std::vector<db::Row> lieferant = db.query(
        QStringLiteral("SELECT %1 FROM \"Lieferanten_Tabelle\" WHERE \"Lieferantennummer\" = ? LIMIT 1")
            .arg(belege::feldliste(lieferantenfelder())),
        {auftrag.lieferantennummer});
    if (lieferant.empty())
        throw db::jetError(error_numbers::database::NoCurrentRecord);
    const belege::Belegsummen summen = belege::berechneArbeitssummen(db, {});

    QStringList felder = {QStringLiteral("Währung"),           QStringLiteral("Bestelldatum"),
                          QStringLiteral("Lieferbedingung"),   QStringLiteral("Versandart"),
                          QStringLiteral("Zahlungsbedingung"), QStringLiteral("Besteller"),
                          QStringLiteral("Mitteilung"),        QStringLiteral("Lft_Kundennummer")};
    QVariantList werte = {
        waehrung,       datum,           kopf.lieferbedingung,     kopf.versandart, kopf.zahlungsbedingung,
        kopf.besteller, kopf.mitteilung, auftrag.lieferantennummer};
    for (int i = 0; i < lieferantenfelder().size(); ++i) {
        const bool kundennummer = lieferantenfelder()[i] == QStringLiteral("KdNr_Lieferant");
        felder << (kundennummer ? QStringLiteral("Kundennummer_beim_Lieferanten") : lieferantenfelder()[i]);
        werte << lieferant.front().value(i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        felder << QStringLiteral("Anschrift%1").arg(i + 1);
        werte << kopf.anschrift[i];
    }
    felder << QStringLiteral("SummeNetto") << QStringLiteral("SummeBrutto") << QStringLiteral("B_SortDatum");
    werte << belege::summenText(summen.netto) << belege::summenText(summen.brutto)
          << format::ToSortNumber(datum);
    LftBestellablage ablage;
    if (!auftrag.duplizieren)
        ablage.ersetzt = auftrag.nummer;
    ablage.nummer = kopf.nummer;
    ablage.felder = felder;
    ablage.werte = werte;
    const std::optional<QString> frei = legeLftBestellungAb(db, ablage);
    if (!frei)
        return Ablehnung{belege::nummerVergebenMeldung(kopf.nummer), 1};
    return belege::Gespeichert{*frei};
}

} // namespace zv::einkauf
