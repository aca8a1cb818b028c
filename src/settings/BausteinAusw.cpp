#include "settings/BausteinAusw.h"
#include "platform/ui/window_placement.h"

#include "app/state/global_state.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "app/state/firm_session.h"
#include "settings/text_blocks.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zv
{

BausteinAusw::BausteinAusw(QWidget* parent) : QDialog(parent)
{
    G().Dialog_Ergebnis = 0;
    setWindowTitle(QStringLiteral("Textbaustein auswählen"));
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 1, this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setVisible(false);
    grid_->setColumnWidth(0, 400); // 6000 twips
    grid_->setWordWrap(false);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout();
    auto* command1 = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    layout->addLayout(buttons);
    connect(command1, &QPushButton::clicked, this, &BausteinAusw::Uebernehmen);
    connect(command2, &QPushButton::clicked, this, &BausteinAusw::Abbrechen);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &BausteinAusw::Uebernehmen);
    fuellen();
    resize(480, 320);
    ui::centreOnScreen(this);
}

void BausteinAusw::fuellen()
{
    ui::runTrapped([this] {
        const QStringList texte = textbausteine(firmenDatenbank());
        grid_->setRowCount(int(texte.size()));
        for (int r = 0; r < int(texte.size()); ++r)
            grid_->setItem(r, 0, new QTableWidgetItem(texte[r]));
        if (!texte.isEmpty())
            grid_->selectRow(0);
    });
}

void BausteinAusw::Uebernehmen()
{
    const QList<QTableWidgetItem*> selected = grid_->selectedItems();
    if (selected.isEmpty()) {
        ui::information(QStringLiteral("Zuerst einen Datensatz markieren"));
        return;
    }
    G().Auswahl_Baustein = selected.front()->text();
    G().Dialog_Ergebnis = 1;
    accept();
}

void BausteinAusw::Abbrechen()
{
    G().Dialog_Ergebnis = 0;
    reject();
}

} // namespace zv
