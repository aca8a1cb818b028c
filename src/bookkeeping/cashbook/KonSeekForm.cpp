#include "bookkeeping/cashbook/KonSeekForm.h"

#include "app/state/dialog_colour.h"
#include "bookkeeping/store/kassen_suche.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::kasse
{

KonSeekForm::KonSeekForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KonSeekForm"));
    setWindowTitle(QStringLiteral("Suchdaten eingeben"));
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(8);
    raster->addWidget(new QLabel(QStringLiteral("Feldname:"), this), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Operator:"), this), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Filterdaten:"), this), 0, 2);
    for (int reihe = 0; reihe < 2; ++reihe) {
        auto* feld = new QComboBox(this);
        feld->setObjectName(QStringLiteral("cFeldname_%1").arg(reihe));
        feld->addItems(suchfelder());
        feld->setCurrentIndex(reihe == 0 ? 0 : -1);
        auto* op = new QComboBox(this);
        op->setObjectName(QStringLiteral("cOperator_%1").arg(reihe));
        for (const char* zeichen : {"=", "<>", ">", ">=", "<", "<=", "Like"})
            op->addItem(QString::fromLatin1(zeichen));
        op->setCurrentIndex(reihe == 0 ? 0 : -1);
        auto* wert = new QLineEdit(this);
        wert->setObjectName(QStringLiteral("cEdit_%1").arg(reihe));
        wert->setMinimumWidth(wert->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('0'))));
        // A voucher date takes at most its ten characters, from then on.
        connect(wert, &QLineEdit::textEdited, this, [feld, wert] {
            if (feld->currentText() == QLatin1String("Belegdatum"))
                wert->setMaxLength(10);
        });
        felder_[std::size_t(reihe)] = feld;
        operatoren_[std::size_t(reihe)] = op;
        werte_[std::size_t(reihe)] = wert;
        const int zeile = reihe == 0 ? 1 : 3;
        raster->addWidget(feld, zeile, 0);
        raster->addWidget(op, zeile, 1);
        raster->addWidget(wert, zeile, 2);
    }
    verknuepfung_ = new QComboBox(this);
    verknuepfung_->setObjectName(QStringLiteral("Combo1"));
    verknuepfung_->addItems({QStringLiteral("and"), QStringLiteral("or")});
    raster->addWidget(verknuepfung_, 2, 0);

    filterButton_ = new QPushButton(QStringLiteral("&Suchen"), this);
    filterButton_->setObjectName(QStringLiteral("FilterButton"));
    filterButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(filterButton_, &QPushButton::clicked, this, &KonSeekForm::suchen);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(filterButton_);
    knoepfe->addWidget(cancelButton_);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(16, 16, 16, 16);
    haupt->addLayout(raster);
    haupt->addSpacing(12);
    haupt->addLayout(knoepfe);
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

void KonSeekForm::suchen()
{
    const auto zeile = [this](int reihe) {
        return KriteriumZeile{felder_[std::size_t(reihe)]->currentText(),
                              operatoren_[std::size_t(reihe)]->currentText(),
                              werte_[std::size_t(reihe)]->text()};
    };
    const KriteriumZeile erste = zeile(0);
    if (erste.feld.isEmpty() || erste.op.isEmpty() || erste.wert.isEmpty()) {
        ui::showMessage({.text = QStringLiteral("Zuerst alle Spalten in der 1. Reihe ausfüllen"),
                         .icon = ui::MessageIcon::Information});
        return;
    }
    std::optional<KriteriumZeile> zweite;
    if (felder_[1]->currentIndex() >= 0) {
        zweite = zeile(1);
        if (zweite->op.isEmpty() || zweite->wert.isEmpty()) {
            ui::showMessage({.text = QStringLiteral("Zuerst alle Spalten in der 2. Reihe ausfüllen"),
                             .icon = ui::MessageIcon::Information});
            return;
        }
    }
    // A condition that cannot be built is reported and the search does not run.
    ui::runTrapped([&] { kriterium_ = suchKriterium(erste, verknuepfung_->currentText(), zweite); });
    if (kriterium_)
        accept();
    else
        reject();
}

std::optional<QString> frageSuchKriterium(QWidget* parent)
{
    KonSeekForm dialog(parent);
    if (ui::execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Such_Kriterium();
}

} // namespace zv::kasse
