#include "platform/ui/editing/record_window.h"

#include "platform/ui/messages/error_box.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWidget>

namespace zv::ui
{

RecordWindow::~RecordWindow() = default;

record::RecordSession& RecordWindow::makeSession(db::Database& database, const RecordWindowSpec& spec,
                                                 record::RecordHooks& hooks)
{
    session_.reset();
    spec_ = spec;
    session_ = std::make_unique<record::RecordSession>(database, spec.source, hooks, spec.rules, spec.flags);
    session_->setSearchModeObserver([this](bool on) { searchModeSwitched(on); });
    return *session_;
}

// ---- Browse ----

void RecordWindow::browse(BrowseStep step)
{
    runTrapped([this, step] {
        if (step == BrowseStep::First || step == BrowseStep::Last) {
            requireRows();
        }
        OutcomeTexts texts = spec_.texts;
        if (step == BrowseStep::Next) {
            texts.atEndIcon = spec_.nextAtEndIcon;
        }
        if (browseAndTell(session_.get(), step, texts)) {
            showCurrentRow();
        }
    });
}

void RecordWindow::FirstDaten()
{
    browse(BrowseStep::First);
}

void RecordWindow::LastDaten()
{
    browse(BrowseStep::Last);
}

void RecordWindow::NextDaten()
{
    browse(BrowseStep::Next);
}

void RecordWindow::PrevDaten()
{
    browse(BrowseStep::Previous);
}

// ---- Add, edit, save, cancel, delete ----

void RecordWindow::AddDaten()
{
    runTrapped([this] {
        requireRows();
        if (!session_ || !session_->isOpen() || !beforeAdd()) {
            return;
        }
        const record::Outcome outcome = session_->add();
        showOutcome(outcome, spec_.texts);
        if (outcome != record::Outcome::Done) {
            return;
        }
        showMode();
        clearFields();
        newRowBegun();
        focusFirstBox();
    });
}

void RecordWindow::EditDaten()
{
    runTrapped([this] {
        if (!hasCurrentRow()) {
            showOutcome(record::Outcome::NoCurrentRecord, spec_.texts);
            return;
        }
        editBegins();
        if (session_->edit() != record::Outcome::Done) {
            return;
        }
        showMode();
        editBegun();
        focusFirstBox();
    });
}

void RecordWindow::SaveDaten()
{
    runTrapped([this] {
        if (!session_) {
            return;
        }
        const record::Outcome outcome = session_->save();
        lastSaveWritten_ = outcome == record::Outcome::Done;
        if (outcome == record::Outcome::Refused) {
            const record::Refusal& refusal = *session_->lastRefusal();
            showOutcome(refusal, refusal.field >= 0 ? refusedBox(refusal.field) : nullptr,
                        spec_.texts.refusalIcon);
            return;
        }
        if (outcome == record::Outcome::DuplicateKey && !spec_.texts.duplicateKey.isEmpty()) {
            showOutcome(outcome, spec_.texts);
            keyRefused();
            return;
        }
        if (outcome == record::Outcome::DuplicateKey || outcome == record::Outcome::WriteFailed) {
            Fehler_Anzeigen(*session_->lastError());
            session_->settleFailedSave();
            // A failure after the write has dropped the row: the window shows where it is now.
            if (session_->browsing()) {
                showMode();
                showCurrentRow();
            }
            return;
        }
        if (outcome != record::Outcome::Done) {
            return;
        }
        if (session_->lastSaveAdded() && spec_.rules.addAgainAfterSave) {
            // The next new row at once: the window stays in its input mode, without showing the
            // browse mode in between (which lays out its bars and menus twice for nothing); it
            // browses only when the next row cannot begin.
            showCount();
            const auto browseWhenNoRow = qScopeGuard([this] {
                if (session_->browsing()) {
                    showMode();
                }
            });
            beforeAddAgain();
            AddDaten();
            return;
        }
        showMode();
        showCount();
        showCurrentRow();
    });
}

void RecordWindow::CancelDaten()
{
    runTrapped([this] {
        const auto shown = qScopeGuard([this] { showMode(); });
        if (session_) {
            session_->cancel();
        } else {
            for (bool* flag : {spec_.flags.adding, spec_.flags.editing}) {
                if (flag) {
                    *flag = false;
                }
            }
        }
        showCount();
        showCurrentRow();
        afterCancel();
    });
}

void RecordWindow::DelDaten()
{
    runTrapped([this] {
        if (!deleteCurrentRow(session_.get())) {
            return;
        }
        showCount();
        showCurrentRow();
    });
}

// ---- Search ----

bool RecordWindow::findAndShow(const QString& criterion)
{
    const record::Outcome outcome = session_->find(criterion);
    showOutcome(outcome, spec_.texts);
    showCurrentRow();
    return outcome == record::Outcome::Done;
}

void RecordWindow::showFirstMatch(const QString& criterion)
{
    db::Recordset& rows = session_->recordset();
    rows.FindFirst(criterion);
    if (rows.NoMatch() && rows.RecordCount() > 0) {
        rows.MoveLast();
        rows.MoveNext();
    }
    showCurrentRow();
}

void RecordWindow::endSearch()
{
    if (session_) {
        session_->endSearch();
        return;
    }
    if (spec_.flags.searchMode) {
        *spec_.flags.searchMode = false;
    }
    searchModeSwitched(false);
}

// ---- Closing ----

bool RecordWindow::mayClose()
{
    if (!rowInHand()) {
        return true;
    }
    const MessageButton answer =
        showMessage({.text = QStringLiteral("Sollen die Änderungen am Datensatz gespeichert werden?"),
                     .icon = MessageIcon::Question,
                     .buttons = MessageButtons::YesNoCancel,
                     .defaultButton = MessageButton::No});
    if (answer == MessageButton::Cancel) {
        return false;
    }
    if (answer == MessageButton::Yes) {
        SaveDaten();
        if (!lastSaveWritten_) {
            return false; // refused or failed: the row stays in hand with its message
        }
        // A save that starts the next new row at once: that one goes unasked.
    }
    if (session_) {
        session_->abandon();
    }
    return true;
}

void RecordWindow::closeWithQuestion(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

QHBoxLayout* layOutQuickSearch(QWidget* bar, QComboBox* fields, QLineEdit* text)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Suchen in Feld"), bar));
    row->addWidget(fields);
    row->addWidget(new QLabel(QStringLiteral("nach"), bar));
    row->addWidget(text);
    return row;
}

} // namespace zv::ui
