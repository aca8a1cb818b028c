#include "banking/transfers/buchungs_fuellung.h"

#include "app/state/value_text.h"
#include "banking/transfers/master_fuellung.h"
#include "platform/db/database/database.h"
#include "platform/db/database/money_total.h"
#include "platform/format/format_mask.h"

#include <QVariant>

namespace zv::gutschrift
{

std::optional<Ueberweisungsbuchung> liesUeberweisungsbuchung(const db::Database& jahr, std::int32_t identNr)
{
    const std::vector<db::Row> zeilen = jahr.query(
        QStringLiteral("SELECT Belegdatum, Empf_Vendr, Betrag, Verwzweck1, Verwzweck2, Kasse_Bank, "
                       "Ein_Aus FROM EinAus_Tabelle WHERE Ident_Nr = ?"),
        {identNr});
    if (zeilen.empty())
        return std::nullopt;
    const db::Row& zeile = zeilen.front();
    return Ueberweisungsbuchung{.belegdatum = Null_zu_Leer(zeile.value(0)),
                                .empfVendr = Null_zu_Leer(zeile.value(1)),
                                .betrag = db::centAmount(zeile.value(2)),
                                .verwzweck1 = Null_zu_Leer(zeile.value(3)),
                                .verwzweck2 = Null_zu_Leer(zeile.value(4)),
                                .kasseBank = zeile.value(5).isNull() ? 5 : zeile.value(5).toInt(),
                                .einAus = Null_zu_Leer(zeile.value(6)).trimmed()};
}

std::optional<QString> keineUeberweisungWeil(const Ueberweisungsbuchung& buchung)
{
    if (buchung.einAus.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Überweisung nicht möglich, die Buchung ist keine Ausgabe");
    if (buchung.betrag.signum() > 0)
        return std::nullopt;
    return QStringLiteral("Überweisung nicht möglich, Betrag muss größer als 0 sein");
}

std::optional<Empfaengerkonto> liesEmpfaengerkonto(const db::Database& firma, const QString& empfaenger)
{
    const QString name = empfaenger.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    std::optional<Empfaengerkonto> gefunden;
    for (const db::Row& zeile :
         firma.query(QStringLiteral("SELECT Empfaenger, IBAN, BIC, Bank FROM Stamm1_Tabelle"))) {
        if (Null_zu_Leer(zeile.value(0)).trimmed() != name)
            continue;
        if (gefunden)
            return std::nullopt; // a second entry of the name
        gefunden = Empfaengerkonto{.iban = Null_zu_Leer(zeile.value(1)).trimmed(),
                                   .bic = Null_zu_Leer(zeile.value(2)).trimmed(),
                                   .bank = Null_zu_Leer(zeile.value(3)).trimmed()};
    }
    return gefunden;
}

Formularfelder fuelleMasterFuerBuchung(const Formularfelder& master, const Ueberweisungsbuchung& buchung,
                                       const std::optional<Empfaengerkonto>& konto,
                                       const std::array<Bankverbindung, 5>& banken, const QString& waehrung)
{
    Formularfelder felder = fuelleMaster(master, [](int) { return QVariant(); });
    felder[Datum] = buchung.belegdatum;
    felder[Empfaenger] = buchung.empfVendr;
    felder[IBAN2] = konto ? konto->iban : QString();
    felder[BIC2] = konto ? konto->bic : QString();
    felder[Bank2] = konto ? konto->bank : QString();
    felder[Waehrung] = waehrung;
    felder[Betrag] = format::Format(buchung.betrag, QStringLiteral("#,##0.00"));
    felder[Verwzweck1] = buchung.verwzweck1;
    felder[Verwzweck2] = buchung.verwzweck2;
    if (buchung.kasseBank >= 0 && buchung.kasseBank < int(banken.size())) {
        const Bankverbindung& bank = banken[std::size_t(buchung.kasseBank)];
        if (!bank.Bankname.isEmpty()) {
            felder[Bank1] = bank.Bankname;
            felder[BIC] = bank.BIC;
            felder[IBAN1] = bank.IBAN;
        }
    }
    return felder;
}

} // namespace zv::gutschrift
