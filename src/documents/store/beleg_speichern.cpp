#include "documents/store/beleg_speichern.h"

#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_summen.h"
#include "documents/store/belegablage.h"
#include "documents/store/belegnummer.h"
#include "documents/store/eingabebuchungen.h"
#include "documents/store/feldliste.h"
#include "documents/store/teilzahlungen.h"
#include "platform/db/core/db_error.h"
#include "platform/format/date_text.h"
#include "platform/runtime/error_numbers.h"

#include <QStringList>

namespace zv::belege
{

namespace
{

// The customer's fields copied into the document at every save.
const QStringList& kundenfelder()
{
    static const QStringList felder = {
        QStringLiteral("Name_Firma"), QStringLiteral("Vorname"),     QStringLiteral("Zusatz"),
        QStringLiteral("Anrede"),     QStringLiteral("Briefanrede"), QStringLiteral("Strasse"),
        QStringLiteral("Land"),       QStringLiteral("Plz"),         QStringLiteral("Ort"),
        QStringLiteral("Telefon"),    QStringLiteral("Telefax"),     QStringLiteral("Freifeld1"),
        QStringLiteral("Freifeld2"),  QStringLiteral("Freifeld3"),   QStringLiteral("R_Name_Firma"),
        QStringLiteral("R_Vorname"),  QStringLiteral("R_Zusatz"),    QStringLiteral("R_Strasse"),
        QStringLiteral("R_Land"),     QStringLiteral("R_Plz"),       QStringLiteral("R_Ort")};
    return felder;
}

// A date box: Null when empty; ConversionError 13 when its text is no date.
QVariant datumswert(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    return format::CDate(text);
}

// The header row being written, field by field.
struct Kopfzeile {
    QStringList felder;
    QVariantList werte;
    void setze(const QString& feld, const QVariant& wert)
    {
        felder << feld;
        werte << wert;
    }
};

Kopfzeile baueKopfzeile(db::Database& db, const Belegauftrag& auftrag, const Belegkopf& kopf,
                        const QString& waehrung)
{
    const bool angebot = auftrag.art == 1;
    Kopfzeile z;
    z.setze(QStringLiteral("VendrakArt"), auftrag.art);
    z.setze(QStringLiteral("Währung"), waehrung);
    z.setze(QStringLiteral("Bezahlt"), kopf.bezahlt ? 1 : 0);
    z.setze(QStringLiteral("Zahlungsdatum"), kopf.bezahlt ? datumswert(kopf.zahlungsdatum) : QVariant());
    z.setze(QStringLiteral("Zahlungsweg"), kopf.bezahlt ? kopf.zahlungsweg : QString());
    z.setze(QStringLiteral("Bestelldatum"), datumswert(kopf.bestelldatum));
    const QVariant rechnungsdatum = datumswert(kopf.rechnungsdatum);
    z.setze(QStringLiteral("Rechnungsdatum"), rechnungsdatum);
    z.setze(QStringLiteral("Angebotdatum"), angebot ? rechnungsdatum : QVariant());
    z.setze(QStringLiteral("R_SortDatum"), format::ToSortNumber(rechnungsdatum.toDate()));
    z.setze(QStringLiteral("Zahlungsziel"), datumswert(kopf.zahlungsziel));
    z.setze(QStringLiteral("Lieferbedingung"), kopf.lieferbedingung);
    z.setze(QStringLiteral("Versandart"), kopf.versandart);
    z.setze(QStringLiteral("Zahlungsbedingung"), kopf.zahlungsbedingung);
    const bool mitVerkaeufer = !kopf.verkaeufer.isEmpty();
    z.setze(QStringLiteral("Verkäufer"), mitVerkaeufer ? kopf.verkaeufer : QString());
    z.setze(QStringLiteral("GUID_IdentNr"), mitVerkaeufer ? kopf.verkaeuferGuid : QString());
    z.setze(QStringLiteral("Mitteilung"), kopf.mitteilung);
    for (int i = 0; i < 3; ++i) {
        z.setze(QStringLiteral("Teilzahlung%1_Brutto").arg(i + 1), kopf.teilzahlungBrutto[i]);
        z.setze(QStringLiteral("Teilzahlung%1_Text").arg(i + 1), kopf.teilzahlungText[i]);
    }
    z.setze(QStringLiteral("Kundennummer"), auftrag.kundennummer);
    const std::vector<db::Row> kunde =
        db.query(QStringLiteral("SELECT %1 FROM \"Kunden_Tabelle\" WHERE \"Kundennummer\" = ? LIMIT 1")
                     .arg(feldliste(kundenfelder())),
                 {auftrag.kundennummer});
    if (kunde.empty())
        throw db::jetError(error_numbers::database::NoCurrentRecord);
    for (int i = 0; i < kundenfelder().size(); ++i)
        z.setze(kundenfelder()[i], kunde.front().value(i));
    for (int i = 0; i < 4; ++i)
        z.setze(QStringLiteral("Anschrift%1").arg(i + 1), kopf.anschrift[static_cast<std::size_t>(i)]);
    const Belegsummen summen = berechneArbeitssummen(db, kopf.teilzahlungBrutto);
    z.setze(QStringLiteral("SummeNetto"), summenText(summen.netto));
    // The amount still due: what payments, dunning, the collection and the cash book take over.
    z.setze(QStringLiteral("SummeBrutto"), summenText(summen.faellig));
    z.setze(QStringLiteral("Sammelrechnung"), auftrag.sammelrechnung ? 1 : 0);
    return z;
}

} // namespace

std::variant<Gespeichert, Ablehnung> speichereBeleg(db::Database& db, const Belegauftrag& auftrag,
                                                    const Belegkopf& kopf, const QString& waehrung)
{
    if (kopf.rechnungsdatum.isEmpty())
        return Ablehnung{QStringLiteral("Zuerst Rechnungsdatum eingeben"), 1};
    if (kopf.nummer.isEmpty()) {
        return Ablehnung{auftrag.art == 1 ? QStringLiteral("Zuerst Angebotnummer eingeben")
                                          : QStringLiteral("Zuerst Rechnungsnummer eingeben"),
                         2};
    }
    if (!arbeitstabelleHatZeilen(db))
        return Ablehnung{QStringLiteral("Zmindest eine Bestellung muß eingegeben werden"), -1};
    if (auto zuViel =
            pruefeTeilzahlungen(berechneArbeitssummen(db, kopf.teilzahlungBrutto), kopf.teilzahlungBrutto))
        return *std::move(zuViel);

    const Kopfzeile zeile = baueKopfzeile(db, auftrag, kopf, waehrung);
    Belegablage ablage;
    if (!auftrag.duplizieren)
        ablage.ersetzt = auftrag.nummer;
    ablage.nummer = kopf.nummer;
    ablage.angebot = auftrag.art == 1;
    ablage.felder = zeile.felder;
    ablage.werte = zeile.werte;
    ablage.zahlungWieGeladen = auftrag.geladeneZahlung && *auftrag.geladeneZahlung == zahlungsangaben(kopf);
    if (!auftrag.bearbeiten)
        ablage.zaehler = auftrag.art == 1 ? zaehler::Zaehler::Angebot : zaehler::Zaehler::Rechnung;
    // The stock the entry's positions took now belongs to the stored document: the entry's records
    // go in the same transaction.
    db::Transaction transaktion(db);
    const std::optional<QString> nummer = legeBelegAb(db, ablage);
    if (!nummer)
        return Ablehnung{nummerVergebenMeldung(kopf.nummer), 2};
    vergissEingabebuchungen(db);
    transaktion.commit();
    return Gespeichert{*nummer};
}

} // namespace zv::belege
