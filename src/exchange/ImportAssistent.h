#pragma once

#include "masterdata/kinds/masterdata_kind.h"
#include "platform/foreign/foreign_table.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;

namespace zv::exchange
{

// What the wizard imports: the target's kind and either a table of a database source or a ";"
// text file with its header line.
struct ImportAuftrag {
    const MasterDataKind* kind = nullptr;
    foreign::ForeignTable* table = nullptr; // database and spreadsheet sources
    QString headerLine;                     // text files: line 1
    QString importFile;                     // the chosen file (Import_Datei)
};

// "Import-Assistent": the user pairs source fields with target fields, by hand or by equal names,
// and imports. One window for the six of the original (Import1/Import2 customers, ImpLiefer1/2
// suppliers, ImpArt1/2 articles), named after the one it stands for.
class ImportAssistent : public QDialog
{
    Q_OBJECT

  public:
    ImportAssistent(const ImportAuftrag& auftrag, QWidget* parent = nullptr);

    void Zuordnen();
    void Aufheben();
    void AutomatischeZuordnung();
    void Importieren();
    void zeigeMuster();

  private:
    bool textQuelle() const { return auftrag_.table == nullptr; }
    void paarAnhaengen(int source, int target);

    ImportAuftrag auftrag_;
    QListWidget* list1_ = nullptr; // source fields
    QListWidget* list2_ = nullptr; // target fields
    QListWidget* list3_ = nullptr; // pairs as shown
    QListWidget* list4_ = nullptr; // source position of each pair (hidden)
    QListWidget* list5_ = nullptr; // target position of each pair (hidden)
    QLabel* label4_ = nullptr;     // sample value
    QCheckBox* check1_ = nullptr;  // "1. Zeile importieren"
};

// The window's object name: Import1, Import2, ImpLiefer1, ImpLiefer2, ImpArt1, ImpArt2.
QString assistentName(const MasterDataKind& kind, bool textSource);

} // namespace zv::exchange
