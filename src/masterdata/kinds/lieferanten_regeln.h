#pragma once

#include "platform/record/record_hooks.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

// The rules of the supplier window that need no window: its boxes, what a box stores, the checks
// of a save, the carrying of a changed supplier number into the articles, the payment ways it
// offers, the sort expression of the sort choice and the hand-over of a new supplier order.
namespace zv::lieferanten
{

// Box numbers = field positions of Felder_Lieferanten.
enum Feld : int {
    Lieferantennummer = 0,
    KdNr_Lieferant = 1,
    Name_Firma = 2,
    Vorname = 3,
    Zusatz = 4,
    Strasse = 5,
    Land = 6,
    Plz = 7,
    Ort = 8,
    Telefon = 9,
    Telefax = 10,
    L_Name_Firma = 11,
    L_Vorname = 12,
    L_Zusatz = 13,
    L_Strasse = 14,
    L_Land = 15,
    L_Plz = 16,
    L_Ort = 17,
    L_Telefon = 18,
    L_Telefax = 19,
    E_Mail = 20,
    Internet = 21,
    Ansprechpartner = 22,
    Anrede = 23,
    Kontoinhaber = 24,
    IBAN = 25,
    BIC = 26,
    Bank = 27,
    Zahlungsweg = 28,
    Waehrung = 29,
    Bemerkung = 30,
};
inline constexpr int Anzahl_Boxen = 31;

// The combo boxes: 23, 27 and 29 take typed text, 28 only its list entries.
bool istListe(int box);
bool istEditierbareListe(int box);
// The boxes whose typed letters are capitals: 6, 15, 25, 26, 29.
bool istGrossschriftbox(int box);

// The characters a box takes: its field's size, except the town box (25 of the 30 stored).
int maximaleLaenge(int box);

// The value a box stores: a text box its text without outer blanks, a combo box its text as it
// stands; Null for an empty result.
QVariant gespeicherterWert(int box, const QString& boxText);

// Why a save is refused: the message and the box that takes the focus.
using Ablehnung = record::Refusal;
// The supplier number (tested after trimming: a number of blanks is no number) and the name.
std::optional<Ablehnung> pruefeLieferant(const QString& nummer, const QString& name);

// A changed supplier number: the number the articles must be carried to, or nothing when the
// number stayed (exact comparison of the number shown when the change began with the trimmed new
// number).
std::optional<QString> geaenderteNummer(const QString& alteNummer, const QString& neueBoxText);

// Carries a supplier number into the articles: Lieferanten_Nr1, then Lieferanten_Nr2, wherever
// they name the old number. Runs inside the caller's transaction; returns the fields changed.
int nummeriereArtikelUm(db::Database& db, const QString& alteNummer, const QString& neueNummer);

// The firm's payment ways in the order they were entered.
QStringList zahlungswege(db::Database& db);

// The sort expression of the five sort fields: "[a]" and ",[b]" for each further field chosen, the
// empty ones skipped; empty when the first is empty.
QString sortierAusdruck(const std::array<QString, 5>& felder);

// The supplier of a new supplier order: the hand-over globals from the stored record (number, the
// address and the alternative address as four lines each, a new order of kind 2).
void uebergibBestellLieferant(const db::Recordset& lieferant);

} // namespace zv::lieferanten
