/*
 * Sets up the editing window for the debtors' mandates on top of ui::RecordEditor. The constructor
 * hands the base its table, index, field names and messages, adds the three entry fields in the
 * same order and then starts the editor. Reading and saving records is left to the base; what this
 * class adds is checkFields, which lets the base object first and then tests the reference and the
 * date.
 */
#include "banking/sepa/MandatInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "banking/banks/fenster_teile.h"
#include "banking/sepa/zahlung_felder.h"
#include "platform/bank/sepa_text.h"
#include "platform/ui/window_placement.h"

#include <QDate>

#include <QLineEdit>

namespace zv::banking
{
namespace
{

// The values are at once the numbers given to addField, the positions in fieldNames and the box
// named in a refusal. A field that moves has to move in all of these, or a message points at the
// wrong box.
enum MandatBox { MandatKunde, MandatReferenz, MandatDatum };

} // namespace

MandatInp::MandatInp(QWidget* parent)
    : ui::RecordEditor(
          firmenDatenbank(),
          {.caption = QStringLiteral("Lastschrift-Mandate eingeben"),
           .table = QStringLiteral("Mandat_Tabelle"),
           .index = QStringLiteral("Mandat_Index"),
           .fieldNames = {QStringLiteral("Kundennummer"), QStringLiteral("Mandatsreferenz"),
                          QStringLiteral("Mandatsdatum")},
           .hint = QStringLiteral("Je Kunde das Mandat, das er unterschrieben hat; die Übernahme offener "
                                  "Rechnungen trägt es in die Lastschrift ein."),
           .duplicateMessage = QStringLiteral("Für diese Kundennummer ist schon ein Mandat eingegeben"),
           .editButton = true,
           .entryFieldKeys = true,
           .rules = {.afterSave = record::SessionRules::AfterSave::RememberedRow,
                     .failedSave = record::SessionRules::FailedSave::KeepMode},
           .emptyFieldIcon = ui::MessageIcon::Information,
           .background = dialogFarbe()},
          programmweiterEditZustand(), parent)
{
    setObjectName(QStringLiteral("MandatInp"));
    addField(std::make_unique<ui::TextField>(0, QStringLiteral("Kunden-Nr.:"),
                                             QStringLiteral("Zuerst eine Kundennummer eingeben"),
                                             ui::TextFieldOptions{.maxLength = 15, .display = angezeigt}));
    addField(std::make_unique<ui::TextField>(1, QStringLiteral("Mandatsreferenz:"),
                                             QStringLiteral("Zuerst die Mandatsreferenz eingeben"),
                                             ui::TextFieldOptions{.maxLength = 35, .display = angezeigt}));
    addField(std::make_unique<DatumFeld>(2, QStringLiteral("Unterschrieben am:")));
    for (int box = 0; box < entryFieldCount(); ++box) {
        ui::readableWhenDisabled(Text1(box));
        ui::selectTextOnEntry(Text1(box));
    }
    // Room for one character more than the longest entry: 15 + 1, 35 + 1, and the ten characters
    // of dd.MM.yyyy + 1.
    ui::widenForCharacters(Text1(MandatKunde), 16);
    ui::widenForCharacters(Text1(MandatReferenz), 36);
    ui::widenForCharacters(Text1(MandatDatum), 11);
    start();
    ui::centreOnScreen(this);
}

QLineEdit* MandatInp::Text1(int box) const
{
    // The cast is unchecked: it holds only while every field added in the constructor has a
    // QLineEdit as its widget.
    return static_cast<QLineEdit*>(const_cast<MandatInp*>(this)->entryField(box).widget());
}

std::optional<record::Refusal> MandatInp::checkFields()
{
    if (std::optional<record::Refusal> leer = ui::RecordEditor::checkFields())
        return leer;
    // The reference is compared by the debtor's bank: it is kept as signed, in the SEPA id set.
    if (!bank::isSepaIdText(Text1(MandatReferenz)->text().trimmed()))
        return record::Refusal{
            QStringLiteral("Die Mandatsreferenz darf nur Buchstaben a-z und A-Z, Ziffern, Leerzeichen "
                           "und / - ? : ( ) . , ' + enthalten"),
            MandatReferenz};
    // The text must match the pattern and be a real day: 29.02.2024 passes, 31.02.2024 and
    // 2024-02-29 give an invalid date. Blanks around the entry are ignored for the test only; the
    // box keeps its text.
    const QDate datum = QDate::fromString(Text1(MandatDatum)->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!datum.isValid())
        return record::Refusal{QStringLiteral("Zuerst das Datum der Unterschrift eingeben (TT.MM.JJJJ)"),
                               MandatDatum};
    return std::nullopt;
}

} // namespace zv::banking
