#pragma once

// Registers the cash book's commands that lead to its dialogs: transfer, booking print, text export
// and the tax-filing program.

namespace zv::kasse
{

void registriereKassendialoge();

} // namespace zv::kasse
