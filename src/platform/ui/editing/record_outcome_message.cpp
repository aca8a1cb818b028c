#include "platform/ui/editing/record_outcome_message.h"

#include <QWidget>

namespace zv::ui
{

bool showOutcome(record::Outcome outcome, const OutcomeTexts& texts)
{
    using record::Outcome;
    auto say = [](const QString& text, MessageIcon icon) {
        showMessage({.text = text, .icon = icon});
        return true;
    };
    switch (outcome) {
    case Outcome::NoRecords:
        return say(QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"), texts.noRecordsIcon);
    case Outcome::AtEnd:
        return say(QStringLiteral("Kein weiterer Datensatz"), texts.atEndIcon);
    case Outcome::NoMoreMatches:
        return say(QStringLiteral("Kein weiterer Datensatz gefunden"), MessageIcon::Information);
    case Outcome::NotFound:
        return say(QStringLiteral("Datensatz nicht gefunden"), MessageIcon::Information);
    case Outcome::NoCurrentRecord:
        return say(QStringLiteral("Zuerst einen Datensatz auswählen"), texts.noCurrentRecordIcon);
    case Outcome::RowLimit:
        return say(QStringLiteral("Keine weitere Eingabe mehr möglich"), MessageIcon::Information);
    case Outcome::DuplicateKey:
        return !texts.duplicateKey.isEmpty() && say(texts.duplicateKey, MessageIcon::Information);
    case Outcome::Done:
    case Outcome::Refused:
    case Outcome::WriteFailed:
    case Outcome::NotEditing:
    case Outcome::NotOpen:
        return false;
    }
    return false;
}

void showOutcome(const record::Refusal& refusal, QWidget* field, MessageIcon icon)
{
    if (!refusal.text.isEmpty()) {
        showMessage({.text = refusal.text, .icon = icon});
    }
    if (field) {
        field->setFocus();
    }
}

bool browseAndTell(record::RecordSession* session, BrowseStep step, const OutcomeTexts& texts)
{
    const bool toEnd = step == BrowseStep::First || step == BrowseStep::Last;
    if (!session || !session->isOpen()) {
        showOutcome(toEnd ? record::Outcome::NoRecords : record::Outcome::AtEnd, texts);
        return false;
    }
    switch (step) {
    case BrowseStep::First:
        return !showOutcome(session->first(), texts);
    case BrowseStep::Last:
        return !showOutcome(session->last(), texts);
    case BrowseStep::Next:
    case BrowseStep::Previous: {
        // A step past the end says so and stays; a search that ends shows the row it stays on.
        const record::Outcome outcome = step == BrowseStep::Next ? session->next() : session->previous();
        showOutcome(outcome, texts);
        return outcome != record::Outcome::AtEnd;
    }
    }
    return false;
}

bool deleteCurrentRow(record::RecordSession* session)
{
    if (!session || !session->hasCurrentRow()) {
        showOutcome(record::Outcome::NoCurrentRecord);
        return false;
    }
    if (showMessage({.text = QStringLiteral("Aktuellen Datensatz löschen?"),
                     .buttons = MessageButtons::YesNo}) != MessageButton::Yes) {
        return false;
    }
    session->remove();
    return true;
}

} // namespace zv::ui
