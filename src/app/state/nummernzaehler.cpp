#include "app/state/nummernzaehler.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"
#include "platform/format/decimal.h"
#include "platform/runtime/runtime_error.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <limits>

namespace zv::zaehler
{

namespace
{

constexpr int InvalidUseOfNull = 94;

const QString& ersteZeile()
{
    static const QString bedingung = QStringLiteral("rowid = (SELECT min(rowid) FROM Version_Tabelle)");
    return bedingung;
}

// The field of Rechnung_Tabelle that carries the numbers a counter gives at a document's first output.
QString belegfeld(Zaehler zaehler)
{
    return zaehler == Zaehler::Auftragsbestaetigung ? QStringLiteral("VendrakbestNummer")
                                                    : QStringLiteral("Lieferscheinnummer");
}

std::int32_t plusEins(std::int64_t n)
{
    if (n + 1 > std::numeric_limits<std::int32_t>::max())
        throw runtime::RuntimeError::standard(runtime::runtime_err::Overflow);
    return std::int32_t(n + 1);
}

// The counter read inside `transaktion`'s write; error 3021 without a row. A write comes first, so
// a transaction of its own holds the write lock before the counter is read.
QVariant liesZumSchreiben(db::Database& firma, const QString& feld)
{
    if (firma.execute(
            QStringLiteral("UPDATE Version_Tabelle SET %1 = %1 WHERE %2").arg(feld, ersteZeile())) == 0)
        throw db::jetError(db::err::NoCurrentRecord);
    return firma.scalar(QStringLiteral("SELECT %1 FROM Version_Tabelle WHERE %2").arg(feld, ersteZeile()));
}

void schreibe(db::Database& firma, const QString& feld, const QVariant& wert)
{
    firma.execute(QStringLiteral("UPDATE Version_Tabelle SET %1 = ? WHERE %2").arg(feld, ersteZeile()),
                  {wert});
}

} // namespace

QString feldname(Zaehler zaehler)
{
    switch (zaehler) {
    case Zaehler::Angebot:
        return QStringLiteral("AktAngebotNummer");
    case Zaehler::Auftragsbestaetigung:
        return QStringLiteral("AktVendrakbestNummer");
    case Zaehler::Lieferschein:
        return QStringLiteral("AktLieferNummer");
    case Zaehler::Rechnung:
        return QStringLiteral("AktRechnNummer");
    case Zaehler::Kunde:
        return QStringLiteral("AktKundenNummer");
    case Zaehler::Lieferant:
        return QStringLiteral("AktLftNummer");
    case Zaehler::LftBestellung:
        return QStringLiteral("AktLftBestellnummer");
    }
    return {};
}

std::optional<std::int64_t> stand(const db::Database& firma, Zaehler zaehler)
{
    const QVariant wert = firma.scalar(
        QStringLiteral("SELECT %1 FROM Version_Tabelle ORDER BY rowid LIMIT 1").arg(feldname(zaehler)));
    if (!wert.isValid() || wert.isNull())
        return std::nullopt;
    return wert.toLongLong();
}

void erhoehe(db::Database& firma, Zaehler zaehler)
{
    db::Transaction transaktion(firma);
    firma.execute(QStringLiteral("UPDATE Version_Tabelle SET %1 = %1 + 1 WHERE %1 IS NOT NULL AND %2")
                      .arg(feldname(zaehler), ersteZeile()));
    transaktion.commit();
}

std::optional<int> nachSpeichern(QStringView gespeichert, int bisher)
{
    const std::optional<format::Decimal> wert = format::Decimal::parse(gespeichert);
    if (!wert || *wert > format::Decimal(99'999'998))
        return std::nullopt;
    const auto ganz = static_cast<int>(wert->rounded(0).raw() / format::Decimal::Scale);
    return std::max(bisher, ganz + 1);
}

void rueckeVor(db::Database& firma, Zaehler zaehler, const QString& nummer)
{
    const QString feld = feldname(zaehler);
    db::Transaction transaktion(firma);
    const std::optional<int> neu = nachSpeichern(nummer, liesZumSchreiben(firma, feld).toInt());
    if (neu)
        schreibe(firma, feld, *neu);
    transaktion.commit();
}

std::int32_t vergibFreieNummer(db::Database& firma, Zaehler zaehler)
{
    const QString feld = feldname(zaehler);
    db::Transaction transaktion(firma);
    const QVariant wert = liesZumSchreiben(firma, feld);
    if (!wert.isValid() || wert.isNull())
        throw runtime::RuntimeError(InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    std::int32_t n = wert.toInt();
    const QString vergeben =
        QStringLiteral("SELECT 1 FROM Rechnung_Tabelle WHERE %1 = ? LIMIT 1").arg(belegfeld(zaehler));
    while (firma.scalar(vergeben, {QString::number(n)}).isValid())
        n = plusEins(n);
    schreibe(firma, feld, plusEins(n));
    transaktion.commit();
    return n;
}

void setzeNummernkreise(db::Database& firma, const std::array<std::int64_t, 7>& werte)
{
    QVariantList gebunden;
    QStringList zuweisungen;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        gebunden << qint64(werte[i]);
        zuweisungen << feldname(Nummernkreise[i]) + QStringLiteral(" = ?");
    }
    db::Transaction transaktion(firma);
    if (firma.execute(QStringLiteral("UPDATE Version_Tabelle SET %1 WHERE %2")
                          .arg(zuweisungen.join(", "), ersteZeile()),
                      gebunden) == 0)
        throw db::jetError(db::err::NoCurrentRecord);
    transaktion.commit();
}

std::optional<std::int64_t> belegzaehler(const db::Database& db, const QString& schema)
{
    const QVariant wert = db.scalar(
        QStringLiteral("SELECT Anfangsbelegnummer FROM %1.Belegnummer_Tabelle ORDER BY rowid LIMIT 1")
            .arg(db::quotedName(schema)));
    if (!wert.isValid() || wert.isNull())
        return std::nullopt;
    return static_cast<std::int64_t>(wert.toDouble());
}

std::optional<std::int64_t> vergibBelegnummer(db::Database& db, const QString& schema)
{
    db::Transaction transaktion(db);
    const std::optional<std::int64_t> stand = belegzaehler(db, schema);
    if (!stand || *stand <= 0)
        return std::nullopt;
    const std::int64_t naechste = *stand >= HoechsteBelegnummer ? 1 : *stand + 1;
    db.execute(
        QStringLiteral("UPDATE %1.Belegnummer_Tabelle SET Anfangsbelegnummer = ? WHERE rowid = (SELECT "
                       "min(rowid) FROM %1.Belegnummer_Tabelle)")
            .arg(db::quotedName(schema)),
        {static_cast<double>(naechste)});
    transaktion.commit();
    return stand;
}

void setzeBelegzaehler(db::Database& firma, const QVariant& wert)
{
    db::Transaction transaktion(firma);
    firma.execute(QStringLiteral("DELETE FROM Belegnummer_Tabelle"));
    firma.execute(QStringLiteral("INSERT INTO Belegnummer_Tabelle (Anfangsbelegnummer) VALUES (?)"), {wert});
    transaktion.commit();
}

} // namespace zv::zaehler
