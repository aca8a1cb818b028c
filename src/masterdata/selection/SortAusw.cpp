/*
 * Lets the user pick a fixed sort order or a stored own order and hands the choice back through
 * pointers into the global state. A Sortierwahl for customers or employees supplies the option
 * texts, the targets and the editor, and the protected constructor builds the same dialog from
 * either. Signals keep the widgets in step: selecting a list entry loads its five fields and
 * checks the own option, while clicking a fixed order clears the list selection. The order's
 * number is written when the sort button is pressed, but the five field targets are emptied as
 * soon as the dialog is built.
 */
#include "masterdata/selection/SortAusw.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/selection/SortInp.h"
#include "masterdata/selection/eigene_sortierungen.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// The position of a text in the list is the number handed back: 0 to 2 are the fixed orders here
// and 3 is the own one. Inserting a text shifts the numbers that readers of Sortierung_Kunden see.
Sortierwahl kundenSortierwahl()
{
    GlobalState& g = G();
    return {&customerKind(),
            {QStringLiteral("Name/Firma, Vorname, Ort, Strasse"), QStringLiteral("Ort, Strasse"),
             QStringLiteral("Kunden-Nr."), QStringLiteral("Eigene")},
            &g.Sortierung_Kunden,
            {&g.Sortfeld_Kunden1, &g.Sortfeld_Kunden2, &g.Sortfeld_Kunden3, &g.Sortfeld_Kunden4,
             &g.Sortfeld_Kunden5},
            true,
            [](QWidget* parent) {
                SortInp editor(customerKind(), parent);
                ui::execModal(editor);
            }};
}

// With three options the own order is handed back as 2, not 3 as for the customers.
Sortierwahl mitarbeiterSortierwahl()
{
    GlobalState& g = G();
    return {&employeeKind(),
            {QStringLiteral("Name, Vorname, Ort, Strasse"), QStringLiteral("Mitarbeiternummer"),
             QStringLiteral("Eigene")},
            &g.Sortierung_Mitarbeiter,
            {&g.Sortfeld_Mitarbeiter1, &g.Sortfeld_Mitarbeiter2, &g.Sortfeld_Mitarbeiter3,
             &g.Sortfeld_Mitarbeiter4, &g.Sortfeld_Mitarbeiter5},
            false,
            [](QWidget* parent) {
                Verk_SortInp editor(parent);
                ui::execModal(editor);
            }};
}
} // namespace

SortAusw::SortAusw(QWidget* parent) : SortAusw(kundenSortierwahl(), parent) {}

Verk_SortAusw::Verk_SortAusw(QWidget* parent) : SortAusw(mitarbeiterSortierwahl(), parent)
{
    setObjectName(QStringLiteral("Verk_SortAusw"));
}

SortAusw::SortAusw(Sortierwahl wahl, QWidget* parent) : QDialog(parent), wahl_(std::move(wahl))
{
    setWindowTitle(QStringLiteral("Sortieren nach..."));
    auto* layout = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    for (const QString& text : wahl_.optionen) {
        // Radio buttons with the same parent exclude each other, so no button group is needed. The
        // order of creation gives the indexes that eigene() and the sort button rely on.
        option1_.push_back(new QRadioButton(text, this));
        links->addWidget(option1_.back());
    }
    list1_ = new QListWidget(this);
    links->addWidget(list1_);
    command1_ = new QPushButton(QStringLiteral("Neue Sortierung"), this);
    links->addWidget(command1_);
    layout->addLayout(links);
    auto* rechts = new QVBoxLayout;
    auto* form = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        text1_[std::size_t(i)] = new QLineEdit(this);
        // The boxes cannot be typed into, but they are more than display: the sort button takes
        // the field names from their text.
        text1_[std::size_t(i)]->setEnabled(false);
        form->addRow(QStringLiteral("%1. Sortierfeld:").arg(i + 1), text1_[std::size_t(i)]);
    }
    rechts->addLayout(form);
    sortButton_ = new QPushButton(QStringLiteral("&Sortieren"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    rechts->addWidget(sortButton_);
    rechts->addWidget(cancelButton_);
    layout->addLayout(rechts);

    // The signal is clicked, not toggled: eintragGewaehlt unchecks a fixed order by checking the
    // own one, and with toggled that would clear the selection just made.
    for (int i = 0; i < eigene(); ++i) {
        connect(option1_[std::size_t(i)], &QRadioButton::clicked, list1_,
                [this] { list1_->setCurrentRow(-1); });
    }
    connect(option1_[std::size_t(eigene())], &QRadioButton::clicked, this, [this] {
        // Selecting row 0 reports a row change, which loads the fields. An entry already selected
        // is kept.
        if (list1_->count() > 0 && list1_->currentRow() < 0) {
            list1_->setCurrentRow(0);
        }
    });
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the selection reports row -1, which has no entry to look up.
        if (row >= 0) {
            ui::runTrapped([&] { eintragGewaehlt(row); });
        }
    });
    connect(command1_, &QPushButton::clicked, this, [this] {
        ui::runTrapped([this] {
            wahl_.eigeneSortierungen(this);
            // With stored orders the first is selected, which also checks the own option; with an
            // empty list the option checked before stays in force.
            const int option = [this] {
                for (std::size_t i = 0; i < option1_.size(); ++i) {
                    if (option1_[i]->isChecked()) {
                        return i;
                    }
                }
                return std::size_t(0);
            }();
            ladeListe();
            if (list1_->count() > 0) {
                list1_->setCurrentRow(0);
            } else {
                option1_[option]->setChecked(true);
            }
        });
    });
    connect(sortButton_, &QPushButton::clicked, this, [this] {
        int art = 0;
        for (std::size_t i = 0; i < option1_.size(); ++i) {
            if (option1_[i]->isChecked()) {
                art = int(i);
            }
        }
        *wahl_.art = art;
        // For a fixed order the field targets stay empty, even if the boxes still show the fields
        // of a stored order.
        if (art == eigene()) {
            for (std::size_t i = 0; i < text1_.size(); ++i) {
                *wahl_.felder[i] = text1_[i]->text();
            }
        }
        G().Dialog_Ergebnis = 1;
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        G().Dialog_Ergebnis = 0;
        reject();
    });

    // The fields of an earlier own order are gone from here on, also when the dialog is then
    // cancelled.
    for (QString* feld : wahl_.felder) {
        feld->clear();
    }
    ui::runTrapped([this] { ladeListe(); });
    // This runs even if reading the list failed, so the dialog opens with the first fixed order
    // checked.
    option1_[0]->setChecked(true);
    list1_->setCurrentRow(-1);
    if (wahl_.dialogfarbe) {
        setzeDialogFarbe(this);
    }
    ui::centreOnScreen(this);
}

// Shows the fields of the first stored order without selecting it; a caller that wants a selection
// makes it afterwards.
void SortAusw::ladeListe()
{
    // Keeps the refill from running eintragGewaehlt halfway. As the row ends at -1, a later
    // setCurrentRow(0) counts as a change and is reported.
    const QSignalBlocker sperre(list1_);
    list1_->clear();
    for (QLineEdit* text : text1_) {
        text->clear();
    }
    const auto sortierungen = leseSortierungen(firmenDatenbank(), wahl_.kind->sortTable);
    for (const EigeneSortierung& sortierung : sortierungen) {
        list1_->addItem(sortierung.beschreibung);
    }
    if (!sortierungen.empty()) {
        zeigeFelder(sortierungen.front().felder);
    }
    list1_->setCurrentRow(-1);
}

void SortAusw::zeigeFelder(const QStringList& namen)
{
    // value(i) gives an empty text past the end, so a list of fewer than five names empties the
    // remaining boxes.
    for (int i = 0; i < 5; ++i) {
        text1_[std::size_t(i)]->setText(namen.value(i));
    }
}

// The row must exist, as its item is dereferenced. The boxes are emptied first, so they stay empty
// when the lookup by description finds nothing or fails.
void SortAusw::eintragGewaehlt(int row)
{
    for (QLineEdit* text : text1_) {
        text->clear();
    }
    const auto felder = sortierfelder(firmenDatenbank(), wahl_.kind->sortTable, list1_->item(row)->text());
    if (felder) {
        zeigeFelder(*felder);
    }
    option1_[std::size_t(eigene())]->setChecked(true);
}

} // namespace zv
