#include "bookkeeping/cashbook/KontoDuplAusw.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "bookkeeping/store/kassen_vorgaben.h"
#include "bookkeeping/cashbook/knopfleiste.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::kasse
{

KontoDuplAusw::KontoDuplAusw(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KontoDuplAusw"));
    const char* const titel[10] = {
        "Belegdatum", "Belegnummer", "AfA-Konto/Sachkonto", "Buchungstext",     "Betrag",
        "Kategorie",  "Kasse/Bank",  "Einzahler/Empfänger", "Verwendungszweck", "Noch Verwendungszweck"};
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(18, 16, 18, 14);
    auto* hinweis = new QLabel(
        QStringLiteral(
            "Markieren Sie die Felder, deren Daten vom vorherigen Datensatz übernommen werden sollen"),
        this);
    hinweis->setObjectName(QStringLiteral("Label1"));
    hinweis->setWordWrap(true);
    haupt->addWidget(hinweis);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(24);
    for (int i = 0; i < 10; ++i) {
        boxes_[std::size_t(i)] = new QCheckBox(QString::fromUtf8(titel[i]), this);
        boxes_[std::size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        raster->addWidget(boxes_[std::size_t(i)], i % 5, i / 5);
    }
    haupt->addSpacing(8);
    haupt->addLayout(raster);
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    haupt->addSpacing(12);
    haupt->addLayout(knopfleiste(saveButton_, cancelButton_));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        std::array<bool, 10> flags{};
        for (std::size_t i = 0; i < flags.size(); ++i)
            flags.at(i) = boxes_.at(i)->isChecked();
        if (ui::runTrapped([&flags] { speichereDuplizieren(firmenDatenbank(), flags); }))
            accept();
    });
    setzeDialogFarbe(this);
    ui::runTrapped([this] {
        const std::array<bool, 10> flags = ladeDuplizieren(firmenDatenbank());
        for (std::size_t i = 0; i < flags.size(); ++i)
            boxes_.at(i)->setChecked(flags.at(i));
    });
    ui::centreOnScreen(this);
}

} // namespace zv::kasse
