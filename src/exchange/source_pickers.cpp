/*
 * Two modal pickers let the user choose one table name out of the list given to the constructor.
 * Each builds its widgets, and its button runs weiter, which refuses to go on without a choice,
 * stores the name and accepts the dialog. The caller reads gewaehlt once the dialog has been
 * accepted; after a cancel or a close it is still the empty string.
 */
#include "exchange/source_pickers.h"

#include "platform/ui/messages/message_box.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::exchange
{

TabAusw::TabAusw(const QStringList& tables, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabAusw"));
    setWindowTitle(QStringLiteral("Tabelle auswählen"));
    auto* label1 = new QLabel(QStringLiteral("Tabelle auswählen:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems(tables);
    // An empty list gives index -1, which weiter answers with a message instead of accepting an
    // empty name.
    combo1_->setCurrentIndex(tables.isEmpty() ? -1 : 0);
    auto* command1 = new QPushButton(QStringLiteral("&Weiter"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setDefault(true);
    auto* command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command1);
    buttons->addWidget(command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(combo1_);
    layout->addLayout(buttons);
    connect(command1, &QPushButton::clicked, this, &TabAusw::weiter);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
    resize(384, 120);
}

void TabAusw::weiter()
{
    if (combo1_->currentIndex() < 0) {
        ui::information(QStringLiteral("Zuerst eine Tabelle auswählen"));
        return;
    }
    // Stored before accept, because accept ends the dialog and the caller reads the name right
    // after.
    gewaehlt_ = combo1_->currentText();
    accept();
}

DBAusw::DBAusw(const QStringList& tables, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DBAusw"));
    setWindowTitle(QStringLiteral("Bitte nochmal auswählen..."));
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->addItems(tables);
    // Without a current row nothing is selected, so the user has to click a table before weiter
    // accepts.
    list1_->setCurrentRow(-1);
    auto* command1 = new QPushButton(QStringLiteral("&Weiter"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list1_);
    layout->addWidget(command1, 0, Qt::AlignHCenter);
    connect(command1, &QPushButton::clicked, this, &DBAusw::weiter);
    resize(291, 246);
}

void DBAusw::weiter()
{
    const QList<QListWidgetItem*> selected = list1_->selectedItems();
    if (selected.isEmpty()) {
        ui::information(QStringLiteral("Bitte eine Datei auswählen"));
        return;
    }
    // The list keeps Qt's single selection, so the first selected item is the one chosen.
    gewaehlt_ = selected.first()->text();
    accept();
}

} // namespace zv::exchange
