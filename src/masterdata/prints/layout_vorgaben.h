#pragma once

#include "platform/report/report_types.h"
#include "platform/ui/messages/message_box.h"

#include <QString>
#include <optional>
#include <vector>

namespace zv
{
namespace db
{
class Database;
}

// One table of layout presets (a description and the path of a layout file of the report engine)
// with the texts of its editor: the label, list and card layouts of customers, articles, employees
// and suppliers.
struct Vorgabenart {
    QString fenster; // the editor's window name
    QString titel;   // the editor's caption
    QString tabelle; // Beschreibung, Pfad_Dateiname, Dateiname
    report::ProjectKind projekt = report::ProjectKind::Label;
    ui::MessageIcon weiterAmEnde = ui::MessageIcon::None; // "Kein weiterer Datensatz" from Next
};

// The ten editors: EtikettenAusw, ListenAusw, ArtEtikettenAusw, ArtListenAusw, Verk_EtikettenAusw,
// Verk_ListenAusw, Verk_FormulareAusw, LftEtikettenAusw, LftListenAusw, LftFormulareAusw.
const std::vector<Vorgabenart>& vorgabenarten();
const Vorgabenart& vorgabenart(const QString& fenster);

// The texts that follow from the kind of layout.
QString beschreibungText(report::ProjectKind projekt);  // "Etikettbeschreibung:"
QString pfadText(report::ProjectKind projekt);          // "Etikett-Pfad/Dateiname:"
QString ohnePfadText(report::ProjectKind projekt);      // "Zuerst ein Etikett auswählen"
QString dateiauswahlTitel(report::ProjectKind projekt); // "Etikett auswählen"

// One preset as the print dialogs offer it.
struct Vorgabe {
    QString dateiname;
    QString beschreibung;
    QString pfad;
};

// The presets of a table in the order of their file names.
std::vector<Vorgabe> leseVorgaben(db::Database& firma, const QString& tabelle);

// Layout files of the presets lie in the program folder and are stored by their bare name (at most
// the 255 characters of the field). Databases of older installations hold full paths, Windows
// paths among them ("C:\\Programme\\...\\Adressen.lbl", "\\" and "/" both separate): such a path is
// taken by its file name. Nothing when the stored text ends in no bare name ("..", a folder).
inline constexpr qsizetype kLaengsterVorgabenname = 255;
std::optional<QString> vorgabenname(const QString& gespeichert);

// The file a stored preset names: its bare name in the program folder, wherever the stored path
// pointed (a firm file from elsewhere never makes the program read or write outside its folder);
// empty when it names no file. A missing file is the print's to report.
QString layoutDatei(const QString& gespeichert, const QString& programmordner);

} // namespace zv
