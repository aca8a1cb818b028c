#include "masterdata/suppliers/LieferantSortAusw.h"

#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "masterdata/kinds/lieferanten_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/form/satzformular.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

LieferantSortAusw::LieferantSortAusw(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LieferantSortAusw"));
    setWindowTitle(QStringLiteral("Lieferanten sortieren nach..."));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        for (const FeldDef& feld : supplierKind().fields) {
            combo->addItem(feld.Feldname);
        }
        combo->setCurrentIndex(-1);
        combo1_[std::size_t(i)] = combo;
        form->addRow(QStringLiteral("%1. Sortierfeld:").arg(i + 1), combo);
    }
    layout->addLayout(form);
    sortButton_ = new QPushButton(QStringLiteral("&Sortieren"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(sortButton_);
    knoepfe->addWidget(cancelButton_);
    layout->addLayout(knoepfe);
    connect(sortButton_, &QPushButton::clicked, this, &LieferantSortAusw::Sortieren);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    liesSortierung(supplierKind());
    ui::centreOnScreen(this);
}

void LieferantSortAusw::Sortieren()
{
    if (combo1_[0]->currentIndex() < 0) {
        ui::showMessage({.text = QStringLiteral("Zuerst ein Sortierfeld auswählen")});
        combo1_[0]->setFocus();
        return;
    }
    std::array<QString, 5> felder;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        felder[i] = combo1_[i]->currentIndex() < 0 ? QString() : combo1_[i]->currentText();
    }
    G().Sortfolge_Lieferanten = lieferanten::sortierAusdruck(felder);
    ui::runTrapped([] { schreibeEinzelnesElement(Lieferanten_Sort_Datei, G().Sortfolge_Lieferanten); });
    accept();
}

} // namespace zv
