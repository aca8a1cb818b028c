#include "masterdata/articles/ListMindest.h"

#include "app/state/firm_session.h"
#include "app/state/path_helpers.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/articles/artikel_spalten.h"
#include "masterdata/articles/mindestliste.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

ListMindest::ListMindest(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListMindest"));
    setWindowTitle(QStringLiteral("Mindestbestand unterschritten bei..."));
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    listLabel1_ = new report::ReportControl(this);
    command1_ = new QPushButton(QStringLiteral("Liste &drucken"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &ListMindest::Drucken);
    endButton_ = new QPushButton(QStringLiteral("&Beenden"), this);
    endButton_->setObjectName(QStringLiteral("EndButton"));
    connect(endButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(grid_, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(command1_);
    unten->addWidget(endButton_);
    haupt->addLayout(unten);
    resize(1000, 600);
    ui::centreOnScreen(this);
}

void ListMindest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!aktiviert_) {
        aktiviert_ = true;
        Refresh_Grid();
    }
}

void ListMindest::Refresh_Grid()
{
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(), {.tableOrSelect = QString::fromLatin1(artikel::Mindest_Abfrage)});
        artikel::richteArtikelspaltenEin(*grid_, artikel::Mindestbreiten, false);
        grid_->setColumnCaption(artikel::Mindestbestand, QStringLiteral("Mindest"));
        grid_->setCurrentRecordRow(-1);
    });
}

void ListMindest::Drucken()
{
    artikel::druckeMindestliste(*listLabel1_, this, firmenDatenbank(),
                                ProgrammDatei(QString::fromLatin1(artikel::Mindest_Liste)));
}

} // namespace zv
