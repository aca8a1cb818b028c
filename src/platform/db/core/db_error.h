#pragma once

#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"

#include <QString>

namespace zv::db
{

// Error numbers of the original database engine that callers branch on.
namespace err = error_numbers::database;

// The one error type of the database layer: the engine's number and its text.
class DbError : public NumberedError
{
  public:
    using NumberedError::NumberedError;
};

// The error with the engine's own text for `number`; `subject` fills the text's placeholder
// (a file, table or field name) where it has one.
DbError jetError(int number, const QString& subject = {});

} // namespace zv::db
