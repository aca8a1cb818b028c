#include "reports/lists/listen.h"

namespace zv::listen
{

namespace
{

struct Listenart {
    QString tabelle;
    QString nummer;
    QString titel;
    QString format;
    QString kopf;
    bool telefon;
    bool lieferanten;
};

Listenart listenart(Adressliste art)
{
    switch (art) {
    case Adressliste::KundenAdressen:
        return {QStringLiteral("Kunden_Tabelle"),
                QStringLiteral("Kundennummer"),
                QStringLiteral("Kunden-Adressenliste"),
                QStringLiteral("+1300|+3500|+2700|+1000|+2500;"),
                QStringLiteral("Kunden-Nr.|Name/Firma,Vorname|Strasse|L.-Plz.|Ort;"),
                false,
                false};
    case Adressliste::KundenTelefon:
        return {QStringLiteral("Kunden_Tabelle"),
                QStringLiteral("Kundennummer"),
                QStringLiteral("Kunden-Telefonliste"),
                QStringLiteral("+1200|+3200|+3200|+1600|+1600;"),
                QStringLiteral("Kunden-Nr.|Name/Firma,Vorname|Strasse,Ort|Telefon|Telefax;"),
                true,
                false};
    case Adressliste::LieferantenAdressen:
        return {QStringLiteral("Lieferanten_Tabelle"),
                QStringLiteral("Lieferantennummer"),
                QStringLiteral("Lieferanten-Adressenliste"),
                QStringLiteral("+1300|+3800|+2700|+1000|+2300;"),
                QStringLiteral("Lieferanten-Nr.|Name/Firma,Vorname|Strasse|L.-Plz.|Ort;"),
                false,
                true};
    case Adressliste::LieferantenTelefon:
        break;
    }
    return {QStringLiteral("Lieferanten_Tabelle"),
            QStringLiteral("Lieferantennummer"),
            QStringLiteral("Lieferanten-Telefonliste"),
            QStringLiteral("+1500|+3200|+3200|+1600|+1600;"),
            QStringLiteral("Lieferanten-Nr.|Name/Firma,Vorname|Strasse,Ort|Telefon|Telefax;"),
            true,
            true};
}

// Joins the parts that hold a value, each followed by its separator.
QString verbunden(const db::Row& r, int erstes, const QString& trenner, int zweites)
{
    QString t;
    if (da(r, erstes))
        t += text(r, erstes) + trenner;
    if (da(r, zweites))
        t += text(r, zweites);
    return zelle(t);
}

} // namespace

ListenBericht adressliste(const db::Database& db, Adressliste art)
{
    const Listenart a = listenart(art);
    ListenBericht b;
    b.titel = a.titel;
    b.spaltenformat = a.format;
    b.kopfzeile = a.kopf;
    b.kopfart = a.lieferanten ? Kopfart::JedeZeile : Kopfart::Einmal;
    const QString felder = a.telefon ? QStringLiteral("Strasse, Ort, Telefon, Telefax")
                                     : QStringLiteral("Strasse, Land, Plz, Ort");
    const std::vector<db::Row> zeilen = db.query(
        QStringLiteral("SELECT ") + a.nummer + QStringLiteral(", Name_Firma, Vorname, ") + felder +
        QStringLiteral(" FROM ") + a.tabelle + QStringLiteral(" ORDER BY Name_Firma, Vorname, Ort, Strasse"));
    if (zeilen.empty()) {
        b.keineDaten = true;
        b.leerfall = a.lieferanten ? Leerfall::Titel : Leerfall::TitelUndKopf;
        return b;
    }
    for (const db::Row& r : zeilen) {
        const QString name = verbunden(r, 1, QStringLiteral(" "), 2);
        if (a.telefon) {
            b.zeilen << zeile(
                {feld(r, 0), name, verbunden(r, 3, QStringLiteral(", "), 4), feld(r, 5), feld(r, 6)});
        } else {
            b.zeilen << zeile(
                {feld(r, 0), name, feld(r, 3), verbunden(r, 4, QStringLiteral("- "), 5), feld(r, 6)});
        }
    }
    return b;
}

} // namespace zv::listen
