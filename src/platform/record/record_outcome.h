#pragma once

// What a command of a record session did. The session shows no message: the window turns an
// outcome into the program's text in one place.
namespace zv::record
{

enum class Outcome {
    Done,            // moved, shown, written, deleted or begun as asked
    NoRecords,       // the record set holds no rows
    AtEnd,           // a step past the first or the last row; the row shown stays
    NoMoreMatches,   // a step in search mode found no further match; search mode has ended
    NotFound,        // a search found nothing; the row shown stays
    NoCurrentRecord, // the command needs a row shown and there is none
    RowLimit,        // the table holds as many rows as it may
    Refused,         // a check of the window refused the row; the mode stays
    DuplicateKey,    // the key of the row exists already; nothing written, the mode stays
    WriteFailed,     // the write failed with lastError(); settleFailedSave() decides what follows
    NotEditing,      // save or cancel while browsing: nothing done
    NotOpen,         // no record set is open
};

} // namespace zv::record
