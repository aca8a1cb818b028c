#include "masterdata/articles/ArtikelSortAusw.h"

#include "app/state/dialog_colour.h"
#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zv
{

ArtikelSortAusw::ArtikelSortAusw(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ArtikelSortAusw"));
    setWindowTitle(QStringLiteral("Artikel sortieren nach..."));
    setzeDialogFarbe(this);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 5; ++i) {
        auto* liste = new QComboBox(this);
        liste->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        liste->addItem(QString());
        for (const FeldDef& feld : articleKind().fields) {
            liste->addItem(feld.Feldname);
        }
        combo1_[std::size_t(i)] = liste;
        grid->addWidget(new QLabel(QStringLiteral("%1. Feld:").arg(i + 1), this), i, 0);
        grid->addWidget(liste, i, 1, 1, 2);
    }
    sortButton_ = new QPushButton(QStringLiteral("&Sortieren"), this);
    sortButton_->setObjectName(QStringLiteral("SortButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    grid->addWidget(sortButton_, 5, 1);
    grid->addWidget(cancelButton_, 5, 2);
    connect(sortButton_, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { sortieren(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    ui::runTrapped([] {
        if (const std::optional<QString> gelesen = liesErstesElement(Artikel_Sort_Datei)) {
            G().Sortfolge_Artikel = *gelesen;
        }
    });
    ui::centreOnScreen(this);
}

void ArtikelSortAusw::sortieren()
{
    if (combo1_[0]->currentText().isEmpty()) {
        ui::showMessage({.text = QStringLiteral("Zuerst ein Sortierfeld auswählen")});
        return;
    }
    QStringList felder;
    for (QComboBox* liste : combo1_) {
        felder << liste->currentText();
    }
    const QString ausdruck = artikel::sortAusdruck(felder);
    schreibeEinzelnesElement(Artikel_Sort_Datei, ausdruck);
    G().Sortfolge_Artikel = ausdruck;
    accept();
}

} // namespace zv
