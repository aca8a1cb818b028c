#pragma once

#include "bookkeeping/store/belegnummer.h"
#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"

#include <QString>

namespace zv::kasse
{

// One program booking on the firm: its own connections to the firm file (for the offer, as the
// cash-book window reads it when a new booking begins) and to the year file (with the firm file
// attached, as the window attaches it before a new booking), and the save of a new booking as the
// window's save does it: one transaction that gives the voucher number, moves the counter and
// writes the booking.
struct Programm {
    explicit Programm(const QString& firmenPfad) : firma(db::Database::open(firmenPfad)), jahr(firmenPfad) {}

    QString biete() { return angeboten = Belegnummernzaehler::lade(firma).angebot(); }

    QString bucheNeu(const QString& eingetragen)
    {
        jahr.verbindeFirma();
        Buchung buchung;
        buchung.Belegdatum = QStringLiteral("01.03.%1").arg(jahr.jahr());
        buchung.Afa_Konto = 4400;
        buchung.Betrag = format::Decimal::fromText(QStringLiteral("10"));
        buchung.Kasse_Bank = 5;
        buchung.Ein_Aus = QStringLiteral("A");
        buchung.Sort_Datum1 = jahr.jahr() * 10000 + 301;
        db::Transaction transaktion(jahr.datenbank());
        buchung.Belegnummer = vergibBelegnummer(jahr.datenbank(), eingetragen, angeboten);
        schreibeNeueBuchung(jahr.datenbank(), buchung);
        transaktion.commit();
        return buchung.Belegnummer;
    }
    QString bucheAngebot() { return bucheNeu(biete()); }

    db::Database firma;
    Kassenbuchjahr jahr;
    QString angeboten;
};

} // namespace zv::kasse
