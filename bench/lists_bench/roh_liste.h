#pragma once

#include "platform/print/font_table.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zv::bench
{

// The raw side's drawing of a list as the lists' report windows lay out their pages, written with
// QPdfWriter in twips (1440 dpi) on A4: margins of 567 twips left and right, 720 at the top and 1080
// at the bottom; on the first page the title block (a rule, the title and today's date in Cambria
// 12 bold italic, a rule); the column captions on a grey row over an empty row, again at the top of
// every further page; one row of 25 twips padding above and below a line of text per record, each
// cell 60 twips in from its column's edges (the columns narrowed alike when wider than the page);
// "Seite N" centred at the foot of every further page; the closing lines three empty lines under
// the table.
class RohListe
{
  public:
    struct Spalte {
        double breite; // twips
        bool rechts = false;
    };

    RohListe(const QString& datei, const QString& titel, std::vector<Spalte> spalten, const QStringList& kopf,
             double punkte)
        : pdf_(datei), spalten_(std::move(spalten)), kopf_(kopf),
          zeile_(schrift(QStringLiteral("Cambria"), punkte)),
          fuss_(schrift(QStringLiteral("Arial"), 9, false)), masse_(zeile_)
    {
        pdf_.setResolution(1440);
        pdf_.setCreator(QStringLiteral("Zorbel-Vendrak"));
        pdf_.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!maler_.begin(&pdf_)) {
            std::fprintf(stderr, "the raw PDF %s cannot be written\n", qPrintable(datei));
            std::exit(1);
        }
        double summe = 0;
        for (const Spalte& s : spalten_)
            summe += s.breite;
        const double verfuegbar = Breite - 2 * Rand;
        const double faktor = summe > verfuegbar ? verfuegbar / summe : 1.0;
        for (Spalte& s : spalten_)
            s.breite *= faktor;
        tabellenbreite_ = summe * faktor;
        zeilenhoehe_ = masse_.lineSpacing() + 2 * AbstandY;
        // The title block.
        const QFont titelschrift = schrift(QStringLiteral("Cambria"), 12);
        const double titelzeile = QFontMetricsF(titelschrift).lineSpacing();
        linie(Oben);
        y_ = Oben + titelzeile;
        text(titelschrift, Rand, y_, titel);
        y_ += 2 * titelzeile;
        text(titelschrift, Rand, y_, heute());
        y_ += 2 * titelzeile;
        linie(y_);
        y_ += 2 * titelzeile;
        kopfzeilen();
        seitenanfang_ = y_;
    }
    ~RohListe() { maler_.end(); }

    // A row of cells; a blank cell draws nothing, a blank row is an empty row.
    void zeile(const QStringList& zellen)
    {
        if (!passt(zeilenhoehe_))
            neueSeite();
        double x = Rand;
        for (std::size_t c = 0; c < spalten_.size(); ++c) {
            const QString& t = c < std::size_t(zellen.size()) ? zellen[qsizetype(c)] : QString();
            if (!t.trimmed().isEmpty()) {
                maler_.setFont(zeile_);
                maler_.drawText(
                    QRectF(x + AbstandX, y_ + AbstandY, spalten_[c].breite - 2 * AbstandX, masse_.height()),
                    (spalten_[c].rechts ? Qt::AlignRight : Qt::AlignLeft) | Zeilenflags, t);
            }
            x += spalten_[c].breite;
        }
        y_ += zeilenhoehe_;
    }

    // The closing lines: three empty lines of the table's font, then the lines in Cambria bold italic.
    void schluss(const QStringList& zeilen, double punkte)
    {
        for (int i = 0; i < 3; ++i) {
            if (!passt(masse_.lineSpacing()))
                neueSeite();
            y_ += masse_.lineSpacing();
        }
        const QFont font = schrift(QStringLiteral("Cambria"), punkte);
        const double hoehe = QFontMetricsF(font).lineSpacing();
        for (const QString& z : zeilen) {
            if (!passt(hoehe))
                neueSeite();
            text(font, Rand, y_, z);
            y_ += hoehe;
        }
    }

  private:
    static constexpr double Breite = 11905.51, Hoehe = 16837.80, Rand = 567, Oben = 720, Unten = 1080;
    static constexpr double AbstandX = 60, AbstandY = 25;
    static constexpr double FussUnten = Unten / 2; // the foot's baseline over the page's lower edge
    static constexpr int Zeilenflags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

    // The lists' fonts: sized in twips, bold italic, without hinting.
    static QFont schrift(const QString& familie, double punkte, bool fettKursiv = true)
    {
        QFont font(print::systemFontFamily(familie));
        font.setPixelSize(int(std::lround(punkte * 20)));
        font.setBold(fettKursiv);
        font.setItalic(fettKursiv);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }
    static QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
    void text(const QFont& font, double x, double y, const QString& t)
    {
        maler_.setFont(font);
        maler_.drawText(QRectF(x, y, Breite - Rand - x, QFontMetricsF(font).height()),
                        Qt::AlignLeft | Zeilenflags, t);
    }
    void linie(double y)
    {
        maler_.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::FlatCap));
        maler_.drawLine(QLineF(Rand, y, Breite - Rand, y));
    }
    // The captions on their grey row and the empty row under it.
    void kopfzeilen()
    {
        maler_.fillRect(QRectF(Rand, y_, tabellenbreite_, zeilenhoehe_), QColor(160, 160, 160));
        zeile(kopf_);
        y_ += zeilenhoehe_;
    }
    bool passt(double hoehe) const { return y_ <= seitenanfang_ || y_ + hoehe <= Hoehe - Unten + 0.01; }
    void neueSeite()
    {
        pdf_.newPage();
        ++seite_;
        y_ = Oben;
        seitenanfang_ = y_; // the captions always stand on the new page
        kopfzeilen();
        seitenanfang_ = y_;
        const QString nummer = QStringLiteral("Seite %1").arg(seite_);
        const QFontMetricsF fussmasse(fuss_);
        maler_.setFont(fuss_);
        maler_.drawText(
            QRectF(Rand, Hoehe - FussUnten - fussmasse.ascent(), Breite - 2 * Rand, fussmasse.height()),
            Qt::AlignHCenter | Zeilenflags, nummer);
    }

    QPdfWriter pdf_;
    QPainter maler_;
    std::vector<Spalte> spalten_;
    QStringList kopf_;
    QFont zeile_, fuss_;
    QFontMetricsF masse_;
    double tabellenbreite_ = 0, zeilenhoehe_ = 0, y_ = 0, seitenanfang_ = 0;
    int seite_ = 1;
};

} // namespace zv::bench
