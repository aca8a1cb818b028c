#include "masterdata/suppliers/LieferantAusw.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/kinds/jet_criteria.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// Widths (twips) of the supplier columns shown; every other column is hidden.
constexpr std::pair<int, int> Spalten[] = {{0, 1800}, {2, 3500}, {3, 1800}, {5, 3500},
                                           {6, 800},  {7, 1000}, {8, 2800}};
} // namespace

const QString& LieferantAusw::Buchstaben()
{
    // "T" too: a supplier whose name begins with it can be chosen like any other.
    static const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return buchstaben;
}

LieferantAusw::LieferantAusw(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LieferantAusw"));
    setWindowTitle(QStringLiteral("Lieferant auswählen"));
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    leiste->setSpacing(2);
    for (int i = 0; i < Buchstaben().size(); ++i) {
        auto* knopf = new QPushButton(Buchstaben().at(i), this);
        knopf->setObjectName(QStringLiteral("Command1_%1").arg(i));
        knopf->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
        knopf->setAutoDefault(false);
        connect(knopf, &QPushButton::clicked, this, [this, i] {
            buchstabe_ = i;
            Refresh_Grid();
        });
        leiste->addWidget(knopf);
    }
    leiste->addStretch();
    haupt->addLayout(leiste);
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this, [this] { uebernehmen(); });
    haupt->addWidget(grid_, 1);
    endButton_ = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    endButton_->setObjectName(QStringLiteral("EndButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(endButton_, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        G().Dialog_Ergebnis = 0;
        reject();
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(endButton_);
    knoepfe->addWidget(cancelButton_);
    haupt->addLayout(knoepfe);
    resize(1000, 500);
    ui::centreOnScreen(this);
}

QPushButton* LieferantAusw::Command1(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(index));
}

void LieferantAusw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (aktivierungen_ == 0) {
        aktivierungen_ = 1;
        Refresh_Grid();
    }
}

void LieferantAusw::Refresh_Grid()
{
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(),
                    {.tableOrSelect = QStringLiteral("Lieferanten_Tabelle"),
                     .jetFilter = QStringLiteral("[Name_Firma] Like ") +
                                  jetTextLiteral(QString(Buchstaben().at(buchstabe_)) + QLatin1Char('*')),
                     .jetSort = QStringLiteral("[Name_Firma]")});
        for (int spalte = 0; spalte < grid_->gridModel().columnCount(); ++spalte) {
            grid_->setColumnWidthTwips(spalte, 0);
        }
        for (const auto& [spalte, breite] : Spalten) {
            grid_->setColumnWidthTwips(spalte, breite);
        }
        if (grid_->gridModel().rowCount() > 0) {
            grid_->setCurrentRecordRow(0);
        }
    });
}

void LieferantAusw::uebernehmen()
{
    ui::runTrapped([this] {
        const QList<int> zeilen = grid_->selectedRecordRows();
        if (zeilen.isEmpty()) {
            ui::information(QStringLiteral("Zuerst einen Datensatz markieren"));
            return;
        }
        gewaehlt_ = std::make_pair(grid_->cellText(zeilen.first(), 0), grid_->cellText(zeilen.first(), 2));
        accept();
    });
}

} // namespace zv
