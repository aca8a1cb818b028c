#include "masterdata/freifInp.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "masterdata/freifeld_daten.h"
#include "masterdata/kunden_daten.h"
#include "masterdata/masterdata_kind.h"
#include "platform/ui/error_box.h"
#include "platform/ui/record_editor_fields.h"
#include "platform/ui/window_placement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

freifInp::freifInp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Feldnamen ändern"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const char* beschriftungen[] = {"Zusatz (P):", "Zusatz (R):", "Gruppe:",    "Stichwort:",
                                    "Freifeld1:",  "Freifeld2:",  "Freifeld3:", "Datum:"};
    for (const char* beschriftung : beschriftungen) {
        auto* box = new QLineEdit(this);
        box->setMaxLength(12);
        ui::selectTextOnEntry(box);
        boxen_ << box;
        form->addRow(QString::fromUtf8(beschriftung), box);
    }
    layout->addLayout(form);
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(saveButton_);
    knoepfe->addWidget(cancelButton_);
    layout->addLayout(knoepfe);
    connect(saveButton_, &QPushButton::clicked, this, &freifInp::Speichern);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    ui::runTrapped([this] {
        const QStringList texte = kunden::leseFreifelder(firmenDatenbank(), customerKind().captionTable);
        for (int k = 0; k < texte.size() && k < boxen_.size(); ++k) {
            boxen_[k]->setText(texte[k]);
        }
    });
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

void freifInp::Speichern()
{
    ui::runTrapped([this] {
        QStringList texte;
        for (const QLineEdit* box : boxen_) {
            texte << box->text();
        }
        schreibeFreifelder(firmenDatenbank(), customerKind().captionTable, texte);
    });
    accept();
}

} // namespace zv
