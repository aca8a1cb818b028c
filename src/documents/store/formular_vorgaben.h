#pragma once

#include <QString>
#include <optional>

// The layout-file presets of Formular_Tabelle: a layout file is named by its bare name and lies in
// the program folder; nothing else is stored or opened.
namespace zv::belege
{

// The file pattern and dialog title of the select button for a form type code.
struct Formularauswahl {
    QString titel;
    QString muster;
};
Formularauswahl formularauswahl(int formulartyp);

// The same for the kinds of the supplier-order presets Lft_Formular_Tabelle (1 order form, 2 other
// form, 3 address label).
Formularauswahl lftFormularauswahl(int formulartyp);

} // namespace zv::belege
