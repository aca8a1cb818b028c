#include "platform/format/conversion_error.h"

namespace zv::format
{

namespace
{

const char* errorText(int number)
{
    switch (number) {
    case err::Overflow:
        return "Überlauf";
    case err::DivisionByZero:
        return "Division durch Null";
    case err::TypeMismatch:
        return "Typen unverträglich";
    default:
        return "Anwendungs- oder objektdefinierter Fehler";
    }
}

} // namespace

ConversionError::ConversionError(int number) : NumberedError(number, QString::fromUtf8(errorText(number))) {}

} // namespace zv::format
