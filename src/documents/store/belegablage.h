#pragma once

#include "app/state/nummernzaehler.h"
#include "documents/store/belegsperre.h"
#include "platform/db/database/database.h"
#include "settings/document_numbers.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

// The one writer of stored customer documents: every insert, update and delete of Rechnung_Tabelle
// and of their positions in Gesamt_Bestell_Tabelle runs here. Each write is one transaction that
// takes the file's write lock first, notes every document it touches as it stood and, before it
// commits, checks that each of them still keeps the rules of a stored document:
// - a save stores totals that match its positions: SummeNetto the net total, SummeBrutto the amount
//   still due (the gross total less the partial payments);
// - every other write leaves totals, partial payments and positions as they were;
// - an order-confirmation or delivery-note number or date, once given, stays as it is, also through
//   a save that replaces the document.
// A write that would break a rule stores nothing and raises error 51 naming the document.
namespace zv::belege
{

// A save of the document in hand: the header row and the positions of the work table.
struct Belegablage {
    QString ersetzt;      // the stored document the save replaces; empty for a new one
    QString nummer;       // the number wished; the next free one when it is taken
    bool angebot = false; // a quote: Angebotnummer is its number too
    QStringList felder;   // the header row without Rechnungsnummer, Angebotnummer, the dunning
    QVariantList werte;   // levels and the issued numbers, which the writer sets
    std::optional<zaehler::Zaehler> zaehler; // the counter advanced after the save; none: none
    // The payment (Bezahlt, Zahlungsdatum, Zahlungsweg) is left as the editor loaded it: the
    // replaced document's as it is stored now stays (a payment booked meanwhile is not undone).
    bool zahlungWieGeladen = false;
};

// Stores the document: the one it replaces removed, the header row written under the number or the
// next free one, the positions of the work table stored under it, the counter advanced; the dunning
// levels and issued numbers of the replaced document carried over. The number used; nothing when a
// taken number is no whole number (then nothing is written).
std::optional<QString> legeBelegAb(db::Database& db, const Belegablage& ablage);

// Gives back the stock of the document's stored positions and deletes them with the document, as
// one unit; nothing for a missing document. False, with nothing changed, while another program
// edits the document (belegsperre.h).
bool loescheBeleg(db::Database& db, const QString& nummer);

// An open collective order becomes an ordinary order/invoice; nothing for a missing document.
void schliesseSammelrechnung(db::Database& db, const QString& nummer);

// Marks the document paid on `datum` (Null for none) by `weg` (empty for none); false when no
// document has the number. BelegGesperrt (belegsperre.h), with nothing written, while another
// program edits the document: its save would otherwise undo the payment.
bool vermerkeZahlung(db::Database& db, const QString& nummer, const QVariant& datum, const QString& weg);

// Writes a dunning level's flag of the document (-1 recorded, 0 not); error 3021 when no document
// has the number, BelegGesperrt while another program edits it.
void vermerkeMahnstufe(db::Database& db, const QString& nummer, int stufe, bool gesetzt);
// The same for a caller that took the document's lock (`gehalten`, sperreKundenbeleg) before a step
// of its own that must not let go of it (the dunning letter printed before its level is recorded).
void vermerkeMahnstufe(db::Database& db, const QString& nummer, int stufe, bool gesetzt,
                       const Belegsperre& gehalten);

// The number and date of an order confirmation (VendrakbestNummer, VendrakbestDatum) or of a
// delivery note (Lieferscheinnummer, Lieferscheindatum) as given at the first print as such a form.
struct Erstdruck {
    QString nummer;
    QDate datum;
    bool neuVergeben = false; // something was written
};

// Gives the document the next number of the kind's counter and the date `heute` where it has none,
// and keeps those it has; taking the number and storing it are one transaction. Nothing when no
// document has the number; then no number is taken. Raises 5 (invalid call) when the counter stands
// at 0 or below, and the counter's own errors.
std::optional<Erstdruck> vergibErstdruck(db::Database& db, const QString& belegnummer,
                                         Belegnummernkreis kreis, const QDate& heute);

// Carries a customer's new number into his documents (as part of the caller's transaction).
void uebertrageKundennummer(db::Database& db, const QString& alt, const QString& neu);

} // namespace zv::belege
