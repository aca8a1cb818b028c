#include "masterdata/kunden_daten.h"

#include "platform/db/recordset.h"
#include "platform/runtime/runtime_error.h"

namespace zv::kunden
{

QStringList leseListe(db::Database& db, const QString& tabelle, const QString& index)
{
    auto rs = db.openTable(tabelle);
    rs->setIndex(index);
    QStringList werte;
    if (rs->RecordCount() == 0) {
        return werte;
    }
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
        werte << rs->field(0).toString();
    }
    return werte;
}

std::array<Bankverbindung, 5> leseFirmenbanken(db::Database& db)
{
    std::array<Bankverbindung, 5> banken;
    const auto zeilen = db.query(QStringLiteral("SELECT * FROM Bankname_Tabelle LIMIT 1"));
    if (zeilen.empty()) {
        return banken;
    }
    const db::Row& zeile = zeilen.front();
    for (int k = 0; k < 5; ++k) {
        const QVariant name = zeile.value(3 * k);
        if (name.isNull() || !name.isValid()) {
            continue;
        }
        banken[std::size_t(k)].Bankname = name.toString();
        banken[std::size_t(k)].BIC = zeile.value(3 * k + 1).toString();
        banken[std::size_t(k)].IBAN = zeile.value(3 * k + 2).toString();
    }
    return banken;
}

QStringList leseFreifelder(db::Database& db, const QString& tabelle)
{
    QStringList texte;
    auto rs = db.openTable(tabelle);
    if (rs->RecordCount() == 0) {
        return texte;
    }
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
        if (texte.size() == 9) {
            throw runtime::RuntimeError::standard(runtime::runtime_err::SubscriptOutOfRange);
        }
        texte << rs->field(0).toString();
    }
    return texte;
}

std::array<QString, 37> leseAusblendungen(db::Database& db, const std::array<QString, 37>& bisher)
{
    std::array<QString, 37> marken = bisher;
    auto rs = db.openTable(QStringLiteral("KundenAusbl_Tabelle"));
    if (rs->RecordCount() == 0) {
        return marken;
    }
    rs->MoveFirst();
    for (std::size_t i = 0; i < marken.size() && !rs->AtEOF(); ++i, rs->MoveNext()) {
        marken[i] = QString::number(rs->field(0).toInt());
    }
    return marken;
}

bool istAusgeblendet(const QString& marke)
{
    return marke.trimmed().toInt() != 0;
}

std::optional<qint64> naechsteKundennummer(db::Database& db)
{
    const QVariant wert = db.scalar(QStringLiteral("SELECT AktKundenNummer FROM Version_Tabelle LIMIT 1"));
    if (!wert.isValid() || wert.isNull()) {
        return std::nullopt;
    }
    return wert.toLongLong();
}

void erhoeheKundenzaehler(db::Database& db)
{
    db.execute(QStringLiteral("UPDATE Version_Tabelle SET AktKundenNummer = AktKundenNummer + 1 "
                              "WHERE AktKundenNummer IS NOT NULL"));
}

void uebertrageKundennummer(db::Database& db, const QString& alt, const QString& neu)
{
    db.execute(QStringLiteral("UPDATE Rechnung_Tabelle SET Kundennummer = ? WHERE Kundennummer = ?"),
               {neu, alt});
    db.execute(
        QStringLiteral("UPDATE Kontakte_Tabelle SET Datensatz_IdentNr = ? WHERE Datensatz_IdentNr = ?"),
        {neu, alt});
}

void loescheKontakte(db::Database& db, const QString& kundennummer)
{
    db.execute(QStringLiteral("DELETE FROM Kontakte_Tabelle WHERE Datensatz_IdentNr = ?"), {kundennummer});
}

} // namespace zv::kunden
