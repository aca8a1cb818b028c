#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::ui
{
class BoundGrid;
}
namespace zv::report
{
class PreviewViewer;
class ReportControl;
} // namespace zv::report

namespace zv::zahlung
{

// The incoming-payments window: the open orders and invoices (Rechnungsfilter) in the grid, oldest
// document date first; for the invoice in hand its address, its positions in the work table
// Bestell_Tabelle and its preview on the invoice layout chosen in the list; "Bezahlt" opens the
// entry of payment date and way, "Über&nehmen" books the payment, and the invoice leaves the grid.
class ZahlEing2 : public QDialog
{
    Q_OBJECT
  public:
    explicit ZahlEing2(QWidget* parent = nullptr);
    ~ZahlEing2() override;

    ui::BoundGrid* sevgrid1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* ZdText = nullptr;
    QComboBox* ZwCombo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* EndButton = nullptr;
    QListWidget* List1 = nullptr;
    std::array<QLabel*, 4> Label1{};
    QFrame* Frame1 = nullptr;
    report::PreviewViewer* LLViewer = nullptr;

    // The file name of the layout at List1's index (List3 of the window).
    QString layoutDatei(int index) const;

    // Rebuilds the grid from Rechnungsfilter; the first row becomes current.
    void RefreshGrid();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void baueFenster();
    void richteSpaltenEin();
    void zeileGewechselt(int zeile);
    void layoutGeklickt();
    void buchen();
    void eingabeOeffnen(bool offen);
    void datumVerlassen();
    QString zelle(int zeile, const QString& feld) const;

    void FormularPreview(const QString& layoutPfad);

    report::ReportControl* ListLabel1 = nullptr;
    QStringList layoutDateien_;
    bool gridLaedt_ = false;
};

} // namespace zv::zahlung
