#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zv
{
namespace db
{
class Database;
}
namespace report
{
class ReportControl;
}
} // namespace zv

// The address label of the customer of a document, previewed and printed from the document windows
// on their own print job through a label project of the program folder. The label sees the firm
// data and every field of the customer's row as variables named like their fields.
namespace zv::druck
{

// The preview: the label project `projekt` in preview mode, `anzahl` labels (the window's copies box:
// empty or blank gives 1; a text that is no whole number of 16 bits shows the error box). The
// preview file of the project is removed first, so a preview that fails leaves none to be shown:
// the path of the written preview file is returned only when every label was output. "Keine
// Kundennummer" and "Kunde nicht gefunden" end it before the job starts; a failure of the engine
// shows "Fehler beim Etiketten drucken".
std::optional<QString> EtikettPreview(report::ReportControl& control, QWidget* fenster, db::Database& firma,
                                      const QString& belegnummer, const QString& projekt,
                                      const QString& anzahl);

// The print: the customer found as for the preview, the copies chosen in the options dialog, one
// label each; a cancel or abort passes silently, a failure of the engine shows "Fehler beim Etiketten
// drucken".
void PrintAuswEtk(report::ReportControl& control, QWidget* fenster, db::Database& firma,
                  const QString& belegnummer, const QString& projekt);

} // namespace zv::druck
