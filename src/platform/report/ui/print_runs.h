#pragma once

#include "platform/report/report_types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace zv::report
{

class Job;
class JobCore;

// How a print run ended. A failure of the engine has been shown to the user with the print's own
// message, which the result carries; a user's cancel or abort has shown nothing.
struct RunResult {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    QString message{}; // Failed: the message shown
    QString target{};  // Done: the target the print went to ("PRN", "PDF", "PRV", ...)
    QString file{};    // a preview run that is Done: the preview file written

    bool done() const { return outcome == Outcome::Done; }
};

// The rows of a list: how many, the variables before each page and the fields of row `index`
// (0-based). A row that finds the page full is defined again for the next page.
struct ListRows {
    int count = 0;
    std::function<void(JobCore&)> definePage{};
    std::function<void(JobCore&, int index)> defineRow{};
};

// The definitions of one label or card, made after the variables were started anew.
using ItemDefinitions = std::function<void(JobCore&)>;

// A print through the options dialog. The names the layout may use are defined on the job before.
struct PrintRun {
    ProjectKind kind = ProjectKind::List;
    QString layoutPath{};
    QWidget* parent = nullptr;                            // owner of the progress box and the dialogs
    QString progressTitle = QStringLiteral("Drucken..."); // the progress box's caption
    QString failureText{};                                // shown when the engine fails
    QString startFailureText{};               // shown when the print does not start; empty: failureText
    QString dialogTitle{};                    // the options dialog's title
    bool optionsDialog = true;                // false: the target of the job's last print is taken again
    PrintMode mode = PrintMode::ChosenByUser; // Preview: into the preview, shown when showPreview
    std::optional<QStringList> targets{};     // offered in the dialog; none: as the job offered before
    bool copiesShown = false;                 // items: the copies chosen, one item each; else one copy
    bool pagesShown = false;                  // the page choice in the options dialog
    bool showPreview = false;                 // a print to the preview is shown in a viewer, then removed
    QString exportFileName{}; // the name of every file target's file without its extension; empty:
                              // as the job names it
};

// A list: each page with its variables and as many rows as fit, with the progress "Drucke zu
// <printer>" and the share of rows done, up to the last page chosen.
RunResult runList(Job& job, const PrintRun& run, const ListRows& rows);

// The page and row loop of the list run on a job started without windows: Ok, or the first failure
// of a page or row (the caller then ends the job).
int printListRows(JobCore& job, const ListRows& rows, const QString& progressText);

// Labels and cards: one item per copy, each with its own definitions, with the progress "Druck auf
// <printer>"; the copies stop at the first item that fails.
RunResult runItems(Job& job, const PrintRun& run, const ItemDefinitions& defineItem);

// Labels or cards of several records, each printed once: item `index` (0-based) with its own
// definitions, and the progress "Druck auf <printer>" with the percentage of `percent` (none: the
// share of items done).
struct ItemRows {
    int count = 0;
    std::function<void(JobCore&, int index)> defineItem{};
    std::function<int(int index)> percent{};
    // Only the items that lie on the pages up to the last page chosen are printed (the engine keeps
    // the pages of the range chosen).
    bool upToLastPage = false;
};
RunResult runItems(Job& job, const PrintRun& run, const ItemRows& items);

// The share done, a half to the even neighbour: 1 of 8 is 12, 3 of 8 is 38.
int sharePercent(long done, long count);

// A print into the layout's preview file, without progress box, options dialog or targets. A failed
// preview leaves no file behind: a part of a preview is none.
struct PreviewRun {
    ProjectKind kind = ProjectKind::List;
    QString layoutPath{};
    QString failureText{};
};
RunResult runPreview(Job& job, const PreviewRun& run, const ListRows& rows);
RunResult runPreview(Job& job, const PreviewRun& run, int items, const ItemDefinitions& defineItem);

// Every run ends a started job on every path, also when a definition throws (the exception then
// passes on).

} // namespace zv::report
