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

ConversionError::ConversionError(int number) : std::runtime_error(errorText(number)), number_(number) {}

QString ConversionError::text() const
{
    return QString::fromUtf8(what());
}

} // namespace zv::format
