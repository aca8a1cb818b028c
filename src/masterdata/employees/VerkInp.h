#pragma once

#include "masterdata/kinds/mitarbeiter_regeln.h"
#include "masterdata/form/stammdatenfenster.h"

class QLabel;

namespace zv
{

// The employee window "Mitarbeiter/Verkäufer": one employee of Mitarbeiter_Tabelle at a time in the
// 33 boxes Text1(0..32) (the combo boxes 8, 9, 10, 18, 19, 22, 23 and 31 among them), browsed in the
// order of Sortfolge_Mitarbeiter, found by the quick search, added, changed, saved with its stamps
// and its lasting GUID, and deleted. The employees and the mode are the window's record session;
// the rules of a save live in mitarbeiter::Mitarbeiterregeln.
class VerkInp : public Stammdatenfenster
{
    Q_OBJECT

  public:
    explicit VerkInp(QWidget* parent = nullptr);

    void ShowCurrentRecord();
    void Clear_DataFields() { leereBoxen(); }
    void SortDaten();
    void ListAdressen();
    void SerienMail();
    void Gruppennamen();
    void Stichworte();
    void FeldnamenAendern();
    // Reads "m_sort.cnf" into Sortfolge_Mitarbeiter; a text naming other than the employees' fields
    // falls back to the default order with a message.
    void Load_Sort_Conf();

    // Widgets, for tests and for the print dialogs that read the address boxes.
    QLabel* Datensatz_Label() const { return anzahlLabel_; }

  private:
    // The record window's hooks.
    void showCurrentRow() override { ShowCurrentRecord(); }
    void clearFields() override { Clear_DataFields(); }
    void newRowBegun() override;
    void boxVerlassen(int box) override;

    void buildMenus();
    void buildLayout();
    void ladeBanken();
    void ladeListe(int box, const QString& tabelle, const QString& index);
    void ladeBeschriftungen();
    void oeffneMitarbeiter();
    mitarbeiter::Eingabe eingabe() const;

    mitarbeiter::Mitarbeiterregeln regeln_;
};

} // namespace zv
