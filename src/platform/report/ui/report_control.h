#pragma once

#include "platform/report/ui/job.h"

#include <QObject>

namespace zv::report
{

// The report control a window keeps: it holds the window's print job and offers the project-file
// dialog. Callers read job() anew before each call.
class ReportControl : public QObject
{
    Q_OBJECT
  public:
    explicit ReportControl(QObject* parent = nullptr) : QObject(parent), job_(new Job(this)) {}
    Job& job() const { return *job_; }
    // The project-file dialog; `projectType` is 1 label, 2 list, 3 card, plus 0x8000 when the name of a
    // new file may be typed. 0 with the chosen path in `path`, -99 when cancelled, else a failure.
    int selectProjectFile(QWidget* parent, const QString& title, int projectType, QString& path) const;
    // Notification after a print (the values 115 and 116 are passed); it has nothing to do here.
    int afterPrint(int) const { return 0; }

  private:
    Job* job_;
};

} // namespace zv::report
