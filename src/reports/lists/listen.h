#pragma once

#include "reports/lists/listen_bericht.h"

namespace zv::listen
{

// A period of the date dialog: first and last day as "dd.mm.yyyy" (Datum_Von, Datum_Bis).
struct Zeitraum {
    QString von;
    QString bis;
};

// A range of months of one year (Monat_Von, Monat_Bis, Auswahl_Jahr) and the month names.
struct Monate {
    int von = 1;
    int bis = 12;
    int jahr = 2000;
    QStringList monatsnamen;
};

// The lists of the "Listen" menu, each read in one query with its values bound. Orders/invoices
// are the documents of kind 2, quotes those of kind 1; a period compares the document date number.

// "Alle Vendräke nach Datum sortiert vom …": the orders/invoices of the period, paid or open, with
// "Gesamt-Betrag:" and "davon offen:".
ListenBericht vendraekeVonBis(const db::Database& db, const Zeitraum& zeitraum);
// "Alle Angebote nach Datum sortiert vom …": the quotes of the period with their total.
ListenBericht angeboteVonBis(const db::Database& db, const Zeitraum& zeitraum);
// "Alle Vendräke vom …": the orders/invoices of the period with net, VAT and gross and their totals.
ListenBericht vendraekeMitMwst(const db::Database& db, const Zeitraum& zeitraum);
// The orders/invoices of the period with the VAT of their positions split by the rates of VAT
// rows 2 and 3 and the rest.
ListenBericht vendraekeMitMwstDetail(const db::Database& db, const Zeitraum& zeitraum);

enum class Adressliste { KundenAdressen, KundenTelefon, LieferantenAdressen, LieferantenTelefon };
// The customers or suppliers by name with their address or their phone numbers.
ListenBericht adressliste(const db::Database& db, Adressliste art);

// "Artikel-Bestandliste": every article with its stock and minimum stock.
ListenBericht artikelBestand(const db::Database& db, const Formate& formate);
// "Artikel-Lieferantenliste": every article by name with its first (1) or second (2) supplier.
ListenBericht artikelLieferanten(const db::Database& db, int lieferant);

// "Artikelbewegungen …": the quantity of every article sold in the months, largest first.
ListenBericht artikelbewegung(const db::Database& db, const Monate& monate, const Formate& formate);
// "Artikelgruppen-Umsatzliste …": net, gross and quantity of every article group, largest net first.
ListenBericht artikelgruppenUmsatz(const db::Database& db, const Monate& monate, const Formate& formate);
// "Artikel-Umsatzliste …": net, gross and quantity of every article, largest net first.
ListenBericht artikelUmsatz(const db::Database& db, const Monate& monate, const Formate& formate);

// "Umsätze der Kunden vom …": the gross turnover of every customer whose sum is not 0, by number.
ListenBericht kundenumsaetze(const db::Database& db, const Zeitraum& zeitraum);
// "Vendräke eines bestimmten Kunden vom …": the positions of the customer's orders/invoices.
ListenBericht vendraekeDesKunden(const db::Database& db, const QString& kundennummer,
                                 const Zeitraum& zeitraum, const Formate& formate);
// "Kunden des Artikels …": every position of the article (its number exactly, letter case
// included) in the orders/invoices of the period, with the quantity and amount totals.
ListenBericht kundenDesArtikels(const db::Database& db, const QString& artikel, const Zeitraum& zeitraum,
                                const Formate& formate);
// Its query as it runs (article number twice, first and last day as numbers yyyymmdd).
QString kundenDesArtikelsAbfrage();

// The positions of the unpaid orders/invoices by designation, and by customer.
ListenBericht offeneNachArtikel(const db::Database& db);
ListenBericht offeneNachKunden(const db::Database& db);
// The queries of the two open-orders lists as they run (by article, by customer).
QString offeneNachArtikelAbfrage();
QString offeneNachKundenAbfrage();

} // namespace zv::listen
