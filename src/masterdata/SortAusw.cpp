#include "masterdata/SortAusw.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "masterdata/SortInp.h"
#include "masterdata/eigene_sortierungen.h"
#include "masterdata/masterdata_kind.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal_dialog.h"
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

SortAusw::SortAusw(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sortieren nach..."));
    auto* layout = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    const char* texte[] = {"Name/Firma, Vorname, Ort, Strasse", "Ort, Strasse", "Kunden-Nr.", "Eigene"};
    for (int i = 0; i < 4; ++i) {
        option1_[std::size_t(i)] = new QRadioButton(QString::fromUtf8(texte[i]), this);
        links->addWidget(option1_[std::size_t(i)]);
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
        text1_[std::size_t(i)]->setEnabled(false);
        form->addRow(QStringLiteral("%1. Sortierfeld:").arg(i + 1), text1_[std::size_t(i)]);
    }
    rechts->addLayout(form);
    sortButton_ = new QPushButton(QStringLiteral("&Sortieren"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    rechts->addWidget(sortButton_);
    rechts->addWidget(cancelButton_);
    layout->addLayout(rechts);

    for (int i = 0; i < 3; ++i) {
        connect(option1_[std::size_t(i)], &QRadioButton::clicked, list1_,
                [this] { list1_->setCurrentRow(-1); });
    }
    connect(option1_[3], &QRadioButton::clicked, this, [this] {
        if (list1_->count() > 0 && list1_->currentRow() < 0) {
            list1_->setCurrentRow(0);
        }
    });
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            ui::runTrapped([&] { eintragGewaehlt(row); });
        }
    });
    connect(command1_, &QPushButton::clicked, this, [this] {
        ui::runTrapped([this] {
            SortInp editor(customerKind(), this);
            ui::execModal(editor);
            const int option = [this] {
                for (int i = 0; i < 4; ++i) {
                    if (option1_[std::size_t(i)]->isChecked()) {
                        return i;
                    }
                }
                return 0;
            }();
            ladeListe();
            if (list1_->count() > 0) {
                list1_->setCurrentRow(0);
            } else {
                option1_[std::size_t(option)]->setChecked(true);
            }
        });
    });
    connect(sortButton_, &QPushButton::clicked, this, [this] {
        int art = 0;
        for (int i = 0; i < 4; ++i) {
            if (option1_[std::size_t(i)]->isChecked()) {
                art = i;
            }
        }
        G().Sortierung_Kunden = art;
        if (art == 3) {
            QString* felder[] = {&G().Sortfeld_Kunden1, &G().Sortfeld_Kunden2, &G().Sortfeld_Kunden3,
                                 &G().Sortfeld_Kunden4, &G().Sortfeld_Kunden5};
            for (int i = 0; i < 5; ++i) {
                *felder[i] = text1_[std::size_t(i)]->text();
            }
        }
        G().Dialog_Ergebnis = 1;
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        G().Dialog_Ergebnis = 0;
        reject();
    });

    G().Sortfeld_Kunden1.clear();
    G().Sortfeld_Kunden2.clear();
    G().Sortfeld_Kunden3.clear();
    G().Sortfeld_Kunden4.clear();
    G().Sortfeld_Kunden5.clear();
    ui::runTrapped([this] { ladeListe(); });
    option1_[0]->setChecked(true);
    list1_->setCurrentRow(-1);
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

void SortAusw::ladeListe()
{
    const QSignalBlocker sperre(list1_);
    list1_->clear();
    for (QLineEdit* text : text1_) {
        text->clear();
    }
    const auto sortierungen = leseSortierungen(firmenDatenbank(), customerKind().sortTable);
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
    for (int i = 0; i < 5; ++i) {
        text1_[std::size_t(i)]->setText(namen.value(i));
    }
}

void SortAusw::eintragGewaehlt(int row)
{
    for (QLineEdit* text : text1_) {
        text->clear();
    }
    const auto felder = sortierfelder(firmenDatenbank(), customerKind().sortTable, list1_->item(row)->text());
    if (felder) {
        zeigeFelder(*felder);
    }
    option1_[3]->setChecked(true);
}

} // namespace zv
