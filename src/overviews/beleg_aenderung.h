#pragma once

#include "platform/db/database.h"

#include <QString>

// The overviews' commands that change stored documents, without windows.
namespace zv::ueberblick
{

// Deletes the document with its stored positions after giving their stock back, as one unit: a
// failure changes nothing. The positions are read from the stored document, so a document deleted
// already gives nothing back.
void loescheBeleg(db::Database& db, const QString& nummer);

// An open collective order becomes an ordinary order/invoice; nothing for a missing document.
void schliesseSammelrechnung(db::Database& db, const QString& nummer);

// The row (from 1) that becomes current after row `entfernt` left the list (deleted, or closed as
// a collective order) and `verbleibend` rows are left: the one that moved up into its place, or
// the first when the last one left; 0 when none is left.
int zeileNachEntfernen(int entfernt, int verbleibend);

} // namespace zv::ueberblick
