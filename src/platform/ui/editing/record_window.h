#pragma once

#include "platform/record/record_hooks.h"
#include "platform/record/record_session.h"
#include "platform/ui/editing/command_table.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/editing/record_outcome_message.h"

#include <QString>
#include <memory>

class QCloseEvent;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace zv::db
{
class Database;
}

// The base of every record window: one record session shown in the window's boxes, with the
// commands of the record menu (browse, add, edit, save, cancel, delete, search, quick search) and
// the question when the window goes with a row in hand. A window derives from its Qt class and from
// RecordWindow; it gives its layout, the hooks below and its `RecordWindowSpec`, and lists its
// commands in the command table, which builds its menus and toolbar, runs its keys and shows its
// keyboard help.
namespace zv::ui
{

// How the session of a window is opened and what its messages say.
struct RecordWindowSpec {
    record::RecordSource source{};
    record::SessionRules rules{};
    record::EditFlags flags{};
    OutcomeTexts texts{};
    MessageIcon nextAtEndIcon = MessageIcon::None; // "Kein weiterer Datensatz" from Next
};

class RecordWindow
{
  public:
    virtual ~RecordWindow();
    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;

    // The commands; each traps its errors.
    void FirstDaten();
    void PrevDaten();
    void NextDaten();
    void LastDaten();
    void AddDaten();
    void EditDaten();
    void SaveDaten();
    void CancelDaten();
    void DelDaten();
    // Search: the first row meeting a Jet criterion, said and shown; true on a hit (search mode).
    bool findAndShow(const QString& criterion);

    record::RecordSession* session() const { return session_.get(); }
    // The session's record set; nullptr without a session or while its rows are not open.
    db::Recordset* recordsetOrNull() const { return session_ ? session_->recordsetOrNull() : nullptr; }
    bool hasCurrentRow() const { return session_ && session_->isOpen() && session_->hasCurrentRow(); }
    bool rowInHand() const { return session_ && !session_->browsing(); }

    // The window's commands: its menus, toolbar, keys and keyboard help (see command_table.h).
    CommandTable& commands() { return commands_; }
    const CommandTable& commands() const { return commands_; }

  protected:
    explicit RecordWindow(QWidget& window) : window_(window), commands_(window) {}

    // A new session on the rows the window's settings name (not opened yet); the one before goes.
    record::RecordSession& makeSession(db::Database& database, const RecordWindowSpec& spec,
                                       record::RecordHooks& hooks);
    void dropSession() { session_.reset(); }
    const RecordWindowSpec& spec() const { return spec_; }

    // The first row meeting a Jet criterion, shown; without one the place after the last row (the
    // boxes empty), as after a choice in an overview of a row that has gone since.
    void showFirstMatch(const QString& criterion);
    // Ends search mode (the flag alone without a session).
    void endSearch();

    // Going with a row in hand asks whether to save it ("Ja"), drop it ("Nein") or stay ("Abbrechen").
    // False when the window is to stay. A save that is refused or fails keeps the window.
    bool mayClose();
    // A close event: ignored when the window stays, else the row in hand (if any) is dropped.
    void closeWithQuestion(QCloseEvent* event);

    // The window's hooks.
    virtual void showCurrentRow() = 0;
    virtual void clearFields() = 0;
    virtual void showMode() = 0; // boxes, buttons, menus and bars as the session's mode says
    virtual void focusFirstBox() = 0;
    virtual void showCount() {}
    virtual void searchModeSwitched(bool /*on*/) {}
    // Before First, Last and Add: throws when the window cannot work without its rows.
    virtual void requireRows() {}
    // Before the session's add: false refuses (the hook has said why).
    virtual bool beforeAdd() { return true; }
    virtual void newRowBegun() {}                  // after the boxes of a new row were emptied
    virtual void editBegins() {}                   // before the session's edit
    virtual void editBegun() {}                    // after the mode is shown
    virtual void beforeAddAgain() {}               // a new row saved, before the next one begins
    virtual void afterCancel() {}                  // after the row shown again
    virtual void keyRefused() { focusFirstBox(); } // a key taken already
    // The box of a refusal's field (nullptr: the focus stays); it may bring the box into view.
    virtual QWidget* refusedBox(int /*field*/) { return nullptr; }

    QWidget& window_;

  private:
    void browse(BrowseStep step);

    CommandTable commands_;
    RecordWindowSpec spec_;
    std::unique_ptr<record::RecordSession> session_;
    bool lastSaveWritten_ = false;
};

// The quick search of a record window laid out in `bar`: "Suchen in Feld", the fields, "nach" and the
// text; the window adds what follows on the row.
QHBoxLayout* layOutQuickSearch(QWidget* bar, QComboBox* fields, QLineEdit* text);

} // namespace zv::ui
