/*
 * Builds the window of a list editor from a Definition. The constructor hands table, index and
 * rules to the RecordEditor base and then makes one line per field, with a status picture where
 * the definition asks for one. A derived window wires its checks and then calls oeffne. From then
 * on setzeBild keeps each verdict and its picture together, and ClearDataFields wipes them along
 * with the fields.
 */
#include "banking/banks/stamm_editor.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/value_text.h"
#include "banking/banks/fenster_teile.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/window_placement.h"
#include "schema/schema_tables.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zv::banking
{
StammEditor::StammEditor(const Definition& definition, QWidget* parent)
    : ui::RecordEditor(firmenDatenbank(),
                       {.caption = definition.caption,
                        .table = definition.table,
                        .index = definition.index,
                        .fieldNames = schema::fieldNamesOf(definition.table),
                        .editButton = true,
                        .rules = {.rowLimit = 10,
                                  .afterSave = record::SessionRules::AfterSave::RememberedRow,
                                  .addAgainAfterSave = true,
                                  .failedSave = record::SessionRules::FailedSave::KeepMode},
                        .nextAtEndIcon = ui::MessageIcon::Warning,
                        .background = dialogFarbe()},
                       programmweiterEditZustand(), parent)
{
    auto* felder = new QWidget(this);
    auto* raster = new QHBoxLayout(felder);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(10);
    raster->addLayout(form, 1);

    // The order of the definition gives the index that sevText1 takes; feld.position is a separate
    // number, passed on to the text field.
    for (const Feld& feld : definition.felder) {
        auto& eingabe = addUnplacedField(std::make_unique<ui::TextField>(
            feld.position, feld.caption, feld.leerMeldung,
            ui::TextFieldOptions{.maxLength = feld.maxLength, .display = angezeigt}));
        if (definition.leerFokusBleibt)
            eingabe.setFocusWhenEmpty(false);
        auto* box = static_cast<QLineEdit*>(eingabe.widget());
        // The field has already been added, so the count less one is its own index: the first box
        // becomes sevText1_0.
        box->setObjectName(QStringLiteral("sevText1_%1").arg(entryFieldCount() - 1));
        ui::selectTextOnEntry(box);
        ui::readableWhenDisabled(box);
        // A field of 34 characters gets room for 36; longer ones stop at 42, whatever their
        // maximum length.
        ui::widenForCharacters(box, std::min(feld.maxLength, 40) + 2);
        if (feld.grossbuchstaben)
            ui::markAsUpperCaseField(box);
        auto* zeile = new QHBoxLayout;
        zeile->setSpacing(6);
        zeile->addWidget(box);
        if (feld.statusbild >= 0) {
            auto* bildchen = new QLabel(felder);
            bildchen->setObjectName(QStringLiteral("Image2_%1").arg(feld.statusbild));
            bildchen->setFixedSize(20, 20);
            zeile->addWidget(bildchen);
            // The slot is addressed without a range check and image2_ holds two, so a definition
            // may use only -1, 0 or 1.
            image2_[std::size_t(feld.statusbild)] = bildchen;
        } else {
            // Takes the place of the 20-pixel picture and the 6-pixel gap before it, so lines with
            // and without a picture share the same layout.
            zeile->addSpacing(26);
        }
        zeile->addStretch(1);
        form->addRow(feld.caption, zeile);
    }

    auto* erlaeuterung = baueLegende(felder, definition.legende);
    raster->addSpacing(16);
    raster->addWidget(erlaeuterung, 0, Qt::AlignTop);
    fieldLayout()->addRow(felder);

    // Without bankInfo both label pointers stay null, which is why leereAnzeigen tests them.
    if (definition.bankInfo) {
        bankInfo_ = new QLabel(this);
        bankInfo_->setObjectName(QStringLiteral("BankInfo_Label"));
        // Room for the three lines of the bank information, so the window need not grow when they
        // appear.
        bankInfo_->setMinimumHeight(3 * fontMetrics().lineSpacing());
        bankInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ibanLabel_ = new QLabel(this);
        ibanLabel_->setObjectName(QStringLiteral("IBAN_Label"));
        fieldLayout()->addRow(QString(), bankInfo_);
        fieldLayout()->addRow(QString(), ibanLabel_);
    }
}

void StammEditor::oeffne()
{
    // Kept apart from the constructor: while that runs, virtual calls do not reach the overrides
    // of a derived window.
    start();
    ui::centreOnScreen(this);
}

QLineEdit* StammEditor::sevText1(int index) const
{
    return static_cast<QLineEdit*>(const_cast<StammEditor*>(this)->entryField(index).widget());
}

QLabel* StammEditor::Image2(int index) const
{
    return image2_.at(std::size_t(index));
}

bankdaten::Bild StammEditor::bild(int index) const
{
    return bilder_.at(std::size_t(index));
}

void StammEditor::setzeBild(int index, bankdaten::Bild bild)
{
    QLabel* bildchen = image2_.at(std::size_t(index));
    // Where the list has no such picture the verdict is dropped too, and bild(index) stays Leer.
    // An index other than 0 or 1 throws in at().
    if (!bildchen)
        return;
    bilder_[std::size_t(index)] = bild;
    bildchen->setPixmap(statusbild(bild));
}

void StammEditor::leereAnzeigen()
{
    for (int k = 0; k < 2; ++k)
        setzeBild(k, bankdaten::Bild::Leer);
    if (bankInfo_)
        bankInfo_->clear();
    if (ibanLabel_)
        ibanLabel_->clear();
}

void StammEditor::ClearDataFields()
{
    // The verdicts belong to the texts just removed and must not stay beside empty fields.
    ui::RecordEditor::ClearDataFields();
    leereAnzeigen();
}

} // namespace zv::banking
