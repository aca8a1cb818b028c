#include "bookkeeping/store/buchungen_lesen.h"

#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/statement/sqlite_statement.h"

#include <QStringList>
#include <limits>

namespace zv::kasse
{

namespace
{

struct Abfrage {
    QString sql;
    QVariantList werte;
};

Abfrage abfrage(const Leseauswahl& auswahl)
{
    const Buchungsbedingung bedingung = buchungsbedingung(auswahl);
    Abfrage ergebnis{QStringLiteral("SELECT * FROM EinAus_Tabelle") + bedingung.where, bedingung.werte};
    ergebnis.sql += auswahl.nachBelegnummer
                        ? QStringLiteral(" ORDER BY Sort_Datum1, Belegnummer, Sort_Datum2, Ident_Nr")
                        : QStringLiteral(" ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr");
    return ergebnis;
}

} // namespace

Buchungsbedingung buchungsbedingung(const Leseauswahl& auswahl)
{
    QStringList bedingungen;
    Buchungsbedingung ergebnis;
    const auto bedingung = [&](const char* text, const QVariant& wert) {
        bedingungen << QLatin1String(text);
        ergebnis.werte << wert;
    };
    if (auswahl.von)
        bedingung("Sort_Datum1 >= ?", *auswahl.von);
    if (auswahl.bis)
        bedingung("Sort_Datum1 <= ?", *auswahl.bis);
    if (auswahl.kasseBank)
        bedingung("Kasse_Bank = ?", *auswahl.kasseBank);
    if (!auswahl.einAus.isEmpty())
        bedingung("Ein_Aus = ?", auswahl.einAus);
    if (auswahl.konto)
        bedingung("Afa_Konto = ?", *auswahl.konto);
    if (!bedingungen.isEmpty())
        ergebnis.where = QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    return ergebnis;
}

void leseJahr(const db::Database& jahr, const Buchungsauswahl& auswahl,
              const std::function<void(const Buchungszeile&)>& zeile)
{
    // Row by row: a year of a million bookings is never held in memory.
    Buchungsleser leser(jahr, Leseauswahl(auswahl));
    leser.lies(std::numeric_limits<int>::max(), zeile);
}

void leseZeitraum(const QString& firmenPfad, const Kassenbuchjahr* offen, const Buchungsauswahl& auswahl,
                  const std::function<void(const Buchungszeile&)>& zeile)
{
    if (!auswahl.von || !auswahl.bis)
        throw db::DbError(db::err::General, QStringLiteral("Zeitraum ohne Anfang oder Ende"));
    fuerJedesJahr(firmenPfad, offen, *auswahl.von / 10000, *auswahl.bis / 10000,
                  [&](const db::Database& jahr) { leseJahr(jahr, auswahl, zeile); });
}

void fuerJedesJahr(const QString& firmenPfad, const Kassenbuchjahr* offen, int vonJahr, int bisJahr,
                   const std::function<void(const db::Database&)>& jahr)
{
    for (int j = vonJahr; j <= bisJahr; ++j) {
        const QString pfad = kassenDateiPfad(firmenPfad, j);
        if (offen && offen->offen() && offen->pfad() == pfad) {
            jahr(offen->datenbank());
            continue;
        }
        std::optional<db::Database> datei;
        try {
            datei = db::Database::open(pfad);
        } catch (const db::DbError& fehler) {
            if (fehler.number() == db::err::FileNotFound)
                continue;
            throw;
        }
        jahr(*datei);
    }
}

// The statement of the year being read, and the year's own file when it is not the open year's.
struct Buchungsleser::Lauf {
    std::optional<db::Database> datei;
    db::detail::Statement abfrage;
    QStringList namen;
};

Buchungsleser::Buchungsleser(const db::Database& jahr, Leseauswahl auswahl)
    : auswahl_(std::move(auswahl)), einzigesJahr_(&jahr)
{
}

Buchungsleser::Buchungsleser(QString firmenPfad, const Kassenbuchjahr* offen, Leseauswahl auswahl)
    : auswahl_(std::move(auswahl)), firmenPfad_(std::move(firmenPfad)), offen_(offen)
{
    if (!auswahl_.von || !auswahl_.bis)
        throw db::DbError(db::err::General, QStringLiteral("Zeitraum ohne Anfang oder Ende"));
    jahr_ = *auswahl_.von / 10000;
    letztesJahr_ = *auswahl_.bis / 10000;
}

Buchungsleser::~Buchungsleser() = default;

// Opens the statement of the next year that has a file; false when no year is left.
bool Buchungsleser::naechstesJahr()
{
    const Abfrage a = abfrage(auswahl_);
    if (einzigesJahr_) {
        if (lauf_)
            return false;
        lauf_ = std::make_unique<Lauf>();
        lauf_->abfrage = db::detail::Statement(einzigesJahr_->handle(), a.sql);
        lauf_->abfrage.bindAll(a.werte);
        return true;
    }
    lauf_.reset();
    for (; jahr_ <= letztesJahr_; ++jahr_) {
        const QString pfad = kassenDateiPfad(firmenPfad_, jahr_);
        auto lauf = std::make_unique<Lauf>();
        const db::Database* datenbank = nullptr;
        if (offen_ && offen_->offen() && offen_->pfad() == pfad) {
            datenbank = &offen_->datenbank();
        } else {
            try {
                lauf->datei = db::Database::open(pfad);
            } catch (const db::DbError& fehler) {
                if (fehler.number() == db::err::FileNotFound)
                    continue;
                throw;
            }
            datenbank = &*lauf->datei;
        }
        lauf->abfrage = db::detail::Statement(datenbank->handle(), a.sql);
        lauf->abfrage.bindAll(a.werte);
        lauf_ = std::move(lauf);
        ++jahr_;
        return true;
    }
    return false;
}

bool Buchungsleser::lies(int anzahl, const std::function<void(const Buchungszeile&)>& zeile)
{
    if (fertig_)
        return false;
    if (!lauf_ && !naechstesJahr()) {
        fertig_ = true;
        return false;
    }
    int gelesen = 0;
    while (gelesen < anzahl) {
        if (!lauf_->abfrage.step()) {
            if (!naechstesJahr()) {
                lauf_.reset();
                fertig_ = true;
                return gelesen > 0;
            }
            continue;
        }
        Lauf& lauf = *lauf_;
        const int spalten = lauf.abfrage.columnCount();
        if (lauf.namen.isEmpty()) {
            for (int i = 0; i < spalten; ++i)
                lauf.namen << lauf.abfrage.columnName(i);
        }
        Buchungszeile row;
        row.names = lauf.namen;
        row.values.reserve(spalten);
        for (int i = 0; i < spalten; ++i)
            row.values << db::detail::columnValue(lauf.abfrage.get(), i, std::nullopt);
        zeile(row);
        ++gelesen;
    }
    return true;
}

} // namespace zv::kasse
