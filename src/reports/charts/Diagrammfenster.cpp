#include "reports/charts/Diagrammfenster.h"

#include "platform/print/paged_output.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"
#include "reports/charts/diagramm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::charts
{

namespace
{

constexpr double kBildschirmpunkteJeZoll = 80.0; // the chart a little larger on paper than on the screen
constexpr double kDruckpunkteJeZoll = 200.0;
constexpr double kRandOhneVorgabe = 15.0; // millimetres, where the page set-up has no margins
const QString kBildname = QStringLiteral("zv-diagramm");

} // namespace

Diagrammfenster::Diagrammfenster(Diagrammfensterart art, Diagrammberechnung berechnung, QWidget* parent)
    : QDialog(parent), art_(std::move(art)), berechnung_(std::move(berechnung)),
      drucker_(QPrinter::HighResolution)
{
    setObjectName(art_.name);
    setWindowTitle(art_.titel);
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    drucker_.setPageOrientation(QPageLayout::Landscape);

    chart_ = new Diagramm(art_.spalten, art_.ganzeZahlen, this);
    chart_->setMinimumSize(760, 460);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameShape(QFrame::StyledPanel);
    command1_ = new QPushButton(QStringLiteral("Drucker-Setup"), frame_);
    command1_->setObjectName(QStringLiteral("Command1"));
    printButton_ = new QPushButton(QStringLiteral("&Drucken"), frame_);
    printButton_->setObjectName(QStringLiteral("PrintButton"));
    endButton_ = new QPushButton(QStringLiteral("&Beenden"), frame_);
    endButton_->setObjectName(QStringLiteral("EndButton"));
    auto* knoepfe = new QHBoxLayout(frame_);
    knoepfe->addWidget(command1_);
    knoepfe->addStretch();
    knoepfe->addWidget(printButton_);
    knoepfe->addWidget(endButton_);
    for (QPushButton* knopf : {command1_, printButton_, endButton_}) {
        knopf->setAutoDefault(false);
        knopf->setMinimumWidth(110);
    }

    inhalt_ = new QVBoxLayout();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inhalt_);
    layout->addWidget(chart_, 1);
    layout->addWidget(frame_);
    resize(980, 680);

    connect(command1_, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { druckerSetup(); }); });
    connect(printButton_, &QPushButton::clicked, this, [this] { drucke(); });
    connect(endButton_, &QPushButton::clicked, this, &QDialog::accept);
}

Diagrammfenster::~Diagrammfenster() = default;

void Diagrammfenster::load()
{
    ui::centreOnScreen(this);
    berechne();
}

void Diagrammfenster::berechne()
{
    std::optional<ui::BusyGuard> sanduhr;
    if (art_.sanduhr)
        sanduhr.emplace(this);
    try {
        if (const std::optional<Diagrammdaten> daten = berechnung_())
            chart_->fuelle(*daten);
    } catch (...) {
        chart_->zeichne(); // as far as it was fed
        sanduhr.reset();
        Fehler_Anzeigen();
    }
}

void Diagrammfenster::druckerSetup()
{
    QPageSetupDialog dialog(&drucker_, this);
    ui::execModal(dialog);
}

void Diagrammfenster::drucke()
{
    try {
        ui::BusyGuard sanduhr(this);
        druckeAuf(drucker_);
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void Diagrammfenster::druckeAuf(QPagedPaintDevice& geraet)
{
    const QPageLayout seite = drucker_.pageLayout();
    const QRectF papier = seite.fullRect(QPageLayout::Millimeter);
    QMarginsF raender = seite.margins(QPageLayout::Millimeter);
    if (raender.isNull())
        raender = QMarginsF(kRandOhneVorgabe, kRandOhneVorgabe, kRandOhneVorgabe, kRandOhneVorgabe);
    const QRectF feld = papier.marginsRemoved(raender);

    print::Page blatt;
    blatt.width = papier.width();
    blatt.height = papier.height();
    print::ImageItem bild;
    bild.rect = feld;
    bild.source = kBildname;
    blatt.items.push_back(bild);
    print::ImageStore bilder;
    const double bildschirm = kBildschirmpunkteJeZoll / print::kMillimetresPerInch;
    bilder.insert(kBildname,
                  chart_->bild(feld.size() * bildschirm, kDruckpunkteJeZoll / kBildschirmpunkteJeZoll));

    print::PagedOutput ausgabe(geraet);
    if (!ausgabe.addPage(blatt, bilder) || !ausgabe.finish())
        throw runtime::RuntimeError(error_numbers::runtime::DeviceIoError,
                                    QStringLiteral("Das Diagramm konnte nicht gedruckt werden."));
}

} // namespace zv::charts
