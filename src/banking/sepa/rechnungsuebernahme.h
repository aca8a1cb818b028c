#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zv::db
{
class Database;
}

// Taking open invoices (VendrakArt 2, Bezahlt 0) into the payment list: one payment row per invoice
// whose customer has a complete bank connection (Kontoinhaber, IBAN, BIC and Bank), with the
// invoice's SummeBrutto as the amount, the two purpose lines typed for the run and, where the
// customer's mandate is kept in Mandat_Tabelle, its reference and signature date. A takeover is
// one transaction: all its rows are appended, or none.
namespace zv::uebernahme
{

// The invoices of a run: their invoice dates as yyyymmdd (empty: open end), and one delivery term
// compared as a value (nothing: any).
struct Bereich {
    QString datumVon;
    QString datumBis;
    std::optional<QString> lieferbedingung;
};

// The open invoices of a date range as a filter of Rechnung_Tabelle for the hand-pick grid; the
// dates are written as the numbers they read as (empty: open end).
QString rasterFilter(const QString& datumVon, const QString& datumBis);

// One chosen invoice as the grid shows it.
struct Rechnung {
    QString rechnungsnummer;
    QString kundennummer;
    QString summeBrutto;
};

struct Ergebnis {
    int gefunden = 0;    // invoices looked at
    int uebertragen = 0; // payment rows appended
    // Invoices left out, each "Rechnung <number>: <reason>".
    QStringList ohneBankverbindung;
    QStringList zuGross;
    int ohneKunde = 0; // no customer number, or one that matches no customer
};

// All open invoices of the range, in the order of invoice date and number.
Ergebnis uebertrageAlle(db::Database& firma, const Bereich& bereich, const QString& zweck1,
                        const QString& zweck2);
// The invoices picked in the grid, in the order given.
Ergebnis uebertrage(db::Database& firma, const QList<Rechnung>& rechnungen, const QString& zweck1,
                    const QString& zweck2);

// The message at the end of a takeover: the rows taken, and the invoices left out with their reasons.
QString meldung(const Ergebnis& ergebnis);

} // namespace zv::uebernahme
