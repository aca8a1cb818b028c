/*
 * Lets the user rename the free fields of customers, articles and employees. The base class
 * FreifeldnamenInp builds one box per label, fills the boxes from the caption table and, on
 * Speichern, gathers their texts and passes them to schreibe, which each derived class implements
 * for its own table. Labels, boxes and stored texts are matched purely by position, so their order
 * has to agree throughout.
 */
#include "masterdata/form/freifInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "masterdata/kinds/freifeld_daten.h"
#include "masterdata/kinds/kunden_daten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/kinds/mitarbeiter_regeln.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{
constexpr int Beschriftungslaenge = 12; // the width of the field Freifeld

const std::vector<const char*> Kundenbeschriftungen = {
    "Zusatz (P):", "Zusatz (R):", "Gruppe:",    "Stichwort:",
    "Freifeld1:",  "Freifeld2:",  "Freifeld3:", "Datum:"};
} // namespace

FreifeldnamenInp::FreifeldnamenInp(QString tabelle, const std::vector<const char*>& beschriftungen,
                                   QWidget* parent)
    : QDialog(parent), tabelle_(std::move(tabelle))
{
    setWindowTitle(QStringLiteral("Feldnamen ändern"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const char* beschriftung : beschriftungen) {
        auto* box = new QLineEdit(this);
        box->setMaxLength(Beschriftungslaenge);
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
    connect(saveButton_, &QPushButton::clicked, this, &FreifeldnamenInp::Speichern);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    ui::runTrapped([this] {
        const QStringList texte = kunden::leseFreifelder(firmenDatenbank(), tabelle_);
        // Stops at the shorter of the two: with six stored texts and eight boxes, the last two
        // boxes stay empty.
        for (int k = 0; k < texte.size() && k < boxen_.size(); ++k) {
            boxen_[k]->setText(texte[k]);
        }
    });
    ui::centreOnScreen(this);
}

void FreifeldnamenInp::Speichern()
{
    ui::runTrapped([this] {
        QStringList texte;
        // Empty boxes are included, so text k still belongs to label k.
        for (const QLineEdit* box : boxen_) {
            texte << box->text();
        }
        // Reaches the derived class's version because it runs from a button click; called in the
        // base constructor it would not, as the derived part does not exist there yet.
        schreibe(texte);
    });
    accept();
}

// The base constructor already reads the table, so the table name and labels must go in as
// arguments.
freifInp::freifInp(QWidget* parent)
    : FreifeldnamenInp(customerKind().captionTable, Kundenbeschriftungen, parent)
{
    setzeDialogFarbe(this);
}

void freifInp::schreibe(const QStringList& texte)
{
    schreibeFreifelder(firmenDatenbank(), tabelle(), texte);
}

freifInp2::freifInp2(QWidget* parent)
    : FreifeldnamenInp(articleKind().captionTable, Artikel_Freifelder, parent)
{
    // Without this flag the widget may not fill its own background from the palette. The palette
    // is copied and only its window colour changed, so text and button colours stay.
    setAutoFillBackground(true);
    QPalette farbe = palette();
    farbe.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(farbe);
}

void freifInp2::schreibe(const QStringList& texte)
{
    // Unlike the customers' version, this one also passes the labels. They must be the list the
    // constructor built the boxes from, or texts and labels would no longer match.
    schreibeFreifelderNeu(firmenDatenbank(), tabelle(), texte, Artikel_Freifelder);
}

Verk_FreifInp::Verk_FreifInp(QWidget* parent)
    : FreifeldnamenInp(employeeKind().captionTable, mitarbeiter::mitarbeiterFreifelder(), parent)
{
    setObjectName(QStringLiteral("Verk_FreifInp"));
    // The base constructor has already set the title, so it can be measured here. A title 100
    // pixels wide gives a minimum of 320.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 2 + 120); // the caption whole
}

void Verk_FreifInp::schreibe(const QStringList& texte)
{
    // Takes the labels from the same function as the constructor, which keeps both in the same
    // order.
    schreibeFreifelderNeu(firmenDatenbank(), tabelle(), texte, mitarbeiter::mitarbeiterFreifelder());
}

} // namespace zv
