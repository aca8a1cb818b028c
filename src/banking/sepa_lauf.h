#pragma once

#include "platform/bank/sepa_file.h"

#include <QList>
#include <QString>
#include <array>

namespace zv::db
{
class Database;
}

// The SEPA run: the whole payment list DTA_Erfassung_Tabelle, in the table's own order, written as
// one credit-transfer or direct-debit file with the header of the SEPA dialog. Payments that lack
// data or that the writer refuses are left out and listed with their reasons; the others are
// written. The run reads the list only.
namespace zv::sepa
{

// The dialog's entries: Text1(0) to Text1(9), the kind, the list positions of "Lastschrift-Art:"
// and the sequence, the output folder and the file format.
struct Kopfdaten {
    std::array<QString, 10> text1{};
    bool lastschrift = true;
    int lcCode = 0;
    int seqType = 0;
    QString ordner;
    bank::SepaFormat format = bank::SepaFormat::Current;
};

// The file name of the kind: "SEPA-LST.XML" for direct debits, "SEPA-UEB.XML" for transfers.
QString dateiname(bool lastschrift);
inline constexpr auto Begleitzettel = "sepa.htm";

// A refused payment: its name, IBAN and BIC as stored (empty for Null) and its messages, each
// followed by CR LF.
struct Fehlerzeile {
    QString name;
    QString iban;
    QString bic;
    QString meldungen;
};

// A message of the run for the window to show.
struct Meldung {
    enum class Art { Information, Warnung, Kritisch };
    QString text;
    Art art = Art::Information;
    QString titel{};    // empty: the application's title
    int fokusFeld = -1; // the header field that takes the focus afterwards, -1 for none
};

struct Ergebnis {
    // Stopped before any file was begun (header missing, no payments, the header refused): the
    // message says why, nothing else happened.
    bool abgebrochen = false;
    Meldung meldung;
    QList<Fehlerzeile> fehler;
    bank::SepaSummary summe;
    QString pfad; // the SEPA file
};

// Runs the whole list. A stored amount that is no number, or a failure of the database, throws and
// leaves any older file as it was.
Ergebnis erstelleSepaDatei(db::Database& firma, const Kopfdaten& kopf);

// The message of a run that got as far as the payments: says how many were written and refused and
// the total written; "ordnungsgemäss erstellt" only when every payment was written, and no file
// when none was.
Meldung endmeldung(const Ergebnis& ergebnis);

} // namespace zv::sepa
