#pragma once

namespace zv
{

// Fill the pick lists of the transfer-form window from their tables of the open firm database, in
// index order: Stamm1_Liste (payees) from Stamm1_Tabelle by Stamm1_Index, Stamm2_Liste
// (originators) from Stamm2_Tabelle by Stamm2_Index, Stamm3_Liste (banks) from Stamm3_Tabelle by
// Stamm3_Index. Every slot is emptied first; a Null field leaves its text empty. The lists have ten
// slots: a further row that holds a value shows the error box (9, subscript out of range) and
// stops with the first ten rows loaded; so does any other failure, keeping what was loaded.
void Load_Stamm1_Liste();
void Load_Stamm2_Liste();
void Load_Stamm3_Liste();

} // namespace zv
