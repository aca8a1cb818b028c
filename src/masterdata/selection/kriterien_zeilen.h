#pragma once

#include "masterdata/kinds/jet_criteria.h"
#include "masterdata/kinds/masterdata_kind.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;

namespace zv
{

// The two rows of field, operator and value joined by "and" or "or" that the search, criteria and
// filter dialogs of every kind of master data share.
class KriterienZeilen : public QWidget
{
    Q_OBJECT

  public:
    struct Optionen {
        QStringList operatoren = {"=", "<>", ">", ">=", "<", "<=", "Like", "IS"};
        QStringList spaltenkoepfe = {"Feldname:", "Operator:", "Suchdaten:"}; // above the three columns
        int anzahlFelder = -1;           // the first n fields of the kind (-1: all)
        bool datumNormalisieren = false; // a date field's value becomes "dd.mm.yyyy" when left
        bool wertLaengeNachFeld =
            false; // choosing a field empties the value and limits it to the field's size
        bool verknuepfungEditierbar = false;
        // When set, choosing a field empties the value and rebuilds the row's operator list with
        // nothing chosen (the preselection of row 1 at load counts as a choice).
        std::function<QStringList(int position)> operatorenFuerFeld = {};
        // When set, the longest value after a field is chosen (0: no limit); else the field's size
        // where wertLaengeNachFeld asks for it.
        std::function<int(int position)> laengeFuerFeld = {};
    };

    KriterienZeilen(const MasterDataKind& kind, const QStringList& beschriftungen, Optionen optionen,
                    QWidget* parent = nullptr);

    QComboBox* cFeldname(int i) const { return feld_[std::size_t(i)]; }
    QComboBox* cOperator(int i) const { return operator_[std::size_t(i)]; }
    QLineEdit* cEdit(int i) const { return wert_[std::size_t(i)]; }
    QComboBox* Combo1() const { return verknuepfung_; }

    bool hatFeld(int i) const;
    bool hatOperator(int i) const;
    // The row as handed over: the field's database name, the operator's text, the value as typed.
    KriteriumZeile zeile(int i) const;
    QString verknuepfung() const;
    // Writes the rows into the search hand-over globals (row 2 without a field: three empty texts).
    void schreibeSuchUebergabe() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void feldGewaehlt(int i);
    void wertVerlassen(int i);

    const MasterDataKind& kind_;
    Optionen optionen_;
    std::array<QComboBox*, 2> feld_{};
    std::array<QComboBox*, 2> operator_{};
    std::array<QLineEdit*, 2> wert_{};
    QComboBox* verknuepfung_ = nullptr;
};

// The free captions of a kind, read again from its caption table (the rows read so far on an error,
// which shows the error box).
QStringList leseBeschriftungen(const MasterDataKind& kind);

} // namespace zv
