#include "app/dialogs/frmKalender.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{
namespace
{

const QColor Weiss(255, 255, 255);
const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);
const QColor Hellgruen(128, 255, 128);

void setzeFarben(QLabel* label, const QColor& text, const QColor& hintergrund)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, hintergrund);
    label->setPalette(palette);
}

void setzeTextfarbe(QLabel* label, const QColor& text)
{
    setzeFarben(label, text, label->palette().color(QPalette::Window));
}

} // namespace

frmKalender::frmKalender(QWidget* parent, QDate heute) : QDialog(parent), heute_(heute)
{
    setWindowTitle(QStringLiteral("Kalender"));
    QPalette hintergrund = palette();
    hintergrund.setColor(QPalette::Window,
                         QColor(G().Farbe_Dialog_R, G().Farbe_Dialog_G, G().Farbe_Dialog_B));
    setPalette(hintergrund);
    setAutoFillBackground(true);

    MonatLabel = new QLabel(this);
    JahrLabel = new QLabel(this);
    List1 = new QListWidget(this);
    ZurueckButton = new QPushButton(QStringLiteral("Monat &zurück"), this);
    WeiterButton = new QPushButton(QStringLiteral("Monat &weiter"), this);
    EndButton = new QPushButton(QStringLiteral("&Beenden"), this);
    for (QPushButton* knopf : {ZurueckButton, WeiterButton, EndButton}) {
        knopf->setAutoDefault(false);
    }

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(MonatLabel);
    kopf->addStretch();
    kopf->addWidget(JahrLabel);
    auto* raster = new QGridLayout;
    const char* wochentage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int spalte = 0; spalte < 7; ++spalte) {
        auto* label = new QLabel(QString::fromLatin1(wochentage[spalte]), this);
        label->setAlignment(Qt::AlignCenter);
        raster->addWidget(label, 0, spalte);
    }
    for (int i = 0; i < 42; ++i) {
        Tage[i] = new QLabel(this);
        Tage[i]->setAlignment(Qt::AlignCenter);
        Tage[i]->setAutoFillBackground(true);
        Tage[i]->setMinimumSize(28, 22);
        raster->addWidget(Tage[i], 1 + i / 7, i % 7);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ZurueckButton);
    knoepfe->addWidget(WeiterButton);
    knoepfe->addStretch();
    knoepfe->addWidget(EndButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(raster);
    layout->addWidget(List1);
    layout->addLayout(knoepfe);

    connect(WeiterButton, &QPushButton::clicked, this, [this] {
        Monat_Weiter();
        setFocus();
    });
    connect(ZurueckButton, &QPushButton::clicked, this, [this] {
        monatZurueck();
        setFocus();
    });
    connect(EndButton, &QPushButton::clicked, this, &QDialog::accept);

    monat_ = heute_.month();
    jahr_ = std::clamp(heute_.year(), Erstes_Jahr, Letztes_Jahr);
    Setze_Jahr();
    Zeige_Monat();
}

void frmKalender::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::centreOnScreen(this);
    WeiterButton->setFocus();
}

void frmKalender::keyReleaseEvent(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (event->key() == Qt::Key_PageDown) {
            Monat_Weiter();
            return;
        }
        if (event->key() == Qt::Key_PageUp) {
            monatZurueck();
            return;
        }
    }
    QDialog::keyReleaseEvent(event);
}

void frmKalender::Monat_Weiter()
{
    if (monat_ < 12) {
        ++monat_;
    } else if (jahr_ < Letztes_Jahr) {
        monat_ = 1;
        ++jahr_;
        Setze_Jahr();
    }
    Zeige_Monat();
}

void frmKalender::monatZurueck()
{
    if (monat_ > 1) {
        --monat_;
    } else if (jahr_ > Erstes_Jahr) {
        monat_ = 12;
        --jahr_;
        Setze_Jahr();
    }
    Zeige_Monat();
}

void frmKalender::Setze_Jahr()
{
    setzeFebruar(G(), jahr_);
    feiertage_ = Berechne_Feiertage(jahr_);
}

void frmKalender::Zeige_Monat()
{
    for (QLabel* tag : Tage) {
        tag->clear();
        setzeFarben(tag, Schwarz, Weiss);
    }
    List1->clear();
    MonatLabel->setText(G().Monatsnamen[monat_ - 1]);
    JahrLabel->setText(QString::number(jahr_));

    const QDate erster(jahr_, monat_, 1);
    const int start = erster.dayOfWeek() - 1; // Monday 0 .. Sunday 6
    const int tage = erster.daysInMonth();
    for (int tag = 1; tag <= tage; ++tag) {
        const int p = start + tag - 1;
        QLabel* label = Tage[p];
        const bool sonntag = (p + 1) % 7 == 0;
        if (sonntag) {
            setzeFarben(label, Rot, Weiss);
        } else if (QDate(jahr_, monat_, tag) == heute_) {
            setzeFarben(label, Schwarz, Hellgruen);
        }
        label->setText(QString::number(tag));
        for (const Feiertag& feiertag : feiertage_) {
            if (feiertag.Tag != tag || feiertag.Monat != monat_) {
                continue;
            }
            const bool nurSchwarz =
                feiertag.Name == QLatin1String("Heiligabend") || feiertag.Name == QLatin1String("Silvester");
            if (!nurSchwarz) {
                setzeTextfarbe(label, Rot);
            }
            List1->addItem(QString::number(tag) + QStringLiteral(". ") + feiertag.Name);
        }
    }
}

} // namespace zv
