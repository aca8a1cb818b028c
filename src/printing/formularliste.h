#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <vector>

// The layout presets of one form type as the document windows list them.
namespace zv::druck
{

struct Formularvorgabe {
    QString beschreibung;
    QString kopien;
    QString dateiname;
};

// The presets of Formular_Tabelle of the form type, ordered by description; Null as the empty text.
std::vector<Formularvorgabe> formularvorgaben(db::Database& db, int formulartyp);

// The form type (Formulartyp) of a form-type button Option1 of the document windows: 0 quote (2),
// 1 order confirmation (4), 2 delivery note (3), 3 invoice (1), 4 other (5), 5 address label (8),
// 6 letter (9), 7 bank transfer form (6), 8 direct-debit form (7); 0 for any other index.
int formulartypDesKnopfs(int knopf);

} // namespace zv::druck
