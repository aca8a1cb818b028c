#pragma once

namespace zv
{

// Registers the overviews of the chart of accounts (the main window's "Überblick") and of the
// fixed assets (the cash book's "Überblick"), and the cash book's asset register.
void registriereUeberblicke();

} // namespace zv
