#pragma once

#include "reports/charts/diagrammdaten.h"

#include <QChartView>
#include <QImage>
#include <QString>
#include <vector>

class QChart;

namespace zv::charts
{

// The chart of every statistics window (`VtChart1`): one data row of columns, each a bar of its own
// colour with its label on the axis, a title, an optional footnote under the plot and a value axis
// in German number format (whole numbers at whole steps for counts). It is fed by the operations of the chart
// windows, in their order: the column count, the title, the footnote, then for each column its selection, its
// label and its value.
class Diagramm : public QChartView
{
    Q_OBJECT
  public:
    // `spalten`: the column count of the design (the month charts have 12); `ganzeZahlen`: the
    // values are counts, so the axis shows whole numbers.
    explicit Diagramm(int spalten, bool ganzeZahlen, QWidget* parent = nullptr);

    void setSpaltenzahl(int spalten);
    void setTitel(const QString& titel);
    void setFussnote(const QString& fussnote);
    // Selects column 1 to n for the label and the value that follow; error 9 outside.
    void waehleSpalte(int spalte);
    void setBeschriftung(const QString& beschriftung);
    void setWert(double wert);
    // All of it in the order above, then drawn.
    void fuelle(const Diagrammdaten& daten);
    // Draws what was fed so far.
    void zeichne();

    int spaltenzahl() const { return int(spalten_.size()); }
    const QString& titel() const { return titel_; }
    const QString& fussnote() const { return fussnote_; }
    // Column k, counted from 1.
    const Saeule& spalte(int k) const { return spalten_.at(std::size_t(k - 1)); }
    // Whether anything was fed since the window opened.
    bool gefuettert() const { return gefuettert_; }

    // The chart as drawn for paper: `groesse` in screen units (1/96 inch), every unit `punkte`
    // pixels wide.
    QImage bild(QSizeF groesse, double punkte) const;

  private:
    void baue(QChart& chart) const;

    std::vector<Saeule> spalten_;
    QString titel_;
    QString fussnote_;
    int aktuell_ = 0;
    bool ganzeZahlen_;
    bool gefuettert_ = false;
};

} // namespace zv::charts
