/*
 * Offers the fields of one kind of master data for a text export and hands the choice on through
 * the global state. exportiereMitFeldwahl is the whole command: it checks for records, opens the
 * dialog through waehleExportfelder and passes the stored choice to the writer. Dialog_Ergebnis
 * works in both directions, carrying the separator mode into the dialog and the outcome back out,
 * so the order in which it is set, read and cleared matters.
 */
#include "masterdata/prints/WordAusw.h"

#include "app/dialogs/frmDlgOpen.h"
#include "app/state/dialog_colour.h"
#include "app/state/export_zeile.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/prints/export_feldwahl.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv
{

WordAusw::WordAusw(const MasterDataKind& art, QWidget* parent) : QDialog(parent)
{
    // Compares addresses, so only the very object returned by articleKind() counts as the article
    // kind, not a copy of it.
    setObjectName(&art == &articleKind() ? QStringLiteral("WordAusw2") : QStringLiteral("WordAusw"));
    setWindowTitle(QStringLiteral("Daten exportieren"));
    setzeDialogFarbe(this);
    // The mode must be read before the next line clears it. With 0 in place, closing or cancelling
    // the dialog reads as "no choice" without further code.
    trenner_ = G().Dialog_Ergebnis == 1 ? QLatin1Char(';') : QLatin1Char('\t');
    G().Dialog_Ergebnis = 0;
    auswList_ = new QListWidget(this);
    auswList_->setObjectName(QStringLiteral("AuswList"));
    auswList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* label1 =
        new QLabel(QStringLiteral("Wählen Sie die Felder aus, die Sie exportieren möchten."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(
        QStringLiteral("Mehrere Felder auswählen bei gedrückter STRG-Taste und linker Maustaste."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* label : {label1, label2}) {
        label->setWordWrap(true);
        label->setMinimumWidth(24 * fontMetrics().averageCharWidth());
    }
    alleButton_ = new QPushButton(QStringLiteral("Alle Felder markieren"), this);
    alleButton_->setObjectName(QStringLiteral("Command1"));
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(alleButton_, &QPushButton::clicked, auswList_, &QListWidget::selectAll);
    connect(saveButton_, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { speichern(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(auswList_, 0, 0, 6, 1);
    grid->addWidget(label1, 0, 1);
    grid->addWidget(label2, 1, 1);
    grid->addWidget(alleButton_, 3, 1);
    grid->addWidget(saveButton_, 4, 1);
    grid->addWidget(cancelButton_, 5, 1);
    grid->setRowStretch(2, 1);
    // Trapped separately so that an error while reading the field names does not leave the
    // constructor; the dialog then opens with whatever the list holds.
    ui::runTrapped([this, &art] {
        auswList_->addItems(exportFeldnamen(firmenDatenbank(), art));
        // NoUpdate makes the first row current for the keyboard without marking it, so that saving
        // without a choice is still noticed.
        auswList_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    });
    auswList_->setMinimumHeight(20 * fontMetrics().lineSpacing());
    auswList_->setMinimumWidth(22 * fontMetrics().averageCharWidth());
    ui::centreOnScreen(this);
}

bool waehleExportfelder(const MasterDataKind& art, int modus, QWidget* parent)
{
    // Must be set before the dialog is constructed, since the constructor takes its separator from
    // it.
    G().Dialog_Ergebnis = modus;
    {
        WordAusw auswahl(art, parent);
        ui::execModal(auswahl);
    }
    // The dialog leaves 1 for either separator, so the result tells only whether a choice was
    // made, not which mode was used.
    return G().Dialog_Ergebnis != 0;
}

void exportiereMitFeldwahl(const MasterDataKind& art, int modus, QWidget* parent,
                           const std::function<bool(db::Database& firma)>& vorhanden,
                           const Exportschreiber& schreibe)
{
    ui::runTrapped([&] {
        db::Database& firma = firmenDatenbank();
        // Asked before the dialog opens, so nobody picks fields and a file for an export without
        // records.
        if (!vorhanden(firma)) {
            ui::information(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        if (!waehleExportfelder(art, modus, parent)) {
            return;
        }
        const GlobalState& g = G();
        // The separator is derived from modus again because Dialog_Ergebnis no longer holds it.
        // Both places must agree, or the header line and the data would be separated differently:
        // 1 gives ";" here and in the constructor, 2 the tab character.
        const QString hinweis = schreibe(firma, g.Export_Datei, g.Export_Kopfzeile, g.Export_Felder,
                                         modus == 1 ? QLatin1Char(';') : QLatin1Char('\t'));
        ui::information(hinweis.isEmpty() ? QStringLiteral("Daten abgespeichert")
                                          : QStringLiteral("Daten abgespeichert\n\n") + hinweis);
    });
}

void WordAusw::speichern()
{
    if (auswList_->selectedItems().isEmpty()) {
        ui::information(QStringLiteral("Zuerst Feldnamen in der Liste markieren"));
        return;
    }
    const std::optional<QString> pfad =
        dateiDialog(this, QStringLiteral("Daten speichern unter"), QStringLiteral("*.txt"), true);
    // Leaving the file dialog without a path keeps this dialog and its marks open; no global has
    // been written up to here.
    if (!pfad) {
        return;
    }
    GlobalState& g = G();
    QStringList namen;
    for (int i = 0; i < auswList_->count(); ++i) {
        const bool gewaehlt = auswList_->item(i)->isSelected();
        // Unmarked rows are written too, which clears flags left by an earlier export. With rows 0
        // and 2 of three marked, the flags become true, false, true and the header names rows 0
        // and 2. Row i must stay field i, so the list may not be sorted.
        g.Export_Felder[std::size_t(i)] = gewaehlt;
        if (gewaehlt) {
            namen << auswList_->item(i)->text();
        }
    }
    g.Export_Datei = *pfad;
    g.Export_Kopfzeile = exportZeile(namen, trenner_);
    g.Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
