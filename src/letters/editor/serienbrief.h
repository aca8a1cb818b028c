#pragma once

#include "letters/editor/seiten_auswahl.h"
#include "masterdata/selection/row_selection.h"

#include <QString>
#include <functional>

namespace zv::db
{
class Database;
}
namespace zv::print
{
class PagedOutput;
}

namespace zv::briefe
{

class HighEdit;

// One serial-letter run: the customers chosen (a filter, none: all; or the marked ones), in their order
// (empty: the table's), each getting the pages of the letter in the copies, all in one output.
struct Serienauftrag {
    RowSelection kunden;
    Seitenwahl seiten;
    QString titel;
};

struct Serienergebnis {
    int kunden = 0; // customers selected
    int briefe = 0; // letters printed whole (each copy counts)
    // When the run stopped: the customer (number and name) and why; empty when it ran to its end.
    QString abbruchKunde;
    QString abbruchGrund;
    bool vollstaendig() const { return abbruchGrund.isEmpty(); }
};

// Prints the letter of the editor for every selected customer, its data fields showing that
// customer's values. The editor shows the values of the last customer printed afterwards. A stored
// condition or order that cannot be read throws before anything is printed.
Serienergebnis druckeSerienbriefe(db::Database& firma, HighEdit& edit, const Serienauftrag& auftrag,
                                  print::PagedOutput& ausgabe);

// The message of a run that stopped: for which customer, why, and how many letters were printed.
QString abbruchMeldung(const Serienergebnis& ergebnis);

} // namespace zv::briefe
