#pragma once

#include <QChar>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QListWidget;
class QPushButton;

namespace zv
{
namespace db
{
class Database;
}
struct MasterDataKind;

// "Daten exportieren": the field choice of the text exports of customers and articles, one dialog
// for every kind of master data. Dialog_Ergebnis says the separator when it opens (1 ";", any other
// value the tab character) and is 0 until the save button has a field choice and a file: then
// Export_Datei holds the path, Export_Kopfzeile the entries of the chosen fields each followed by
// the separator, Export_Felder[i] whether field i is chosen, and Dialog_Ergebnis is 1.
class WordAusw : public QDialog
{
    Q_OBJECT

  public:
    WordAusw(const MasterDataKind& art, QWidget* parent = nullptr);

    QListWidget* AuswList() const { return auswList_; }
    QPushButton* AlleButton() const { return alleButton_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void speichern();

    QChar trenner_;
    QListWidget* auswList_ = nullptr;
    QPushButton* alleButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Shows the field choice of a text export modally: mode 1 for ";", 2 for the tab character. True
// when a choice and a file were made (Export_Datei, Export_Kopfzeile and Export_Felder hold them).
bool waehleExportfelder(const MasterDataKind& art, int modus, QWidget* parent);

// Writes a kind's text export: the file, its header line, the chosen fields (`felder[i]` for field i)
// and the separator. Returns the hint to stand under "Daten abgespeichert" (the characters written as
// "?", `ersetzungshinweis` of app/state/export_zeile.h), empty when there is none.
using Exportschreiber =
    std::function<QString(db::Database& firma, const QString& datei, const QString& kopfzeile,
                          const std::array<bool, 101>& felder, QChar trenner)>;
// The command "Export" of a kind's window: "Noch kein Datensatz eingegeben" when `vorhanden` finds no
// record, else the field choice (mode 1 ";", 2 the tab character) and, when one was made, the file
// written by `schreibe` and "Daten abgespeichert" with the writer's hint below it after an empty
// line. Errors show their box.
void exportiereMitFeldwahl(const MasterDataKind& art, int modus, QWidget* parent,
                           const std::function<bool(db::Database& firma)>& vorhanden,
                           const Exportschreiber& schreibe);

} // namespace zv
