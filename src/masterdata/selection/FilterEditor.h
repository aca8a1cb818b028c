#pragma once

#include "masterdata/selection/filter_daten.h"
#include "masterdata/kinds/masterdata_kind.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zv
{

class KriterienZeilen;

// The saved-filter editor of a kind of master data ("Feld auswählen und Filterdaten eingeben"):
// builds a condition from two rows, stores it under a description in the kind's filter table
// (Beschreibung, Filter_Str, Ident_Nr), lists and deletes the stored ones. Conditions are stored as
// Jet text, the form other windows and older firms read; whoever applies one hands it to the
// database layer's condition parser, never to SQL.
class FilterEditor : public QDialog
{
    Q_OBJECT

  public:
    explicit FilterEditor(const MasterDataKind& kind, const QStringList& beschriftungen,
                          QWidget* parent = nullptr);

    KriterienZeilen* zeilen() const { return zeilen_; }
    QTabWidget* TabOne2() const { return tabs_; }
    QPushButton* Command3() const { return command3_; }
    QGroupBox* Frame1() const { return frame1_; }
    QLineEdit* Text1(int i) const;
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QListWidget* List1() const { return list1_; }
    QPushButton* DelButton() const { return delButton_; }

    // The commands.
    void BedingungBilden();
    void Speichern();
    void Loeschen();

  private:
    void ladeGespeicherte();

    const MasterDataKind& kind_;
    KriterienZeilen* zeilen_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPushButton* command3_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLineEdit* beschreibung_ = nullptr;
    QLineEdit* bedingung_ = nullptr;
    QLineEdit* gewaehlteBeschreibung_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton* delButton_ = nullptr;
    std::vector<GespeicherterFilter> gespeicherte_; // one per row of List1
};

// The suppliers' saved filters in Lft_Filter_Tabelle.
class Filter_Lieferanten : public FilterEditor
{
    Q_OBJECT
  public:
    explicit Filter_Lieferanten(QWidget* parent = nullptr);
};

// The articles' saved filters in Artikel_Filter_Tabelle: the renamed captions of the free fields,
// stock and minimum stock compared as whole numbers.
class Filter_Artikel : public FilterEditor
{
    Q_OBJECT
  public:
    explicit Filter_Artikel(QWidget* parent = nullptr);
};

// The customers' saved filters in Filter_Tabelle.
class Filter_Kunden : public FilterEditor
{
    Q_OBJECT
  public:
    explicit Filter_Kunden(QWidget* parent = nullptr);
};

// The employees' saved filters in M_Filter_Tabelle, under the employees' free captions.
class Filter_Mitarbeiter : public FilterEditor
{
    Q_OBJECT
  public:
    explicit Filter_Mitarbeiter(QWidget* parent = nullptr);
};

} // namespace zv
