#pragma once

#include "printing/listendaten.h"

#include <QString>

namespace zv::report
{
class Job;
}

namespace zv::druck
{

// The pages and rows of a started list print: before each page its variables and the page's start,
// before each row its fields, the progress text "Drucke zu <drucker>" with the percentage of rows
// done, and the row. A row that finds the page full is printed again at the top of the next page;
// the print stops after the engine's last page. Returns 0, or the first failure of a page or row
// (any negative result but "page full"); the caller ends the job.
int druckeSeitenUndZeilen(report::Job& job, const Listendaten& daten, const QString& drucker);

} // namespace zv::druck
