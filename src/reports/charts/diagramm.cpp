#include "reports/charts/diagramm.h"

#include "platform/runtime/runtime_error.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace zv::charts
{

namespace
{

// Twelve clearly different colours, repeated from the thirteenth column on.
const std::array<QColor, 12> kFarben = {
    QColor(0x1f, 0x5f, 0xa8), QColor(0xd9, 0x53, 0x1e), QColor(0x3a, 0x9a, 0x3a), QColor(0xc8, 0x2a, 0x4e),
    QColor(0x7b, 0x4f, 0xa8), QColor(0xe3, 0xa3, 0x1b), QColor(0x1b, 0x9e, 0xa8), QColor(0x8c, 0x56, 0x3c),
    QColor(0xd6, 0x6b, 0xb0), QColor(0x6b, 0x7d, 0x2a), QColor(0x4f, 0x6d, 0xd6), QColor(0x80, 0x80, 0x80)};

constexpr int kHoechstensInDerLegende = 20; // beyond, the labels go under the bars

// A label as rich text, its blanks kept.
QString textHtml(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// A title of several lines ("\n", and the "\r" that some titles add after it), centred.
QString titelHtml(const QString& titel)
{
    QString text = titel;
    text.remove(QLatin1Char('\r'));
    return QStringLiteral("<center>") +
           text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</center>");
}

// The footnote, kept centred under the plot as the chart changes size.
void setzeFussnote(QChart& chart, const QString& fussnote)
{
    auto* text = new QGraphicsSimpleTextItem(fussnote, &chart);
    QFont schrift = chart.titleFont();
    schrift.setBold(false);
    text->setFont(schrift);
    const auto lege = [&chart, text] {
        const QRectF rahmen = chart.rect();
        const QRectF feld = text->boundingRect();
        text->setPos(rahmen.center().x() - feld.width() / 2.0, rahmen.bottom() - feld.height() - 4.0);
    };
    QMargins raender = chart.margins();
    raender.setBottom(int(text->boundingRect().height()) + 8);
    chart.setMargins(raender);
    QObject::connect(&chart, &QGraphicsWidget::geometryChanged, &chart, lege);
    lege();
}

} // namespace

Diagramm::Diagramm(int spalten, bool ganzeZahlen, QWidget* parent)
    : QChartView(parent), spalten_(std::size_t(std::max(0, spalten))), ganzeZahlen_(ganzeZahlen)
{
    setObjectName(QStringLiteral("VtChart1"));
    setRenderHint(QPainter::Antialiasing);
    zeichne();
}

void Diagramm::setSpaltenzahl(int spalten)
{
    gefuettert_ = true;
    spalten_.resize(std::size_t(std::max(0, spalten)));
    aktuell_ = 0;
}

void Diagramm::setTitel(const QString& titel)
{
    gefuettert_ = true;
    titel_ = titel;
}

void Diagramm::setFussnote(const QString& fussnote)
{
    gefuettert_ = true;
    fussnote_ = fussnote;
}

void Diagramm::waehleSpalte(int spalte)
{
    if (spalte < 1 || spalte > spaltenzahl())
        throw runtime::RuntimeError::standard(runtime::runtime_err::SubscriptOutOfRange);
    aktuell_ = spalte;
}

void Diagramm::setBeschriftung(const QString& beschriftung)
{
    gefuettert_ = true;
    if (aktuell_ > 0)
        spalten_.at(std::size_t(aktuell_ - 1)).beschriftung = beschriftung;
}

void Diagramm::setWert(double wert)
{
    gefuettert_ = true;
    if (aktuell_ > 0)
        spalten_.at(std::size_t(aktuell_ - 1)).wert = wert;
}

void Diagramm::fuelle(const Diagrammdaten& daten)
{
    if (daten.spaltenzahl)
        setSpaltenzahl(*daten.spaltenzahl);
    setTitel(daten.titel);
    if (daten.fussnote)
        setFussnote(*daten.fussnote);
    int k = 0;
    for (const Saeule& saeule : daten.saeulen) {
        waehleSpalte(++k);
        setBeschriftung(saeule.beschriftung);
        setWert(saeule.wert);
    }
    zeichne();
}

void Diagramm::baue(QChart& chart) const
{
    chart.setLocalizeNumbers(true);
    chart.setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundRoundness(0);
    QFont schrift = chart.titleFont();
    schrift.setPointSizeF(12);
    schrift.setBold(true);
    chart.setTitleFont(schrift);
    if (!gefuettert_)
        return;
    chart.setTitle(titelHtml(titel_));

    // One bar per column in a category of its own, each in its own colour: a stacked series in
    // which every set holds its value at its own column and nothing elsewhere.
    const int n = int(spalten_.size());
    const bool vieleSpalten = n > kHoechstensInDerLegende;
    // Many columns lie as rows, their labels beside them, the first at the top.
    QAbstractBarSeries* reihe =
        vieleSpalten ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries(&chart))
                     : new QStackedBarSeries(&chart);
    reihe->setBarWidth(0.8);
    double kleinster = 0.0;
    double groesster = 0.0;
    for (int k = 0; k < n; ++k) {
        auto* satz = new QBarSet(spalten_[std::size_t(k)].beschriftung, reihe);
        const int platz = vieleSpalten ? n - 1 - k : k; // rows are drawn from the bottom up
        for (int j = 0; j < n; ++j)
            satz->append(j == platz ? spalten_[std::size_t(k)].wert : 0.0);
        satz->setColor(kFarben.at(std::size_t(k) % kFarben.size()));
        satz->setBorderColor(kFarben.at(std::size_t(k) % kFarben.size()).darker(130));
        reihe->append(satz);
        kleinster = std::min(kleinster, spalten_[std::size_t(k)].wert);
        groesster = std::max(groesster, spalten_[std::size_t(k)].wert);
    }
    chart.addSeries(reihe);

    auto* kategorien = new QBarCategoryAxis(&chart);
    for (int k = 0; k < n; ++k)
        kategorien->append(vieleSpalten ? textHtml(spalten_[std::size_t(n - 1 - k)].beschriftung)
                                        : QString::number(k + 1));
    kategorien->setGridLineVisible(false);
    kategorien->setLabelsVisible(vieleSpalten);
    kategorien->setTruncateLabels(false);
    chart.addAxis(kategorien, vieleSpalten ? Qt::AlignLeft : Qt::AlignBottom);
    reihe->attachAxis(kategorien);

    auto* werte = new QValueAxis(&chart);
    if (kleinster == 0.0 && groesster == 0.0)
        groesster = ganzeZahlen_ ? 5.0 : 1.0;
    werte->setRange(kleinster, groesster);
    werte->applyNiceNumbers();
    werte->setLabelFormat(ganzeZahlen_ ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    chart.addAxis(werte, vieleSpalten ? Qt::AlignBottom : Qt::AlignLeft);
    reihe->attachAxis(werte);

    QLegend* legende = chart.legend();
    legende->setVisible(!vieleSpalten && n > 0);
    legende->setAlignment(n > 6 ? Qt::AlignRight : Qt::AlignBottom);
    // The legend writes its texts as rich text: the blanks of a label are kept as they are.
    const QList<QLegendMarker*> marken = legende->markers(reihe);
    for (int k = 0; k < marken.size() && k < n; ++k)
        marken[k]->setLabel(textHtml(spalten_[std::size_t(k)].beschriftung));
    if (!fussnote_.isEmpty())
        setzeFussnote(chart, fussnote_);
}

void Diagramm::zeichne()
{
    auto* neu = new QChart();
    baue(*neu);
    QChart* alt = chart();
    setChart(neu); // the view takes the new chart
    delete alt;
}

QImage Diagramm::bild(QSizeF groesse, double punkte) const
{
    QGraphicsScene szene;
    auto* chart = new QChart();
    szene.addItem(chart);
    baue(*chart);
    chart->setGeometry(QRectF(QPointF(0, 0), groesse));
    chart->layout()->activate();
    QImage bild((groesse * punkte).toSize(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    szene.render(&maler, QRectF(QPointF(0, 0), QSizeF(bild.size())), QRectF(QPointF(0, 0), groesse));
    return bild;
}

} // namespace zv::charts
