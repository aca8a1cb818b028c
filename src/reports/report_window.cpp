#include "reports/report_window.h"

#include "platform/canvas/document_preview.h"
#include "platform/canvas/surface.h"
#include "platform/print/font_table.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/standard_icon.h"
#include "reports/preview_commands.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace zv
{

namespace
{

// Design sizes of the window in twips, shown at 15 twips a pixel.
constexpr int px(int twips)
{
    return twips / 15;
}

} // namespace

ReportWindow::ReportWindow(ReportFrameSpec spec, ReportContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      spec_(std::move(spec)), context_(std::move(context)), vp_(std::make_unique<canvas::Surface>()),
      print_([](const canvas::Document& document, QWidget* window) {
          return canvas::printWithDialog(document, window, true);
      })
{
    setWindowTitle(QString());
    resize(px(9510), px(6825));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ElasticOne2"));
    bar->setFixedHeight(px(735));
    QFont buttonFont(print::systemFontFamily(QStringLiteral("Cambria")), 9, QFont::Bold, true);
    const auto button = [&](const QString& name, const QString& caption, const QIcon& icon, int left) {
        auto* b = new QPushButton(icon, caption, bar);
        b->setObjectName(name);
        b->setFont(buttonFont);
        b->setGeometry(px(left), px(120), px(1335), px(450));
        return b;
    };
    printButton_ = button(
        QStringLiteral("PrintButton"), QStringLiteral("&Drucken"),
        QIcon::fromTheme(QStringLiteral("document-print"), ui::standardIcon(QStyle::SP_DialogSaveButton)),
        240);
    endButton_ = button(QStringLiteral("EndButton"), QStringLiteral("&Beenden"),
                        ui::standardIcon(QStyle::SP_DialogCloseButton), 1800);
    layout->addWidget(bar);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ElasticOne1"));
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(px(90), px(195) / 2, px(90), px(90));
    preview_ = new canvas::PreviewWidget(area);
    preview_->setObjectName(QStringLiteral("vp"));
    preview_->setZoomLimits(10, 400, 25);
    areaLayout->addWidget(preview_);
    layout->addWidget(area, 1);
    setTabOrder(printButton_, endButton_);
    setTabOrder(endButton_, preview_);

    connect(printButton_, &QPushButton::clicked, this, &ReportWindow::print);
    connect(endButton_, &QPushButton::clicked, this, &ReportWindow::reject);
    connect(vp_.get(), &canvas::Surface::pageStarted, this,
            [this] { SetPageFrame(*vp_, spec_.pageFrame, table_, context_.today); });

    stepTimer_ = new QTimer(this);
    stepTimer_->setInterval(0);
    connect(stepTimer_, &QTimer::timeout, this, &ReportWindow::drawSlice);
}

ReportWindow::~ReportWindow()
{
    preview_->setDocument(nullptr);
}

void ReportWindow::load()
{
    startData();
    finishDrawing();
    preview_->setDocument(&vp_->document());
}

void ReportWindow::loadFirstPage()
{
    startData();
    // The first page is complete once the second one has begun (or the document has ended).
    while (step_ && vp_->pageCount() < 2 && runStep()) {
    }
    preview_->setDocument(&vp_->document());
    if (step_) {
        stepTimer_->start();
    }
}

void ReportWindow::startData()
{
    loaded_ = true;
    stepTimer_->stop();
    step_ = nullptr;
    preview_->setDocument(nullptr);
    try {
        ShowDaten();
    } catch (const std::exception& error) {
        step_ = nullptr;
        context_.showError(error);
    }
}

void ReportWindow::drawInSteps(std::function<bool()> step)
{
    step_ = std::move(step);
}

bool ReportWindow::runStep()
{
    try {
        if (step_()) {
            return true;
        }
    } catch (const std::exception& error) {
        step_ = nullptr;
        context_.showError(error);
        return false;
    }
    step_ = nullptr;
    return false;
}

// Draws for a short while, so that the window answers the user between two slices.
void ReportWindow::drawSlice()
{
    QElapsedTimer clock;
    clock.start();
    while (step_ && clock.elapsed() < 15 && runStep()) {
    }
    if (!step_) {
        stepTimer_->stop();
    }
    if (preview_->document()) {
        preview_->documentGrew();
    }
}

void ReportWindow::finishDrawing()
{
    stepTimer_->stop();
    while (step_ && runStep()) {
    }
    if (preview_->document()) {
        preview_->documentGrew();
    }
}

int ReportWindow::exec()
{
    if (!loaded_) {
        loadFirstPage();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    return QDialog::exec();
}

void ReportWindow::SetTitle(const QString& title)
{
    drawReportHeader(*vp_, spec_.header, context_, title, [this] { SetNormal(); });
}

void ReportWindow::SetNormal()
{
    zv::SetNormal(*vp_, spec_.body);
}

void ReportWindow::ColorTableCell(int row, int column, const QString& text)
{
    zv::ColorTableCell(*vp_, row, column, text);
}

// Both compute first and set last: an overflow shows the error box and leaves the preview as it was.
void ReportWindow::GoToPreviewPage(int mode)
{
    ui::runTrapped([this, mode] {
        if (const auto page = previewPageFor(mode, preview_->previewPage(), preview_->pageCount())) {
            preview_->setPreviewPage(*page);
        }
    });
}

void ReportWindow::SetPreviewZoom(int mode)
{
    ui::runTrapped([this, mode] {
        preview_->setZoom(previewZoomFor(mode, preview_->zoom(), preview_->zoomMin(), preview_->zoomMax(),
                                         preview_->zoomStep()));
    });
}

void ReportWindow::drawTableHeader()
{
    vp_->addTable(table_.Spaltenformat, table_.Kopfzeile, QStringLiteral(" "), table_.Kopffarbe, Qt::white);
}

void ReportWindow::addRow(const QString& rowText)
{
    vp_->addTable(table_.Spaltenformat, QString(), rowText, table_.Kopffarbe, table_.Zeilenfarbe);
}

void ReportWindow::appendRow(const QString& rowText)
{
    vp_->addTable(table_.Spaltenformat, QString(), rowText, table_.Kopffarbe, table_.Zeilenfarbe, true);
}

void ReportWindow::print()
{
    finishDrawing();
    if (print_(vp_->document(), this) == canvas::PrintResult::Failed) {
        QMessageBox::warning(this, QString(), QStringLiteral("Der Bericht konnte nicht gedruckt werden."));
    }
}

} // namespace zv
