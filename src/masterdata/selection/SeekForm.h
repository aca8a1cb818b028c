#pragma once

#include "masterdata/selection/kriterien_zeilen.h"
#include "masterdata/kinds/masterdata_kind.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace zv
{

// How a criteria dialog looks and answers.
struct KriterienDialogArt {
    QString titel;
    QString okText;
    QString abbrechenText;
    bool hinweis = true;       // "Nach einem leeren Feld suchen Sie mit IS NULL"
    bool abbruchMelden = true; // sets Such_Abbruch (False on OK, True on cancel or a closed frame)
    KriterienZeilen::Optionen optionen{};
};

// The criteria dialogs of the master data: two rows of field, operator and value joined by "and" or
// "or", handed back in Such_Feldname, Such_Operator, Such_Wert and Such_Verknuepfung.
class KriterienDialog : public QDialog
{
    Q_OBJECT

  public:
    KriterienDialog(const MasterDataKind& kind, const QStringList& beschriftungen,
                    const KriterienDialogArt& art, QWidget* parent = nullptr);

    KriterienZeilen* zeilen() const { return zeilen_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    KriterienZeilen* zeilen_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The customer search "Feld auswählen und Suchdaten eingeben"; a date field's value becomes
// "dd.mm.yyyy" when it is left.
class SeekForm : public KriterienDialog
{
    Q_OBJECT
  public:
    explicit SeekForm(QWidget* parent = nullptr);
};

// The supplier search: no "IS"; L_Ort and L_Telefon take only "Like" and ten characters.
class SeekForm2 : public KriterienDialog
{
    Q_OBJECT
  public:
    explicit SeekForm2(QWidget* parent = nullptr);
};

// The supplier criteria of the serial mail: without "IS" and without Bemerkung; it leaves
// Such_Abbruch alone.
class FilterInp2 : public KriterienDialog
{
    Q_OBJECT
  public:
    explicit FilterInp2(QWidget* parent = nullptr);
};

// The captions the customer dialogs offer: Freifelder_Kunden refreshed from Freifeld_Tabelle1.
QStringList kundenBeschriftungen();

// The criterion of the search a dialog left in Such_Feldname, Such_Operator, Such_Wert and
// Such_Verknuepfung (the second line only when a field is chosen for it); throws as kriteriumText.
QString gesuchtesKriterium(const std::function<bool(const QString& feld)>& istDatumsfeld);

} // namespace zv
