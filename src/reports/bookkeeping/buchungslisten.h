#pragma once

#include "reports/bookkeeping/buchungsbericht.h"

#include <QString>
#include <memory>

class QWidget;

namespace zv::kasse
{
struct Kassenbuchlage;
struct Auswahlergebnis;
} // namespace zv::kasse

namespace zv
{

// The report context of a cash-book report: the dialog's period and place, the open year, the
// firm's banks and currency, the firm block and the first booking of the open year.
ReportContext kassenberichtKontext(const kasse::Kassenbuchlage& lage, const kasse::Auswahlergebnis& auswahl);
// What a booking report reads: the firm, the open year, the VAT rates and the dialog's kinds of accounts.
Buchungsquelle buchungsquelle(const kasse::Kassenbuchlage& lage, const kasse::Auswahlergebnis& auswahl);

// The booking report window of that name ("VSJournal1" to "VSJournal8", "VSList1", "VSList2",
// "VSList3", "VSList7"); nothing for another name.
std::unique_ptr<Buchungsbericht> buchungsbericht(const QString& fenster, ReportContext context,
                                                 Buchungsquelle quelle, QWidget* parent);
// Shows that window modally (its first page as soon as it stands, the rest drawn while it is open).
void zeigeBuchungsbericht(const QString& fenster, ReportContext context, Buchungsquelle quelle,
                          QWidget* parent);

// The cash book's booking lists "Kontobuchungen" (also the toolbar key "ListKey"), "Kontoverlauf",
// "Liste Einnahmen" and "Liste Ausgaben", registered as cash-book commands.
void registriereBuchungslisten();

} // namespace zv
