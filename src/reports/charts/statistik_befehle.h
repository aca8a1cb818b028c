#pragma once

// The launchers of the main window's "S&tatistik" menu and of the cash book's category chart,
// registered under their menu items' names. Each checks that the data its chart needs exist (the
// firm database itself through the registry's guard), asks what the chart needs (a year, a month,
// a country, an account and a period), shows the chart window and gives the focus back.
namespace zv::charts
{

void registriereStatistikbefehle();
void registriereKategoriestatistik();

} // namespace zv::charts
