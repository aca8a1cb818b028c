#include "banking/transfers/zahlschein_bild.h"

#include "banking/transfers/gutschrift_felder.h"

#include <QPainter>
#include <QPainterPath>

namespace zv::gutschrift
{
namespace
{

// Colours of the form: the pale red ground, the red print, the white writing boxes.
const QColor Formgrund(252, 222, 212);
const QColor Formdruck(196, 48, 38);
const QColor Schreibfeld(255, 255, 255);

constexpr int Links = 16;
constexpr int Rechts = 770; // right edge of the full-width boxes
constexpr int Zeilenhoehe = 40;
constexpr int Oben = 8;
constexpr int Kastenhoehe = 24;
constexpr int Zellenbreite = 20; // one character cell of the machine-readable boxes
constexpr int Bildbreite = 806;
constexpr int Bildhoehe = Oben + 11 * Zeilenhoehe + 10;

struct Kasten {
    int feld; // -1: a box of the paper without a field (signature)
    int zeile;
    int links;
    int rechts;
    const char* beschriftung;
    bool zellen; // character cells drawn in the box
};

// The boxes row by row as on the paper; row 1 holds the title.
constexpr Kasten Kaesten[] = {
    {Bank1, 0, Links, 560, "Name und Sitz des überweisenden Kreditinstituts", false},
    {BIC, 0, 580, Rechts, "BIC", true},
    {Empfaenger, 2, Links, Rechts,
     "Angaben zum Zahlungsempfänger: Name, Vorname/Firma (max. 27 Stellen, bei maschineller Beschriftung "
     "max. 35 Stellen)",
     true},
    {IBAN2, 3, Links, Rechts, "IBAN", true},
    {BIC2, 4, Links, 400, "BIC des Kreditinstituts/Zahlungsdienstleisters (8 oder 11 Stellen)", true},
    {Bank2, 5, Links, 400, "Kreditinstitut des Zahlungsempfängers", false},
    {Waehrung, 5, 420, 500, "Währung", true},
    {Betrag, 5, 520, Rechts, "Betrag: Euro, Cent", true},
    {Verwzweck1, 6, Links, Rechts,
     "Kunden-Referenznummer - Verwendungszweck, ggf. Name und Anschrift des Zahlers", true},
    {Verwzweck2, 7, Links, Rechts,
     "noch Verwendungszweck (insgesamt max. 2 Zeilen à 27 Stellen, bei maschineller Beschriftung max. 2 "
     "Zeilen à 35 Stellen)",
     true},
    {Vendrakgeber, 8, Links, Rechts,
     "Angaben zum Kontoinhaber/Zahler: Name, Vorname/Firma, Ort (max. 27 Stellen, keine Straßen- oder "
     "Postfachangaben)",
     true},
    {IBAN1, 9, Links, 680, "IBAN", true},
    {Datum, 10, Links, 200, "Datum", false},
    {-1, 10, 220, Rechts, "Unterschrift(en)", false},
};

QRect kastenRechteck(const Kasten& kasten)
{
    const int oben = Oben + kasten.zeile * Zeilenhoehe + 13;
    return {kasten.links, oben, kasten.rechts - kasten.links, Kastenhoehe};
}

const Kasten& kastenVon(int feld)
{
    for (const Kasten& kasten : Kaesten) {
        if (kasten.feld == feld)
            return kasten;
    }
    return Kaesten[0];
}

void zeichneKasten(QPainter& maler, const Kasten& kasten)
{
    const QRect rechteck = kastenRechteck(kasten);
    QFont klein = maler.font();
    klein.setPixelSize(9);
    maler.setFont(klein);
    maler.setPen(Formdruck);
    maler.drawText(QRect(kasten.links, rechteck.top() - 12, kasten.rechts - kasten.links, 11),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kasten.beschriftung));
    if (kasten.feld < 0) {
        maler.drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
        return;
    }
    maler.fillRect(rechteck, Schreibfeld);
    maler.drawRect(rechteck);
    if (!kasten.zellen)
        return;
    // The cell marks at the foot of the box, as on the machine-readable lines of the paper.
    for (int x = rechteck.left() + Zellenbreite; x < rechteck.right(); x += Zellenbreite)
        maler.drawLine(x, rechteck.bottom() - 5, x, rechteck.bottom());
}

void zeichneTitel(QPainter& maler)
{
    const int oben = Oben + Zeilenhoehe;
    QFont titel = maler.font();
    titel.setPixelSize(17);
    titel.setBold(true);
    maler.setFont(titel);
    maler.setPen(Formdruck);
    maler.drawText(QRect(Links, oben + 4, 330, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("SEPA-Überweisung/Zahlschein"));
    QFont hinweis = maler.font();
    hinweis.setPixelSize(9);
    hinweis.setBold(false);
    maler.setFont(hinweis);
    maler.drawText(QRect(350, oben + 4, Rechts - 350, 30),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QStringLiteral("Für Überweisungen in Deutschland, in andere EU-/EWR-Staaten und in die "
                                  "Schweiz sowie nach Monaco in Euro.\nBitte Meldepflicht gemäß "
                                  "Außenwirtschaftsverordnung beachten!"));
}

} // namespace

Zahlscheinbild::Zahlscheinbild(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(sizeHint());
}

QSize Zahlscheinbild::sizeHint() const
{
    return {Bildbreite, Bildhoehe};
}

QRect Zahlscheinbild::feldRechteck(int feld)
{
    return kastenRechteck(kastenVon(feld));
}

QRect Zahlscheinbild::zeichenRechteck(int feld)
{
    const QRect kasten = feldRechteck(feld);
    return {kasten.right() + 6, kasten.top() + 3, 18, 18};
}

void Zahlscheinbild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), Formgrund);
    maler.setPen(QPen(Formdruck, 2));
    maler.drawRect(rect().adjusted(1, 1, -2, -2));
    maler.setPen(QPen(Formdruck, 1));
    zeichneTitel(maler);
    for (const Kasten& kasten : Kaesten)
        zeichneKasten(maler, kasten);
    // The red band at the left edge of the line of the originator, as on the paper.
    const QRect iban = feldRechteck(IBAN1);
    maler.fillRect(QRect(iban.right() + 30, iban.top(), Rechts - iban.right() - 30, iban.height()),
                   Formdruck);
    QFont klein = maler.font();
    klein.setPixelSize(11);
    klein.setBold(true);
    maler.setFont(klein);
    maler.setPen(Schreibfeld);
    maler.drawText(QRect(iban.right() + 30, iban.top(), Rechts - iban.right() - 30, iban.height()),
                   Qt::AlignCenter, QStringLiteral("16"));
}

QPixmap markenbild(Markenbild bild, int groesse)
{
    QPixmap pixmap(groesse, groesse);
    pixmap.fill(Qt::transparent);
    QPainter maler(&pixmap);
    maler.setRenderHint(QPainter::Antialiasing);
    const double s = groesse;
    switch (bild) {
    case Markenbild::Richtig: {
        maler.setPen(QPen(QColor(30, 140, 40), s / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath haken;
        haken.moveTo(s * 0.15, s * 0.55);
        haken.lineTo(s * 0.42, s * 0.8);
        haken.lineTo(s * 0.85, s * 0.2);
        maler.drawPath(haken);
        break;
    }
    case Markenbild::Falsch:
        maler.setPen(QPen(QColor(200, 30, 30), s / 6, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.8, s * 0.8));
        maler.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.2, s * 0.8));
        break;
    case Markenbild::KeinVerfahren:
        maler.setPen(QPen(QColor(120, 120, 120), s / 6, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(QPointF(s * 0.2, s * 0.5), QPointF(s * 0.8, s * 0.5));
        break;
    }
    return pixmap;
}

} // namespace zv::gutschrift
