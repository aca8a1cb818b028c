#pragma once

#include <QString>
#include <stdexcept>

namespace zv
{

// An error that carries the number and the text the error box shows: the database engine's
// errors, the runtime's own and those of the number and date conversions all share it.
class NumberedError : public std::runtime_error
{
  public:
    NumberedError(int number, const QString& text)
        : std::runtime_error(text.toStdString()), number_(number), text_(text)
    {
    }
    int number() const noexcept { return number_; }
    const QString& text() const noexcept { return text_; }

  private:
    int number_;
    QString text_;
};

} // namespace zv
