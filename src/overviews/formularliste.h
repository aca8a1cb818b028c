#pragma once

#include "platform/db/database/database.h"
#include "printing/formularliste.h"

#include <QString>
#include <vector>

// The layouts of one form type from Formular_Tabelle, as the form choice of the document windows
// lists them, and the paths formed from a chosen entry.
namespace zv::ueberblick
{

// An entry of the list: description, copies and file name.
using Formulareintrag = druck::Formularvorgabe;

// The rows of the form type ordered by their description; a field without a value is an empty text.
std::vector<Formulareintrag> liesFormulare(db::Database& db, int formulartyp);

// The layout file in the program folder, of any length; the empty text for a stored name that is not
// a bare file name (a folder, a drive or ".." in it).
QString layoutPfad(const QString& dateiname);
// Its preview file: the layout's path with the extension ".LL" (the empty text as above).
QString vorschauDatei(const QString& dateiname);
// The same for a layout path formed by layoutPfad.
QString vorschauDateiDesLayouts(const QString& layoutPfad);

} // namespace zv::ueberblick
