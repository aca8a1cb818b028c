#include "bookkeeping/store/kassen_vorgaben.h"

#include "app/state/nummernzaehler.h"
#include "bookkeeping/store/belegnummer.h"
#include "platform/db/database/database.h"

namespace zv::kasse
{

std::array<bool, 10> ladeDuplizieren(db::Database& firmenDB)
{
    std::array<bool, 10> flags{};
    const auto zeilen = firmenDB.query(
        QStringLiteral("SELECT Duplizieren FROM Konto_DuplAusw_Tabelle ORDER BY rowid LIMIT 10"));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        flags.at(i) = zeilen.at(i).value(0).toInt() == 1;
    return flags;
}

void speichereDuplizieren(db::Database& firmenDB, const std::array<bool, 10>& flags)
{
    db::Transaction transaktion(firmenDB);
    firmenDB.execute(QStringLiteral("DELETE FROM Konto_DuplAusw_Tabelle"));
    for (const bool an : flags)
        firmenDB.execute(QStringLiteral("INSERT INTO Konto_DuplAusw_Tabelle (Duplizieren) VALUES (?)"),
                         {an ? 1 : 0});
    transaktion.commit();
}

QString ladeAnfangsbelegnummer(db::Database& firmenDB)
{
    const std::optional<std::int64_t> wert = zaehler::belegzaehler(firmenDB);
    return wert ? QString::number(*wert) : QString();
}

void speichereAnfangsbelegnummer(db::Database& firmenDB, const QString& eingabe)
{
    zaehler::setzeBelegzaehler(firmenDB, anfangsbelegnummerDerEingabe(eingabe));
}

} // namespace zv::kasse
