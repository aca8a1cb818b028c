#pragma once

#include "platform/db/database.h"

#include <QString>
#include <vector>

// The layouts of one form type from Formular_Tabelle, as the form choice of the document windows
// lists them, and the paths formed from a chosen entry.
namespace zv::ueberblick
{

struct Formulareintrag {
    QString beschreibung;
    QString kopien;
    QString dateiname;
};

// The rows of the form type ordered by their description; a field without a value is an empty text.
std::vector<Formulareintrag> liesFormulare(db::Database& db, int formulartyp);

// The layout file in the program folder, of any length.
QString layoutPfad(const QString& dateiname);
// Its preview file: the layout's path with the extension ".LL".
QString vorschauDatei(const QString& dateiname);

} // namespace zv::ueberblick
