#include "platform/ui/record_outcome_message.h"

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
        return say(QStringLiteral("Zuerst einen Datensatz auswählen"), MessageIcon::Warning);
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

} // namespace zv::ui
