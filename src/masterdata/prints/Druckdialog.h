#pragma once

#include "masterdata/prints/druckauswahl_listen.h"
#include "masterdata/selection/row_selection.h"
#include "masterdata/prints/stammdatendruck.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv
{
namespace report
{
class Job;
}

// What a print dialog of master data prints: one record, all or filtered records in an order, the
// marked records, or one label or card without record data.
enum class Druckmodus { Datensatz, Serie, Markiert, OhneDaten };

// What sets one print dialog apart from its twins.
struct Druckdialogart {
    QString fenster;
    QString titel;
    const MasterDataKind* art = nullptr;
    report::ProjectKind projekt = report::ProjectKind::Label;
    QString vorgaben;     // the preset editor's window name
    QString markierung;   // the marking grid's window name
    QString filtereditor; // the filter editor's window name; empty: no filter frame
    struct FesteSortierung {
        QString text;
        QString beschreibung;
        QString sortierung;
    };
    FesteSortierung sortierung[2]; // empty text: no sort frame (or the article list's sort fields)
    bool minusAbsteigend = false;  // customers: a stored name "-Plz" sorts descending
    Stammdatenwerte werte{};
    std::vector<std::pair<Druckmodus, QString>> modi;
    bool sortfelder = false; // articles' lists: five sort fields
    QString filterTitel = QStringLiteral("Adressen-Filter (Daten auf bestimmte Adressen beschränken)");
    QString keinFilter = QStringLiteral("Kein Filter/Alle Adresen");
    QString keinFilterText = QStringLiteral("Kein Filter/Alle Adressen");
};

// The label, list and card dialogs: Etiketten, Verk_Etiketten, LftEtiketten, ArtEtiketten, Listen,
// Verk_Listen, LftListen, ArtListen, Verk_Formulare, LftFormulare.
const std::vector<Druckdialogart>& druckdialogarten();
const Druckdialogart& druckdialogart(const QString& fenster);

// The print dialog of one kind of master data and one kind of layout: a layout from the presets, a
// print mode, an order and a saved filter; the editors of orders, filters and presets; the designer
// on the chosen or another layout.
class Druckdialog : public QDialog
{
    Q_OBJECT

  public:
    explicit Druckdialog(const Druckdialogart& art, QWidget* parent = nullptr);
    ~Druckdialog() override;

    QRadioButton* option(Druckmodus modus) const;
    QLabel* Label1 = nullptr; // the record of the master window
    QListWidget* List1 = nullptr;
    QLabel* BeschreibungLabel = nullptr;
    QRadioButton* SortOption[2] = {nullptr, nullptr};
    QListWidget* SortList = nullptr;
    QLabel* SortBeschreibungLabel = nullptr;
    QComboBox* Combo1[5] = {nullptr, nullptr, nullptr, nullptr, nullptr}; // the articles' sort fields
    QRadioButton* FilterOption = nullptr;
    QListWidget* FilterList1 = nullptr;
    QLabel* FilterBeschreibungLabel = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* DesignerButton = nullptr;
    QPushButton* EndButton = nullptr;
    QPushButton* Command1 = nullptr; // sort editor (articles' lists: empties the sort fields)
    QPushButton* Command2 = nullptr; // filter editor
    QPushButton* Command3 = nullptr; // preset editor
    QPushButton* Command4 = nullptr; // designer on the chosen preset

    report::Job& job() { return *job_; }

  private:
    void baueAuswahl(QGridLayout* raster);
    void ladeVorgaben(bool einzigeWaehlen);
    void ladeSortierungen();
    void ladeFilter();
    void waehleFesteSortierung(int index);
    void lade();
    void drucken();
    void druckeMit(Druckmodus modus, const QString& layout, const RowSelection& auswahl);
    // The chosen order; nothing when a stored one names a field the table does not have.
    std::optional<QString> gewaehlteSortierung() const;
    QString gewaehlterFilter() const;
    std::optional<QString> gewaehltesLayout() const;
    void designer(const QString& layout);
    void designerAufGewaehltem();
    void designerAufDatei();

    const Druckdialogart& art_;
    std::unique_ptr<report::Job> job_;
    std::vector<std::pair<Druckmodus, QRadioButton*>> modi_;
    std::vector<Vorgabe> vorgaben_;
    std::vector<Druckreihenfolge> reihenfolgen_;
    std::vector<Druckfilter> filter_;
    QButtonGroup* sortGruppe_ = nullptr;
};

} // namespace zv
