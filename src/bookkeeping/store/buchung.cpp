#include "bookkeeping/store/buchung.h"

#include "bookkeeping/store/buchungsablage.h"
#include "platform/db/core/sql_name.h"
#include "platform/format/date_text.h"

#include <QStringList>

namespace zv::kasse
{

namespace
{

QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

template <typename T> QVariant wertOderNull(const std::optional<T>& wert)
{
    return wert ? QVariant(*wert) : QVariant();
}

} // namespace

QList<std::pair<QString, QVariant>> Buchung::felder() const
{
    return {{QStringLiteral("Belegdatum"), textOderNull(Belegdatum)},
            {QStringLiteral("Belegnummer"), textOderNull(Belegnummer)},
            {QStringLiteral("Afa_Konto"), wertOderNull(Afa_Konto)},
            {QStringLiteral("Buchungstext"), textOderNull(Buchungstext)},
            {QStringLiteral("Steuersatz"), Steuersatz ? QVariant(double(*Steuersatz)) : QVariant()},
            {QStringLiteral("Betrag"), Betrag.toDouble()},
            {QStringLiteral("Mwst"), Mwst ? QVariant(Mwst->toDouble()) : QVariant()},
            {QStringLiteral("Kategorie"), wertOderNull(Kategorie)},
            {QStringLiteral("Kasse_Bank"), Kasse_Bank},
            {QStringLiteral("Empf_Vendr"), textOderNull(Empf_Vendr)},
            {QStringLiteral("Verwzweck1"), textOderNull(Verwzweck1)},
            {QStringLiteral("Verwzweck2"), textOderNull(Verwzweck2)},
            {QStringLiteral("Ein_Aus"), textOderNull(Ein_Aus)},
            {QStringLiteral("Sort_Datum1"), Sort_Datum1},
            {QStringLiteral("Sort_Datum2"), Sort_Datum2},
            {QStringLiteral("Ident_Nr"), Ident_Nr}};
}

const QStringList& buchungsfelder()
{
    static const QStringList namen = [] {
        QStringList liste;
        for (const auto& feld : Buchung().felder())
            liste << feld.first;
        return liste;
    }();
    return namen;
}

QString buchungsfelderSql()
{
    QStringList namen;
    for (const QString& name : buchungsfelder())
        namen << db::quotedName(name);
    return namen.join(QStringLiteral(", "));
}

Buchungspruefung pruefeBuchung(const Buchungsformular& formular, int kassenjahr,
                               const std::array<Steuersatz_Eintrag, 10>& saetze, const QDate& heute)
{
    using namespace maskenfeld;
    const Datumseingabe& datum = formular.belegdatum;
    const auto halt = [&](const QString& meldung, int feld) {
        return Buchungspruefung{record::Refusal{meldung, feld}, datum.getippt, std::nullopt};
    };
    if (datum.leer() || formular.betrag.leer)
        return halt(QStringLiteral("Zuerst Datum und Betrag eingeben"), datum.leer() ? Datum : Betrag);
    if (!formular.kontonummer)
        return halt(QStringLiteral("Zuerst ein Afa-Konto/Sachkonto auswählen"), Konto);
    if (formular.artWaehlbar && formular.einAus.isEmpty())
        return halt(QStringLiteral("Buchung zuerst als Einnahme oder Ausgabe markieren"), EinAus);
    if (!formular.kasseBank || *formular.kasseBank < 0 || *formular.kasseBank > 6)
        return halt(QStringLiteral("Zuerst eine Kasse/Bank auswählen"), Ort);
    if (std::optional<record::Refusal> ablehnung = pruefeBelegdatum(datum, kassenjahr))
        return {std::move(ablehnung), datum.text, std::nullopt};
    if (!formular.betrag.wert && !formular.betrag.grund.isEmpty())
        return halt(formular.betrag.grund, Betrag);

    Buchung buchung;
    buchung.Belegdatum = datum.text;
    buchung.Belegnummer = formular.belegnummer;
    buchung.Afa_Konto = formular.kontonummer;
    buchung.Buchungstext = formular.buchungstext;
    buchung.Steuersatz = formular.steuerzeile;
    buchung.Betrag = formular.betrag.betrag().rounded(2);
    buchung.Mwst = steueranteil(formular.betrag, formular.steuerzeile, saetze);
    buchung.Kategorie = formular.kategorie;
    buchung.Kasse_Bank = *formular.kasseBank;
    buchung.Empf_Vendr = formular.empfVendr;
    buchung.Verwzweck1 = formular.verwzweck1;
    buchung.Verwzweck2 = formular.verwzweck2;
    buchung.Ein_Aus = formular.einAus == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("A");
    buchung.Sort_Datum1 = format::ToSortNumber(*datum.datum);
    buchung.Sort_Datum2 = format::ToSortNumber(heute);
    return {std::nullopt, datum.text, buchung};
}

std::int32_t schreibeNeueBuchung(db::Database& jahr, Buchung buchung)
{
    return Buchungsablage(jahr).fuegeEin(std::move(buchung));
}

void schreibeGeaenderteBuchung(db::Database& jahr, std::int32_t identNr, Buchung buchung)
{
    Buchungsablage(jahr).aendere(identNr, std::move(buchung));
}

} // namespace zv::kasse
