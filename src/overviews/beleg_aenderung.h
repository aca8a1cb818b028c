#pragma once

// The row that becomes current after a document left an overview, without windows. Deleting a
// document and closing a collective order are writes of the document store (documents/store/belegablage.h).
namespace zv::ueberblick
{

// The row (from 1) that becomes current after row `entfernt` left the list (deleted, or closed as
// a collective order) and `verbleibend` rows are left: the one that moved up into its place, or
// the first when the last one left; 0 when none is left.
int zeileNachEntfernen(int entfernt, int verbleibend);

} // namespace zv::ueberblick
