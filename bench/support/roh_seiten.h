#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The raw side of a print benchmark: pages drawn with QPdfWriter and QPainter as a careful Qt
// programmer draws a print laid out by hand, in millimetres from the page's top left corner, with
// the writer set up as the program's PDF output (600 dpi, no margins). Each raw side draws the same
// page content as the program's layout: the page head, the column captions, each row's texts in
// the same fonts and places, the totals and the page numbers, on as many pages.
namespace zv::bench
{

// A font of the layouts: the family at a size in points, without kerning as the layouts draw.
inline QFont schrift(double punkte, bool fett = false,
                     const QString& familie = QStringLiteral("Liberation Sans"))
{
    QFont font(familie);
    font.setPointSizeF(punkte);
    font.setBold(fett);
    font.setKerning(false);
    return font;
}

// The text flags of the layouts' boxes: top-aligned and wrapped.
constexpr int Links = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int Rechts = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
constexpr int Mitte = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// Cents as a German amount with thousands points: 123456 -> "1.234,56", -5 -> "-0,05".
inline QString betragText(std::int64_t cent)
{
    const bool negativ = cent < 0;
    std::uint64_t rest = negativ ? std::uint64_t(-cent) : std::uint64_t(cent);
    char puffer[40];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    *--p = char('0' + rest % 10);
    rest /= 10;
    *--p = char('0' + rest % 10);
    rest /= 10;
    *--p = ',';
    int stellen = 0;
    do {
        if (stellen == 3) {
            *--p = '.';
            stellen = 0;
        }
        *--p = char('0' + rest % 10);
        rest /= 10;
        ++stellen;
    } while (rest > 0);
    if (negativ)
        *--p = '-';
    return QString::fromLatin1(p, int(ende - p));
}

// A stored amount text ("1.234,56", "58,07", "12") as cents; 0 for an empty or missing text.
inline std::int64_t centVon(const char* text)
{
    if (!text)
        return 0;
    std::int64_t ganz = 0, bruch = 0;
    int bruchStellen = -1;
    bool negativ = false;
    for (const char* c = text; *c; ++c) {
        if (*c == '-')
            negativ = true;
        else if (*c == ',')
            bruchStellen = 0;
        else if (*c >= '0' && *c <= '9') {
            if (bruchStellen < 0)
                ganz = ganz * 10 + (*c - '0');
            else if (bruchStellen < 2) {
                bruch = bruch * 10 + (*c - '0');
                ++bruchStellen;
            }
        }
    }
    if (bruchStellen == 1)
        bruch *= 10;
    const std::int64_t wert = ganz * 100 + bruch;
    return negativ ? -wert : wert;
}

class RohSeiten
{
  public:
    static constexpr double ProMm = 600 / 25.4;

    explicit RohSeiten(const QString& datei, bool quer = false) : pdf_(datei)
    {
        pdf_.setResolution(600);
        pdf_.setCreator(QStringLiteral("Zorbel-Vendrak"));
        pdf_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0)));
        if (!maler_.begin(&pdf_)) {
            std::fprintf(stderr, "the raw PDF %s cannot be written\n", qPrintable(datei));
            std::exit(1);
        }
    }

    void neueSeite()
    {
        pdf_.newPage();
        ++seite_;
    }
    // The page drawn on, from 1.
    int seite() const { return seite_; }

    static QRectF mm(double x, double y, double breite, double hoehe)
    {
        return QRectF(x * ProMm, y * ProMm, breite * ProMm, hoehe * ProMm);
    }

    void text(const QFont& font, double x, double y, double breite, double hoehe, int flags,
              const QString& inhalt, const QColor& farbe = Qt::black)
    {
        if (!fontGesetzt_ || !(font == font_)) {
            maler_.setFont(font);
            font_ = font;
            fontGesetzt_ = true;
        }
        maler_.setPen(farbe);
        maler_.drawText(mm(x, y, breite, hoehe), flags, inhalt);
    }
    void linie(double x1, double y1, double x2, double y2, double breite, const QColor& farbe = Qt::black)
    {
        maler_.setPen(QPen(farbe, std::max(breite * ProMm, 1.0), Qt::SolidLine, Qt::SquareCap));
        maler_.drawLine(QLineF(x1 * ProMm, y1 * ProMm, x2 * ProMm, y2 * ProMm));
    }
    void flaeche(double x, double y, double breite, double hoehe, const QColor& farbe)
    {
        maler_.fillRect(mm(x, y, breite, hoehe), farbe);
    }
    void rahmen(double x, double y, double breite, double hoehe, double staerke,
                const QColor& farbe = Qt::black)
    {
        maler_.setPen(QPen(farbe, std::max(staerke * ProMm, 1.0)));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawRect(mm(x, y, breite, hoehe));
    }
    QPainter& maler() { return maler_; }
    QPdfWriter& pdf() { return pdf_; }

  private:
    QPdfWriter pdf_;
    QPainter maler_;
    QFont font_;
    bool fontGesetzt_ = false;
    int seite_ = 1;
};

} // namespace zv::bench
