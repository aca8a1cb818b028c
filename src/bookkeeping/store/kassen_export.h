#pragma once

// The text export of the bookings of a period: a header line and one line per booking, every value
// followed by the separator (";" or Tab), every line by CR LF, written in Windows-1252.

#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

namespace zv::kasse
{

class Kassenbuchjahr;

// What the period dialog handed over.
struct Exportauftrag {
    QString datumVon; // "dd.mm.yyyy" or empty
    QString datumBis;
    int kasseBank = 7; // 0..4 the banks, 5 "Kasse", 6 "Sonstiges", 7 all places
    QChar trenner = QLatin1Char(';');
};

// An amount as the export writes it: rounded to the cent half away from zero, with thousands points
// and two decimals ("-1.234,50"); for an amount of whole cents the text of Format with "#,##0.00".
QString geldText(const format::Decimal& betrag);

// The 14 captions of the header line.
QStringList kassenExportKopf();

// The check before the file is named: "Noch kein Datensatz eingegeben oder ausgewählt" for a period
// of the open year while that year has no booking, "Keine Datensätze gefunden" when the open year
// has none in the period; empty when the export may go on. A period reaching into other years is
// never refused (a year without bookings gives the header line alone).
QString pruefeKassenExport(const Kassenbuchjahr& offen, const Exportauftrag& auftrag);

// What an export wrote: the number of bookings, and the characters outside Windows-1252 that went
// into the file as "?" with the bookings that held them ("03.01.2017, Beleg 1001: Miete Łódź").
struct Exportergebnis {
    int buchungen = 0;
    qsizetype ersetzteZeichen = 0;
    QStringList ersetztIn;
};

// The message at the end of an export: "OK", and where characters were replaced, how many and in
// which bookings (the first ten, then how many more).
QString exportMeldung(const Exportergebnis& ergebnis);

// Writes the export file at `pfad` (replacing a file of that name): the bookings of the period and
// the place chosen, year by year ascending and, within a year, by Sort_Datum1, Sort_Datum2,
// Ident_Nr. A period of the open year (or with a date left empty) reads the open year alone,
// through the cash book's connection; a period reaching into other years reads the file of each of
// its years (a missing year counts as a year without bookings). Texts are written through
// alsTextWert, so that a spreadsheet reads none of them as a formula. Throws db::DbError or a
// ConversionError (a date that is no date, a booking without a place 0 to 6); the file is then not
// written.
Exportergebnis schreibeKassenExport(const QString& pfad, const db::Database& firmenDB,
                                    const Kassenbuchjahr& offen, const Exportauftrag& auftrag,
                                    const std::array<Bankverbindung, 5>& banken);

} // namespace zv::kasse
