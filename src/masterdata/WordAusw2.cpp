/*
 * Lets the user mark article fields and choose a target file, then leaves both in the global state
 * for the export to use. The constructor takes the separator from there, fills the list and waits;
 * speichern checks the marking, asks for the path and writes the results. Dialog_Ergebnis carries
 * the request in and the outcome out.
 */
#include "masterdata/WordAusw2.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/frmDlgOpen.h"
#include "app/global_state.h"
#include "masterdata/artikel_daten.h"
#include "masterdata/artikel_export.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace zv
{

WordAusw2::WordAusw2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WordAusw2"));
    setWindowTitle(QStringLiteral("Daten exportieren"));
    setzeDialogFarbe(this);
    // Read before the next statement sets Dialog_Ergebnis to 0; in the other order the separator
    // would be the tab whatever the opener asked for.
    trenner_ = G().Dialog_Ergebnis == 1 ? QLatin1Char(';') : QLatin1Char('\t');
    G().Dialog_Ergebnis = 0;
    auswList_ = new QListWidget(this);
    auswList_->setObjectName(QStringLiteral("AuswList"));
    auswList_->setSelectionMode(QAbstractItemView::MultiSelection);
    alleButton_ = new QPushButton(QStringLiteral("Alle markieren"), this);
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(alleButton_, &QPushButton::clicked, auswList_, &QListWidget::selectAll);
    connect(saveButton_, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { speichern(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(auswList_, 0, 0, 4, 1);
    grid->addWidget(alleButton_, 0, 1);
    grid->addWidget(saveButton_, 1, 1);
    grid->addWidget(cancelButton_, 2, 1);
    grid->setRowStretch(3, 1);
    ui::runTrapped([this] {
        artikel::liesFreifelderArtikel(firmenDatenbank());
        auswList_->addItems(artikel::exportFeldnamen());
        // NoUpdate makes the first row current without marking it, so the list opens with nothing
        // chosen.
        auswList_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    });
    auswList_->setMinimumHeight(20 * fontMetrics().lineSpacing());
    ui::centreOnScreen(this);
}

void WordAusw2::speichern()
{
    if (auswList_->selectedItems().isEmpty()) {
        ui::information(QStringLiteral("Zuerst Feldnamen in der Liste markieren"));
        return;
    }
    const std::optional<QString> pfad =
        dateiDialog(this, QStringLiteral("Daten speichern unter"), QStringLiteral("*.txt"), true);
    // Giving up the file dialog keeps this window open with its marking, and the export values are
    // still untouched.
    if (!pfad) {
        return;
    }
    GlobalState& g = G();
    QStringList namen;
    // The row number is the index into Export_Felder, and unmarked rows are written as false to
    // overwrite an earlier choice. With rows 0 and 2 of three marked, the flags are true, false,
    // true and the header line names fields 0 and 2, in list order.
    for (int i = 0; i < auswList_->count(); ++i) {
        const bool gewaehlt = auswList_->item(i)->isSelected();
        g.Export_Felder[std::size_t(i)] = gewaehlt;
        if (gewaehlt) {
            namen << auswList_->item(i)->text();
        }
    }
    g.Export_Datei = *pfad;
    g.Export_Kopfzeile = artikel::exportZeile(namen, trenner_);
    g.Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
