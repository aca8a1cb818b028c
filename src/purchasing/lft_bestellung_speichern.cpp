#include "purchasing/lft_bestellung_speichern.h"

#include "documents/arbeitstabelle.h"
#include "documents/beleg_summen.h"
#include "documents/belegnummer.h"
#include "documents/feldliste.h"
#include "platform/db/db_error.h"
#include "platform/format/date_text.h"
#include "platform/runtime/error_numbers.h"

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

    db::Transaction transaktion(db);
    if (!auftrag.nummer.isEmpty() && !auftrag.duplizieren) {
        db.execute(QStringLiteral("DELETE FROM \"Lft_Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ?"),
                   {auftrag.nummer});
        db.execute(
            QStringLiteral(
                "DELETE FROM \"Bestellungen_Lieferanten_Tabelle\" WHERE \"Laufende_Bestellnummer\" = ?"),
            {auftrag.nummer});
    }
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
    felder << QStringLiteral("SummeNetto") << QStringLiteral("SummeBrutto") << QStringLiteral("B_SortDatum")
           << QStringLiteral("Laufende_Bestellnummer");
    werte << belege::summenText(summen.netto) << belege::summenText(summen.brutto)
          << format::ToSortNumber(datum) << kopf.nummer;
    const QString einfuegen =
        QStringLiteral("INSERT INTO \"Bestellungen_Lieferanten_Tabelle\" (%1) VALUES (%2)")
            .arg(belege::feldliste(felder), belege::platzhalter(felder.size()));
    const std::optional<QString> frei =
        belege::schreibeUnterFreierNummer(kopf.nummer, [&](const QString& nummer) {
            werte.last() = nummer;
            db.execute(einfuegen, werte);
        });
    if (!frei)
        return Ablehnung{belege::nummerVergebenMeldung(kopf.nummer), 1};
    belege::speichereArbeitstabelle(db, *frei, belege::Positionsablage::Lieferantenbestellungen);
    belege::rueckeZaehlerVor(db, QStringLiteral("AktLftBestellnummer"), *frei);
    transaktion.commit();
    return belege::Gespeichert{*frei};
}

} // namespace zv::einkauf
