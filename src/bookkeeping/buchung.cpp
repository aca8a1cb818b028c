/*
 * Checks the booking form, turns it into a Buchung and stores that as a new or changed row of
 * EinAus_Tabelle. pruefeBuchung returns either a refusal with the field concerned or a finished
 * booking that lacks only its Ident_Nr, which the two write functions set. Both take their column
 * list from feldnamen() and their values from werte(), so these two must agree in number and
 * order.
 */
#include "bookkeeping/buchung.h"

#include "bookkeeping/buchungs_regeln.h"
#include "bookkeeping/kassen_datei.h"
#include "platform/db/sql_name.h"
#include "platform/format/date_text.h"

#include <QStringList>

namespace zv::kasse
{

namespace
{

// An empty text is stored as Null, so a field left blank has one form in the table.
QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

template <typename T> QVariant wertOderNull(const std::optional<T>& wert)
{
    return wert ? QVariant(*wert) : QVariant();
}

// The field names of EinAus_Tabelle in their order.
const QStringList& feldnamen()
{
    // Built once, on the first call, from the first table of kassenTabellen(), which has to be
    // EinAus_Tabelle.
    static const QStringList namen = [] {
        QStringList liste;
        const std::vector<db::TableDef> tabellen = kassenTabellen();
        for (const db::FieldDef& feld : tabellen.front().fields)
            liste << db::quotedName(feld.name);
        return liste;
    }();
    return namen;
}

constexpr int DuplicateKey = 3022;

} // namespace

QVariantList Buchung::werte() const
{
    // Values are bound by position: a field added or moved here without the same change in the
    // table definition would end up in the wrong column.
    return {textOderNull(Belegdatum),
            textOderNull(Belegnummer),
            wertOderNull(Afa_Konto),
            textOderNull(Buchungstext),
            Steuersatz ? QVariant(double(*Steuersatz)) : QVariant(),
            Betrag.toDouble(),
            Mwst ? QVariant(Mwst->toDouble()) : QVariant(),
            wertOderNull(Kategorie),
            Kasse_Bank,
            textOderNull(Empf_Vendr),
            textOderNull(Verwzweck1),
            textOderNull(Verwzweck2),
            textOderNull(Ein_Aus),
            Sort_Datum1,
            Sort_Datum2,
            Ident_Nr};
}

// The checks run in a fixed order and the first failure ends them, so one message appears at a
// time. With both date and amount missing, the date is the field named.
Buchungspruefung pruefeBuchung(const Buchungsformular& formular, int kassenjahr,
                               const std::array<Steuersatz_Eintrag, 10>& saetze, const QDate& heute)
{
    using namespace maskenfeld;
    const auto halt = [&](const char* meldung, int feld) {
        return Buchungspruefung{record::Refusal{QString::fromUtf8(meldung), feld}, formular.belegdatum,
                                std::nullopt};
    };
    if (formular.belegdatum.isEmpty() || formular.betrag.isEmpty())
        return halt("Zuerst Datum und Betrag eingeben", formular.belegdatum.isEmpty() ? Datum : Betrag);
    if (!formular.kontonummer)
        return halt("Zuerst ein Afa-Konto/Sachkonto auswählen", Konto);
    if (formular.artWaehlbar && formular.einAus.isEmpty())
        return halt("Buchung zuerst als Einnahme oder Ausgabe markieren", EinAus);
    if (!formular.kasseBank || *formular.kasseBank < 0 || *formular.kasseBank > 6)
        return halt("Zuerst eine Kasse/Bank auswählen", Ort);
    // The text returned by the date check goes back to the caller in either case, refused or
    // accepted.
    const Belegdatum datum = pruefeBelegdatum(formular.belegdatum, kassenjahr);
    if (datum.ablehnung)
        return {datum.ablehnung, datum.text, std::nullopt};

    Buchung buchung;
    buchung.Belegdatum = datum.text;
    buchung.Belegnummer = formular.belegnummer;
    buchung.Afa_Konto = formular.kontonummer;
    buchung.Buchungstext = formular.buchungstext;
    buchung.Steuersatz = formular.steuerzeile;
    buchung.Betrag = format::Decimal::fromText(formular.betrag).rounded(2);
    // The tax share is worked out from the amount as entered, not from the rounded Betrag.
    buchung.Mwst = steueranteil(formular.betrag, formular.steuerzeile, saetze);
    buchung.Kategorie = formular.kategorie;
    buchung.Kasse_Bank = *formular.kasseBank;
    buchung.Empf_Vendr = formular.empfVendr;
    buchung.Verwzweck1 = formular.verwzweck1;
    buchung.Verwzweck2 = formular.verwzweck2;
    // Anything but "E" becomes "A". An empty direction gets this far only when the form offers no
    // choice of it.
    buchung.Ein_Aus = formular.einAus == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("A");
    // Sort_Datum1 orders by voucher date, Sort_Datum2 by the day of entry, so bookings of the same
    // voucher date line up by when they were entered.
    buchung.Sort_Datum1 = format::ToSortNumber(*datum.datum);
    buchung.Sort_Datum2 = format::ToSortNumber(heute);
    return {std::nullopt, datum.text, buchung};
}

std::int32_t schreibeNeueBuchung(db::Database& jahr, Buchung buchung)
{
    QStringList platzhalter;
    for (qsizetype i = 0; i < feldnamen().size(); ++i)
        platzhalter << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO EinAus_Tabelle (%1) VALUES (%2)")
            .arg(feldnamen().join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", ")));
    // In an empty table max() is Null, which reads as 0, so the first booking gets number 1.
    buchung.Ident_Nr = jahr.scalar(QStringLiteral("SELECT max(Ident_Nr) FROM EinAus_Tabelle")).toInt() + 1;
    // A number already taken is answered with the next one: with 41 as the highest, 42 is tried,
    // then 43 if 42 has been used meanwhile. Any other error goes to the caller.
    for (;;) {
        try {
            jahr.execute(sql, buchung.werte());
            return buchung.Ident_Nr;
        } catch (const db::DbError& fehler) {
            if (fehler.number() != DuplicateKey)
                throw;
            ++buchung.Ident_Nr;
        }
    }
}

void schreibeGeaenderteBuchung(db::Database& jahr, std::int32_t identNr, Buchung buchung)
{
    // The SET list includes Ident_Nr, so it must carry the row's own number or the update would
    // renumber the booking.
    buchung.Ident_Nr = identNr;
    QStringList zuweisungen;
    for (const QString& name : feldnamen())
        zuweisungen << name + QStringLiteral(" = ?");
    QVariantList werte = buchung.werte();
    // One value more than there are columns: the last one fills the placeholder in the WHERE
    // clause.
    werte << identNr;
    const int geaendert = jahr.execute(QStringLiteral("UPDATE EinAus_Tabelle SET %1 WHERE Ident_Nr = ?")
                                           .arg(zuweisungen.join(QStringLiteral(", "))),
                                       werte);
    // No row changed means the booking no longer exists; the caller gets an error instead of a
    // silent loss.
    if (geaendert == 0)
        throw db::jetError(db::err::NoCurrentRecord);
}

} // namespace zv::kasse
