#pragma once

#include "reports/charts/diagrammdaten.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <optional>

class QFrame;
class QPagedPaintDevice;
class QPushButton;
class QVBoxLayout;

namespace zv::charts
{

class Diagramm;

// What tells one chart window from another.
struct Diagrammfensterart {
    QString name;             // the window's name, "Statistik7"
    QString titel;            // its caption; empty for the windows without one
    int spalten = 0;          // the chart's column count by design (0 where the load sets it)
    bool ganzeZahlen = false; // counts rather than sums
    bool sanduhr = true;      // the hourglass while the chart is computed
};

// Computes the chart's data; nothing when there is nothing to show (the computation has told the
// user why).
using Diagrammberechnung = std::function<std::optional<Diagrammdaten>()>;

// The chart window of every statistics chart: the chart `VtChart1` and, in `Frame1`, the buttons
// "Drucker-Setup" (the printer's page set-up), "&Drucken" (prints the chart on that printer) and
// "&Beenden". The chart is computed and fed once, when the window loads; an error of the
// computation shows the error box and leaves the chart as far as it was fed.
class Diagrammfenster : public QDialog
{
    Q_OBJECT
  public:
    Diagrammfenster(Diagrammfensterart art, Diagrammberechnung berechnung, QWidget* parent = nullptr);
    ~Diagrammfenster() override;

    // Centres the window, computes and feeds the chart.
    virtual void load();

    Diagramm& VtChart1() const { return *chart_; }
    QFrame* Frame1() const { return frame_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* EndButton() const { return endButton_; }
    // The printer that "Drucker-Setup" sets up and "&Drucken" prints on (a PDF file when it has an
    // output file name).
    QPrinter& drucker() { return drucker_; }

    // Draws the chart on one page of the device, in the paper size, orientation and margins of the
    // printer's page set-up. Throws the error that the error box shows when the device fails.
    void druckeAuf(QPagedPaintDevice& geraet);

  protected:
    // Computes and feeds the chart once more (the article windows, for every article shown).
    void berechne();
    // Room above the chart for a window's own fields.
    QVBoxLayout* inhalt() const { return inhalt_; }

  private:
    void druckerSetup();
    void drucke();

    Diagrammfensterart art_;
    Diagrammberechnung berechnung_;
    QPrinter drucker_;
    Diagramm* chart_ = nullptr;
    QFrame* frame_ = nullptr;
    QVBoxLayout* inhalt_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
};

} // namespace zv::charts
