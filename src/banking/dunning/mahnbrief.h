#pragma once

#include "platform/db/database/database.h"

#include <QString>

class QWidget;

namespace zv::report
{
class ReportControl;
}

// The dunning letter of one level: the document's stored positions into the work table, then the
// copies of the letter on the level's list project through the document print (firm data, the
// document, its positions and the amount due as the document's layouts get them), the options
// dialog before the first copy. A cancelled options dialog, a failure or an abort stops the
// series.
namespace zv::mahnung
{

// The number of copies that really printed (0 when none did: the level is then not recorded).
int druckeMahnbrief(report::ReportControl& control, QWidget* fenster, db::Database& db,
                    const QString& rechnungsnummer, const QString& projektPfad, int kopien);

} // namespace zv::mahnung
