#include "masterdata/articles/artikel_bild.h"

#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "app/state/system_services.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/editing/keep_room.h"
#include "platform/ui/messages/error_box.h"

#include <QEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

namespace zv::artikel
{

QImage ladeBild(const QString& pfad)
{
    QImageReader leser(pfad);
    leser.setAutoTransform(true);
    const QImage bild = leser.read();
    if (bild.isNull()) {
        throw runtime::RuntimeError::standard(leser.error() == QImageReader::FileNotFoundError
                                                  ? runtime::runtime_err::FileNotFound
                                                  : runtime::runtime_err::PathFileAccessError);
    }
    return bild;
}

QPixmap Bildvorschauen::vorschau(const QString& pfad)
{
    if (const QPixmap* bekannt = bilder_.object(pfad)) {
        return *bekannt;
    }
    return vorschau(pfad, ladeBild(pfad));
}

QPixmap Bildvorschauen::vorschau(const QString& pfad, const QImage& bild)
{
    const QPixmap klein =
        QPixmap::fromImage(bild.scaled(groesse_, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bilder_.insert(pfad, new QPixmap(klein));
    return klein;
}

Bildfeld::Bildfeld(QWidget& fenster, std::function<bool()> gezeigt)
    : QObject(&fenster), fenster_(fenster), gezeigt_(std::move(gezeigt)), vorschau_(new QLabel(&fenster)),
      pfadLabel_(new QLabel(&fenster)),
      auswahlKnopf_(new QPushButton(QStringLiteral("Aus&wählen"), &fenster)),
      loeschKnopf_(new QPushButton(QStringLiteral("Löschen"), &fenster))
{
    vorschau_->setObjectName(QStringLiteral("picVorschau"));
    vorschau_->setFrameShape(QFrame::StyledPanel);
    vorschau_->setAlignment(Qt::AlignCenter);
    vorschau_->setFixedSize(kGroesse);
    vorschau_->installEventFilter(this);
    pfadLabel_->setObjectName(QStringLiteral("BildLabel"));
    pfadLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auswahlKnopf_->setToolTip(QStringLiteral("Bild-Datei auswählen"));
    loeschKnopf_->setToolTip(QStringLiteral("Bild aus Liste entfernen"));
    for (QPushButton* knopf : {auswahlKnopf_, loeschKnopf_}) {
        knopf->setAutoDefault(false); // Enter moves between the boxes
    }
    ui::keepRoomWhenHidden({auswahlKnopf_, loeschKnopf_}); // shown while an article is in hand
    connect(auswahlKnopf_, &QPushButton::clicked, this, [this] { waehle(); });
    connect(loeschKnopf_, &QPushButton::clicked, this, [this] { leere(); });
}

QString Bildfeld::pfad() const
{
    return pfadLabel_->text();
}

namespace
{

// Clearing a label asks for it to be laid out and drawn again, also when it shows nothing: a window
// stepping from article to article without pictures would draw the preview at every step.
void leereLabel(QLabel& label)
{
    if (!label.text().isEmpty() || !label.pixmap().isNull()) {
        label.clear();
    }
}

} // namespace

void Bildfeld::leere()
{
    leereLabel(*vorschau_);
    leereLabel(*pfadLabel_);
    vorschauPfad_.clear();
}

void Bildfeld::zeige(const QString& pfad)
{
    pfadLabel_->setText(pfad);
    if (pfad == vorschauPfad_) {
        return;
    }
    leereLabel(*vorschau_);
    vorschauPfad_.clear();
    if (!sichtbar_) {
        return; // read when the preview is shown
    }
    vorschau_->setPixmap(vorschauen_.vorschau(pfad));
    vorschauPfad_ = pfad;
}

QGridLayout* Bildfeld::raster() const
{
    auto* raster = new QGridLayout;
    raster->addWidget(vorschau_, 0, 0, 2, 1);
    raster->addWidget(auswahlKnopf_, 0, 1, Qt::AlignTop);
    raster->addWidget(loeschKnopf_, 1, 1, Qt::AlignTop);
    return raster;
}

void Bildfeld::zeige(const std::optional<QString>& pfad)
{
    if (pfad) {
        zeige(*pfad);
    } else {
        leere();
    }
}

void Bildfeld::setzeSichtbar(bool sichtbar)
{
    sichtbar_ = sichtbar;
    if (sichtbar && !pfad().isEmpty()) {
        ui::runTrapped([this] { zeige(pfad()); }); // put off while the preview was hidden
    }
}

void Bildfeld::schalte(bool eingabe)
{
    auswahlKnopf_->setVisible(eingabe);
    loeschKnopf_->setVisible(eingabe);
}

void Bildfeld::waehle()
{
    ui::runTrapped([this] {
        const std::optional<QString> gewaehlt = dateiDialog(&fenster_, QStringLiteral("Bild-Datei auswählen"),
                                                            bildMuster(), false, G().DateiDialog_Vorgabe);
        if (!gewaehlt) {
            return;
        }
        // A file that is no picture leaves the one shown.
        const QImage bild = ladeBild(*gewaehlt);
        pfadLabel_->setText(*gewaehlt);
        vorschau_->setPixmap(vorschauen_.vorschau(*gewaehlt, bild));
        vorschauPfad_ = *gewaehlt;
    });
}

void Bildfeld::oeffne()
{
    ui::runTrapped([this] {
        const QString gespeichert = pfad();
        if (!gezeigt_() || gespeichert.isEmpty()) {
            return;
        }
        // Only a picture goes to the desktop's viewer: a stored path never starts a program.
        if (istBilddatei(gespeichert)) {
            zeigeMitDesktop(gespeichert);
        }
    });
}

bool Bildfeld::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vorschau_ && event->type() == QEvent::MouseButtonDblClick) {
        oeffne();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zv::artikel
