#pragma once

#include "platform/record/record_outcome.h"
#include "platform/ui/message_box.h"

#include <QString>

// The program's texts for the outcomes of a record session: the one place where record windows
// turn what a command did into a message.
namespace zv::ui
{

// What differs between record windows: the text for a key that exists already and the icons of
// the messages at the ends of the rows.
struct OutcomeTexts {
    QString duplicateKey{};
    MessageIcon atEndIcon = MessageIcon::None;
    MessageIcon noRecordsIcon = MessageIcon::Warning;
};

// Shows the message of `outcome` (none for Done, Refused, WriteFailed, NotEditing and NotOpen, nor
// for DuplicateKey without a text); true when one was shown.
bool showOutcome(record::Outcome outcome, const OutcomeTexts& texts = {});

} // namespace zv::ui
