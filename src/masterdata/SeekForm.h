#pragma once

#include "masterdata/masterdata_kind.h"

#include <QDialog>

class QPushButton;

namespace zv
{

class KriterienZeilen;

// The search dialog "Feld auswählen und Suchdaten eingeben" of a kind of master data: two rows of
// field, operator and value joined by "and" or "or", handed back in Such_Feldname, Such_Operator,
// Such_Wert, Such_Verknuepfung and Such_Abbruch.
class SeekForm : public QDialog
{
    Q_OBJECT

  public:
    explicit SeekForm(const MasterDataKind& kind = customerKind(), QWidget* parent = nullptr);

    KriterienZeilen* zeilen() const { return zeilen_; }
    QPushButton* SeekButton() const { return seekButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    KriterienZeilen* zeilen_ = nullptr;
    QPushButton* seekButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The captions the customer dialogs offer: Freifelder_Kunden refreshed from Freifeld_Tabelle1.
QStringList kundenBeschriftungen();

} // namespace zv
