#pragma once

#include "app/state/migration_hooks.h"
#include "exchange/migration/kopiere_tabelle.h"

#include <QStringList>

// The blocks whose rows are more than a copy by position.
namespace zv::exchange
{

struct Blockumgebung {
    const foreign::ForeignSource& importDB;
    db::Database& firmenDB;
    std::function<void()> zwischendurch;
    QStringList& bericht; // lines for the closing report of the run
};

// A customer of the current layout without a blocking flag is not blocked.
void kopiereKunden(Blockumgebung& u, const QString& tabelle, Leerung leerung);
// The mail-server settings: a password stored as typed (an original's file) is stored protected; a
// protected one (a file of ours) is carried as it is.
void kopiereMailserver(Blockumgebung& u, const QString& tabelle, Leerung leerung);
// The document headers: R_SortDatum is the document date as yyyymmdd where there is a date.
void kopiereRechnungen(Blockumgebung& u, const QString& tabelle, Leerung leerung);
// The rules of the customers and of the document headers in SQL, for the copy within SQLite
// (kopiereAngehaengt).
QStringList kundenAusdruecke(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle);
QStringList rechnungsAusdruecke(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle);

// Customers of an older layout: fields 0 to 14 by position, the others by name (E-Mail as E_Mail);
// IBAN and BIC computed from the old bank code and account number where the source keeps them.
void kopiereKundenAlt(Blockumgebung& u, Altversion version, const QString& tabelle, Leerung leerung);
// Articles of an older layout by name; their one price list becomes price group 1.
void kopiereArtikelAlt(Blockumgebung& u, const QString& tabelle, Leerung leerung);
// The customer field captions of an older layout: its first six, "Freifeld3:", its seventh. A
// source with fewer rows leaves the new database's own captions in the places it does not fill.
void kopiereFreifelderAlt(Blockumgebung& u, const QString& tabelle);
// The number ranges of an older layout: the document numbers start again, the invoice, customer
// and supplier counters go on; a counter the source leaves Null keeps the new database's value.
void kopiereVersionAlt(Blockumgebung& u, Altversion version, const QString& tabelle);
// Positions of an older layout without the field Grösse: fields 0 to 5 in place, the others one
// further on, Grösse Null.
void kopierePositionenOhneGroesse(Blockumgebung& u, const QString& tabelle, Leerung leerung);

// The whole number yyyymmdd of a date value; Null when it is no date.
QVariant sortDatumVon(const QVariant& datum);

} // namespace zv::exchange
