#pragma once

#include <QString>
#include <cstdint>

namespace zv
{

// The kind letter (EA_Konto) of an account of the open firm database: "E", "A", "L", "P" or "N";
// the empty text when no account has the number or its kind is anything else. A failure shows the
// error box and gives the empty text.
QString Get_Kontoart(std::int32_t kontonummer);

} // namespace zv
