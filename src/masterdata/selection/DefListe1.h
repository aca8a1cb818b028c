#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPushButton;

namespace zv
{

// The fields of a kind of master data that a firm marks as not needed: one check box per field in
// frames, stored as one row per field (1 marked, 0 in use) in the kind's hide table.
struct AusblendArt {
    QString tabelle;
    QStringList beschriftungen;                     // one per field, in field order
    QList<std::pair<QString, QList<int>>> rahmen;   // frame caption and the fields it holds
    QList<std::pair<int, int>> freieBeschriftungen; // (field, free caption slot)
};

// The customers' hidden fields in KundenAusbl_Tabelle.
AusblendArt kundenAusblendung();

// "Markieren Sie die nicht benötigten Felder ": "&Speichern" writes the marks (all rows at once, in
// one transaction), "&Abbrechen" stores nothing.
class DefListe1 : public QDialog
{
    Q_OBJECT

  public:
    explicit DefListe1(AusblendArt art = kundenAusblendung(), QWidget* parent = nullptr);

    QCheckBox* Check1(int feld) const { return boxen_.at(feld); }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    void Speichern();

  private:
    AusblendArt art_;
    QList<QCheckBox*> boxen_;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
