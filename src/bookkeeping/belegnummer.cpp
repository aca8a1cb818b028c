/*
 * Loads the firm's voucher counter, offers it as text and, once a booking has used that number,
 * moves it on and stores it. A counter of 0 or less means numbering is off: nothing is offered,
 * moved or written.
 */
#include "bookkeeping/belegnummer.h"

namespace zv::kasse
{

Belegnummernzaehler Belegnummernzaehler::lade(const db::Database& firmenDB)
{
    Belegnummernzaehler zaehler;
    const QVariant wert = firmenDB.scalar(
        QStringLiteral("SELECT Anfangsbelegnummer FROM Belegnummer_Tabelle ORDER BY rowid LIMIT 1"));
    if (wert.isValid() && !wert.isNull())
        zaehler.wert_ = static_cast<std::int64_t>(wert.toDouble());
    return zaehler;
}

QString Belegnummernzaehler::angebot() const
{
    return wert_ > 0 ? QString::number(wert_) : QString();
}

bool Belegnummernzaehler::nachNeuerBuchung(db::Database& firmenDB, const QString& belegnummer)
{
    // Compared as text: at 123 the entry "123" moves the counter to 124, "0123" does not.
    if (wert_ <= 0 || belegnummer != QString::number(wert_))
        return false;
    ++wert_;
    if (wert_ > Hoechste)
        wert_ = 1;
    speichere(firmenDB);
    return true;
}

void Belegnummernzaehler::speichere(db::Database& firmenDB) const
{
    // A counter that is off is not written, so -1 never replaces a stored Null.
    if (wert_ <= 0)
        return;
    firmenDB.execute(QStringLiteral("UPDATE Belegnummer_Tabelle SET Anfangsbelegnummer = ? "
                                    "WHERE rowid = (SELECT min(rowid) FROM Belegnummer_Tabelle)"),
                     {static_cast<double>(wert_)});
}

QVariant anfangsbelegnummerDerEingabe(const QString& eingabe)
{
    const QString getrimmt = eingabe.trimmed();
    if (getrimmt.isEmpty())
        return {};
    return getrimmt.toDouble();
}

} // namespace zv::kasse
