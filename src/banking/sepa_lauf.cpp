#include "banking/sepa_lauf.h"

#include "banking/zahlungsliste.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/format/format_mask.h"
#include "platform/runtime/runtime_error.h"

#include <QDir>

namespace zv::sepa
{
namespace
{

using M = Meldung::Art;

QString feldText(const QVariant& wert)
{
    return wert.isNull() ? QString() : wert.toString();
}

std::optional<Meldung> fehlenderKopf(const Kopfdaten& kopf)
{
    const auto& t = kopf.text1;
    if (t[0].isEmpty())
        return Meldung{QStringLiteral("Zahlungsanweisender muss eingegeben werden"), M::Information, {}, 0};
    if (t[1].isEmpty())
        return Meldung{
            QStringLiteral("Zahlungsempfänger/Vendrakgeber muss eingegeben werden"), M::Information, {}, 1};
    if (t[2].trimmed().isEmpty())
        return Meldung{
            QStringLiteral("IBAN des Zahlungsempfängers muss eingegeben werden"), M::Information, {}, 2};
    if (t[3].trimmed().isEmpty())
        return Meldung{
            QStringLiteral("BIC des Zahlungsempfängers muss eingegeben werden"), M::Information, {}, 3};
    if (t[5].isEmpty())
        return Meldung{QStringLiteral("Erstell-Datum bitte eingegeben"), M::Information, {}, 5};
    if (t[7].isEmpty())
        return Meldung{QStringLiteral("Verwendungszweck bitte eingeben"), M::Information, {}, 7};
    if (kopf.lastschrift && t[9].trimmed().isEmpty())
        return Meldung{QStringLiteral("Gläubiger-Identnummer bitte eingeben"), M::Information, {}, 9};
    return std::nullopt;
}

QString kopfAbgelehnt(int ergebnis)
{
    switch (ergebnis) {
    case bank::sepaResult::NoHolderName:
        return QStringLiteral("Der Empfänger/Absender - Name fehlt!");
    case bank::sepaResult::BadIban:
        return QStringLiteral("Die Empfänger/Absender - IBAN-Kontonummer ist nicht korrekt!");
    case bank::sepaResult::BadBic:
        return QStringLiteral("Die Empfänger/Absender - BIC ist ungültig!");
    case bank::sepaResult::BadCreditorId:
        return QStringLiteral("Keine oder ungültige Gläubiger-Ident.Nr. !");
    default:
        return QStringLiteral("Sonstiger Fehler - Rückgabecode: %1").arg(ergebnis);
    }
}

QString zahlungAbgelehnt(int ergebnis)
{
    switch (ergebnis) {
    case bank::sepaResult::BadIban:
        return QStringLiteral("Ungültige IBAN");
    case bank::sepaResult::BadBic:
        return QStringLiteral("Ungültige BIC");
    case bank::sepaResult::NoPartyName:
    case 305:
        return QStringLiteral("Kein gültiger Name für Zahlungspflictiger/Empfänger");
    case bank::sepaResult::BadAmount:
        return QStringLiteral("Keine gültige Betragsangabe (0,00 oder leer)");
    case bank::sepaResult::NoPurpose:
        return QStringLiteral("Kein Verwendungszweck");
    case bank::sepaResult::NoMandate:
        return QStringLiteral("Keine Mandanten-ID");
    default:
        return QStringLiteral("Unbekannter Fehler oder ungültiges Datei-Handle");
    }
}

// The first missing field of a payment, or nothing.
QString fehlendesFeld(const db::Recordset& zeile)
{
    using namespace zahlungsliste;
    if (zeile.field(Empf_Vendr).isNull())
        return QStringLiteral("Kein Name für Zahlungspflichtiger/Empfänger (Kontoinhaber) vorhanden");
    if (zeile.field(BIC).isNull())
        return QStringLiteral("Keine BIC vorhanden");
    if (zeile.field(IBAN).isNull())
        return QStringLiteral("Keine IBAN vorhanden");
    if (zeile.field(Betrag).isNull())
        return QStringLiteral("Kein Betrag vorhanden");
    const QString betrag = zeile.field(Betrag).toString();
    if (format::Decimal::fromText(betrag.trimmed()) <= format::Decimal())
        return QStringLiteral("Ungültiger Betrag (%1)").arg(betrag);
    return {};
}

} // namespace

QString dateiname(bool lastschrift)
{
    return lastschrift ? QStringLiteral("SEPA-LST.XML") : QStringLiteral("SEPA-UEB.XML");
}

Ergebnis erstelleSepaDatei(db::Database& firma, const Kopfdaten& kopf)
{
    using namespace zahlungsliste;
    Ergebnis ergebnis;
    if (const std::optional<Meldung> fehlt = fehlenderKopf(kopf)) {
        ergebnis.abgebrochen = true;
        ergebnis.meldung = *fehlt;
        return ergebnis;
    }
    const QString zweck1 = kopf.text1[7].trimmed();
    const QString zweck2 = kopf.text1[8].trimmed();
    if (kopf.ordner.isEmpty())
        throw runtime::RuntimeError::standard(runtime::runtime_err::InvalidCall);
    ergebnis.pfad = QDir(kopf.ordner).filePath(dateiname(kopf.lastschrift));

    const auto liste = firma.openDynaset(QString::fromLatin1(Tabelle));
    if (liste->RecordCount() == 0) {
        ergebnis.abgebrochen = true;
        ergebnis.meldung = {QStringLiteral("Keine Datensätze mit den ausgewählten Bedingungen gefunden")};
        return ergebnis;
    }

    bank::SepaFile datei(ergebnis.pfad);
    const int init =
        datei.init({.kind = kopf.lastschrift ? bank::SepaKind::DirectDebit : bank::SepaKind::CreditTransfer,
                    .format = kopf.format,
                    .initiatingParty = kopf.text1[0].trimmed(),
                    .accountHolder = kopf.text1[1].trimmed(),
                    .iban = kopf.text1[2].trimmed(),
                    .bic = kopf.text1[3].trimmed(),
                    .collectorReference = kopf.text1[4].trimmed(),
                    .executionDate = QDate::fromString(kopf.text1[6].trimmed(), QStringLiteral("dd.MM.yyyy")),
                    .debitKind = bank::DebitKind(std::clamp(kopf.lcCode, 0, 2)),
                    .creditorId = kopf.text1[9].trimmed(),
                    .creationTime = {}});
    if (init != bank::sepaResult::Accepted) {
        ergebnis.abgebrochen = true;
        const bool bekannt = init == bank::sepaResult::NoHolderName || init == bank::sepaResult::BadIban ||
                             init == bank::sepaResult::BadBic || init == bank::sepaResult::BadCreditorId;
        ergebnis.meldung = {kopfAbgelehnt(init), M::Kritisch,
                            bekannt ? QStringLiteral("Fehler") : QStringLiteral("Fehler!")};
        return ergebnis;
    }

    int zaehler = 0;
    for (liste->MoveFirst(); !liste->AtEOF(); liste->MoveNext()) {
        const db::Recordset& zeile = *liste;
        QString meldung = fehlendesFeld(zeile);
        if (meldung.isEmpty()) {
            QString zweck = zeile.field(Verwzweck1).isNull() ? zweck1 : zeile.field(Verwzweck1).toString();
            if (!zeile.field(Verwzweck2).isNull())
                zweck += QLatin1Char(' ') + zeile.field(Verwzweck2).toString().trimmed();
            else if (!zweck2.isEmpty())
                zweck += QLatin1Char(' ') + zweck2;
            ++zaehler;
            const int aufgenommen = datei.addPayment(
                {.amount = format::Decimal::fromText(zeile.field(Betrag).toString().trimmed()),
                 .name = zeile.field(Empf_Vendr).toString(),
                 .iban = zeile.field(IBAN).toString().trimmed(),
                 .bic = zeile.field(BIC).toString().trimmed(),
                 .purpose = zweck,
                 .reference = QStringLiteral("%1").arg(zaehler, 5, 10, QLatin1Char('0')),
                 .mandateId = feldText(zeile.field(Mandatsreferenz)).trimmed(),
                 .mandateSignedOn = zeile.field(Mandatsdatum).toDate()});
            if (aufgenommen != bank::sepaResult::Accepted)
                meldung = zahlungAbgelehnt(aufgenommen);
        }
        if (!meldung.isEmpty())
            ergebnis.fehler << Fehlerzeile{feldText(zeile.field(Empf_Vendr)), feldText(zeile.field(IBAN)),
                                           feldText(zeile.field(BIC)), meldung + QStringLiteral("\r\n")};
    }
    ergebnis.summe = datei.finish();
    ergebnis.summe.paymentsRefused = ergebnis.fehler.size();
    ergebnis.meldung = endmeldung(ergebnis);
    return ergebnis;
}

Meldung endmeldung(const Ergebnis& ergebnis)
{
    const bank::SepaSummary& s = ergebnis.summe;
    const QString summe = format::Format(s.totalWritten, QStringLiteral("#,##0.00"));
    if (!s.error.isEmpty())
        return {QStringLiteral("Die SEPA-Datei konnte nicht geschrieben werden:\r\n%1\r\n"
                               "Eine ältere Datei '%2' bleibt unverändert.")
                    .arg(s.error, ergebnis.pfad),
                M::Kritisch, QStringLiteral("Fehler")};
    if (!s.fileWritten)
        return {QStringLiteral("Es wurde keine SEPA-Datei erstellt: keine der %1 Zahlungen konnte "
                               "geschrieben werden (siehe Fehlerliste).")
                    .arg(s.paymentsRefused),
                M::Warnung, QStringLiteral("SEPA-Datei")};
    const QString zahlen =
        QStringLiteral("%1 Zahlungen geschrieben, Gesamtbetrag: %2 EUR").arg(s.paymentsWritten).arg(summe);
    if (s.paymentsRefused == 0)
        return {QStringLiteral("Die SEPA-Datei wurde ordnungsgemäss erstellt.\r\nDatei: %1\r\n%2")
                    .arg(ergebnis.pfad, zahlen),
                M::Information, QStringLiteral("SEPA-Datei")};
    return {QStringLiteral("Die SEPA-Datei wurde erstellt, aber nicht vollständig.\r\nDatei: %1\r\n%2\r\n"
                           "%3 Zahlungen wurden nicht aufgenommen (siehe Fehlerliste).")
                .arg(ergebnis.pfad, zahlen)
                .arg(s.paymentsRefused),
            M::Warnung, QStringLiteral("SEPA-Datei")};
}

} // namespace zv::sepa
