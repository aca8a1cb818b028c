#include "reports/charts/kategorie_statistik.h"

#include "bookkeeping/store/buchungen_lesen.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/db/database/money_total.h"
#include "platform/format/conversion_error.h"

#include <QDate>

namespace zv::charts
{

namespace
{

constexpr int kKategorien = 10;
constexpr int kAlleOrte = 7;
constexpr int kTypeMismatch = 13;

// The voucher date as the bookings store it (yyyymmdd).
int datumszahl(const QString& text)
{
    const QDate tag = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!tag.isValid())
        throw format::ConversionError(kTypeMismatch);
    return tag.year() * 10000 + tag.month() * 100 + tag.day();
}

// The names of the account's ten categories: the stored name, "Kategorie1" ... where none is
// stored; all empty when the account does not exist.
std::array<QString, kKategorien> kategorienamen(const db::Database& firma, std::int32_t kontonummer)
{
    std::array<QString, kKategorien> namen{};
    const std::vector<db::Row> konto = firma.query(
        QStringLiteral(
            "SELECT Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, Kategorie6, Kategorie7, "
            "Kategorie8, Kategorie9, Kategorie10 FROM Konten_Tabelle WHERE Kontonummer = ?"),
        {kontonummer});
    if (konto.empty())
        return namen;
    for (int k = 0; k < kKategorien; ++k) {
        const QVariant name = konto.front().value(k);
        namen[std::size_t(k)] =
            name.isNull() ? QStringLiteral("Kategorie") + QString::number(k + 1) : name.toString();
    }
    return namen;
}

} // namespace

QString ortBezeichnung(int kasseBank, const std::array<QString, 5>& banknamen)
{
    if (kasseBank >= 0 && kasseBank < 5)
        return banknamen.at(std::size_t(kasseBank));
    if (kasseBank == 5)
        return QStringLiteral("Kasse");
    if (kasseBank == 6)
        return QStringLiteral("sonstiges Konto");
    return QStringLiteral("alle Kassen/Konten");
}

std::optional<Diagrammdaten> kategorieStatistik(const db::Database& firma, const kasse::Kassenbuchjahr& offen,
                                                const Kategorieauswahl& auswahl)
{
    const std::array<QString, kKategorien> namen = kategorienamen(firma, auswahl.kontonummer);
    const int von = datumszahl(auswahl.datumVon);
    const int bis = datumszahl(auswahl.datumBis);
    // The account's bookings of the period (and place), found through the account's index.
    QString sql = QStringLiteral("SELECT Kategorie, Betrag FROM EinAus_Tabelle WHERE Afa_Konto = ? AND "
                                 "Sort_Datum1 >= ? AND Sort_Datum1 <= ?");
    QVariantList werte{auswahl.kontonummer, von, bis};
    if (auswahl.kasseBank != kAlleOrte) {
        sql += QStringLiteral(" AND Kasse_Bank = ?");
        werte << auswahl.kasseBank;
    }

    std::array<format::Decimal, kKategorien> summe{};
    format::Decimal ohneKategorie;
    bool gefunden = false;
    const auto addiere = [&](const db::Database& jahr) {
        for (const db::Row& zeile : jahr.query(sql, werte)) {
            gefunden = true;
            const QVariant kategorie = zeile.value(0);
            const format::Decimal betrag = db::centAmount(zeile.value(1));
            const int k = kategorie.isNull() ? -1 : kategorie.toInt();
            if (k >= 0 && k < kKategorien)
                summe[std::size_t(k)] += betrag;
            else
                ohneKategorie += betrag;
        }
    };
    if (offen.offen() && von / 10000 == offen.jahr() && bis / 10000 == offen.jahr()) {
        addiere(offen.datenbank());
        if (!gefunden)
            return std::nullopt;
    } else {
        kasse::fuerJedesJahr(offen.firmenPfad(), &offen, von / 10000, bis / 10000, addiere);
    }

    Diagrammdaten daten;
    daten.spaltenzahl = kKategorien + 1;
    daten.titel = QStringLiteral("Konto ") + auswahl.kontotitel + QStringLiteral("   ") + auswahl.datumVon +
                  QStringLiteral(" - ") + auswahl.datumBis + QStringLiteral("\n\r") +
                  ortBezeichnung(auswahl.kasseBank, auswahl.banknamen);
    for (int k = 0; k < kKategorien; ++k)
        daten.saeulen.push_back(
            summenSaeule(namen[std::size_t(k)], QStringLiteral(" ("), summe[std::size_t(k)]));
    daten.saeulen.push_back(
        summenSaeule(QStringLiteral("Ohne Kategorie"), QStringLiteral(" ("), ohneKategorie));
    return daten;
}

} // namespace zv::charts
