#pragma once

#include "platform/record/record_outcome.h"
#include "platform/record/record_session.h"
#include "platform/ui/messages/message_box.h"

#include <QString>

class QWidget;

// The program's texts for the outcomes of a record session: the one place where record windows
// turn what a command did into a message.
namespace zv::ui
{

// What differs between record windows: the text for a key that exists already and the icons of
// the messages at the ends of the rows, of a refusal and of an edit without a current row (a delete
// without one always warns).
struct OutcomeTexts {
    QString duplicateKey{};
    MessageIcon atEndIcon = MessageIcon::None;
    MessageIcon noRecordsIcon = MessageIcon::Warning;
    MessageIcon refusalIcon = MessageIcon::None;
    MessageIcon noCurrentRecordIcon = MessageIcon::Warning;
};

// Shows the message of `outcome` (none for Done, Refused, WriteFailed, NotEditing and NotOpen, nor
// for DuplicateKey without a text); true when one was shown.
bool showOutcome(record::Outcome outcome, const OutcomeTexts& texts = {});

// Shows why a row was refused (nothing for an empty text) and puts the focus on `field` (if any).
void showOutcome(const record::Refusal& refusal, QWidget* field, MessageIcon icon = MessageIcon::None);

// A browse command of a record window: runs the step on the session (without an open one, as on an
// empty record set) and says what it did. True when the window is to show the current row again.
enum class BrowseStep { First, Last, Next, Previous };
bool browseAndTell(record::RecordSession* session, BrowseStep step, const OutcomeTexts& texts = {});

// The delete of a record window: without a current row "Zuerst einen Datensatz auswählen";
// otherwise the question "Aktuellen Datensatz löschen?" (Yes and No) and, on Yes, the delete.
// True when the row went.
bool deleteCurrentRow(record::RecordSession* session);

} // namespace zv::ui
