/*
 * Maintains a table of own sort orders by stepping through its rows, adding and deleting. Buttons
 * and keys call the methods ending in Daten, which leave the work to a record session and then
 * refill the widgets through ShowCurrentRecord. For saving, the session is given this dialog as
 * its hooks: checkRow tests the input and copyToRow fills the row. The session's adding state
 * decides in showMode which widgets are usable, so showMode has to follow a change of that state.
 * Errors thrown on the way end in ui::runTrapped.
 */
#include "masterdata/selection/SortInp.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/editing/record_outcome_message.h"
#include "platform/ui/window_placement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zv
{

// The title is chosen by comparing addresses, so a copy of the supplier or employee kind would get
// the plain title. The kind is kept by reference and must outlive the dialog.
SortInp::SortInp(const MasterDataKind& kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    // The editor names the records whose orders it keeps, but for the customers.
    setWindowTitle(&kind == &supplierKind() ? QStringLiteral("Eigene Sortierung definieren (Lieferanten)")
                   : &kind == &employeeKind()
                       ? QStringLiteral("Eigene Sortierung definieren (Mitarbeiter/Verkäufer)")
                       : QStringLiteral("Eigene Sortierung definieren"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    text1_ = new QLineEdit(this);
    text1_->setMaxLength(30);
    form->addRow(QStringLiteral("Beschreibung:"), text1_);
    for (int i = 0; i < 5; ++i) {
        combo1_[std::size_t(i)] = new QComboBox(this);
        // The entries are the field names themselves, not captions, because copyToRow stores the
        // chosen text and ShowCurrentRecord searches for it again.
        for (const FeldDef& feld : kind.fields) {
            combo1_[std::size_t(i)]->addItem(feld.Feldname);
        }
        // Adding to an empty combo box selects its first entry; -1 makes the field start as
        // unused.
        combo1_[std::size_t(i)]->setCurrentIndex(-1);
        form->addRow(QStringLiteral("%1. Sortierfeld:").arg(i + 1), combo1_[std::size_t(i)]);
    }
    layout->addLayout(form);
    auto* knoepfe = new QHBoxLayout;
    addButton_ = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    delButton_ = new QPushButton(QStringLiteral("&Löschen"), this);
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    endButton_ = new QPushButton(QStringLiteral("&Beenden"), this);
    for (QPushButton* knopf : {addButton_, delButton_, saveButton_, cancelButton_, endButton_}) {
        // Push buttons in a dialog are autoDefault unless told otherwise, and Enter in an input
        // would then press one of them.
        knopf->setAutoDefault(false);
        knoepfe->addWidget(knopf);
    }
    const char* tips[] = {"Erster Datensatz", "Vorheriger Datensatz", "Nächster Datensatz",
                          "Letzter Datensatz"};
    const char* zeichen[] = {"|<", "<", ">", ">|"};
    // The three arrays run in parallel: entry i of each belongs to browse button i, so they must
    // be changed together.
    void (SortInp::*aktionen[])() = {&SortInp::FirstDaten, &SortInp::PrevDaten, &SortInp::NextDaten,
                                     &SortInp::LastDaten};
    for (int i = 0; i < 4; ++i) {
        browse_[std::size_t(i)] = new QPushButton(QString::fromLatin1(zeichen[i]), this);
        browse_[std::size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        browse_[std::size_t(i)]->setAutoDefault(false);
        knoepfe->addWidget(browse_[std::size_t(i)]);
        connect(browse_[std::size_t(i)], &QPushButton::clicked, this, aktionen[i]);
    }
    layout->addLayout(knoepfe);
    connect(addButton_, &QPushButton::clicked, this, &SortInp::AddDaten);
    connect(saveButton_, &QPushButton::clicked, this, &SortInp::SaveDaten);
    connect(cancelButton_, &QPushButton::clicked, this, &SortInp::CancelDaten);
    connect(delButton_, &QPushButton::clicked, this, &SortInp::DelDaten);
    connect(endButton_, &QPushButton::clicked, this, &QDialog::accept);
    ui::installKeyNavigation(this);
    // The flag is global and the session gets a pointer to it, so a value left over from elsewhere
    // is cleared before the session is built.
    G().Neu_Modus = false;
    session_ = std::make_unique<record::RecordSession>(
        firmenDatenbank(), record::RecordSource{.table = kind_.sortTable},
        static_cast<record::RecordHooks&>(*this), record::SessionRules{},
        record::EditFlags{.adding = &G().Neu_Modus, .bookmark = &G().Bookmark_Merker});
    // showMode asks the session, which must exist by now. Calling it before open() leaves the
    // buttons set for browsing even if opening the table fails.
    showMode();
    ui::runTrapped([this] {
        session_->open();
        ShowCurrentRecord();
    });
    ui::centreOnScreen(this);
}

SortInp::~SortInp() = default;

// The inputs, save and cancel are enabled only while adding; add, delete, end and the browse
// buttons are offered only otherwise. A stored order can therefore be looked at but not changed.
void SortInp::showMode()
{
    const bool adding = session_->adding();
    text1_->setEnabled(adding);
    for (QComboBox* combo : combo1_) {
        combo->setEnabled(adding);
    }
    addButton_->setEnabled(!adding);
    delButton_->setEnabled(!adding);
    endButton_->setEnabled(!adding);
    saveButton_->setEnabled(adding);
    cancelButton_->setEnabled(adding);
    for (QPushButton* knopf : browse_) {
        knopf->setVisible(!adding);
    }
}

void SortInp::clearFields()
{
    text1_->clear();
    for (QComboBox* combo : combo1_) {
        combo->setCurrentIndex(-1);
    }
}

// The widgets are cleared first, so they stay empty when there is no current row or reading it
// fails.
void SortInp::ShowCurrentRecord()
{
    ui::runTrapped([this] {
        clearFields();
        if (!session_->hasCurrentRow()) {
            return;
        }
        const db::Recordset& row = session_->recordset();
        text1_->setText(row.field(0).toString());
        // Column 0 holds the description, and columns 1 to 5 belong to combo boxes 0 to 4.
        // findText returns -1 for a name the kind does not have, so such a field appears empty.
        for (int i = 0; i < 5; ++i) {
            const QString name = row.field(i + 1).toString();
            combo1_[std::size_t(i)]->setCurrentIndex(
                name.isEmpty()
                    ? -1
                    : combo1_[std::size_t(i)]->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    });
}

void SortInp::FirstDaten()
{
    ui::runTrapped([this] {
        session_->recordset(); // 3021 without the table
        // The row is shown again only when showOutcome returns false; otherwise the widgets keep
        // what they had. The other moves follow the same rule.
        if (!ui::showOutcome(session_->first())) {
            ShowCurrentRecord();
        }
    });
}

void SortInp::LastDaten()
{
    ui::runTrapped([this] {
        session_->recordset();
        if (!ui::showOutcome(session_->last())) {
            ShowCurrentRecord();
        }
    });
}

void SortInp::NextDaten()
{
    ui::runTrapped([this] {
        // Only this move asks for the warning icon at the end of the rows; the others keep the
        // default of showOutcome.
        if (!ui::showOutcome(session_->next(), {.atEndIcon = ui::MessageIcon::Warning})) {
            ShowCurrentRecord();
        }
    });
}

void SortInp::PrevDaten()
{
    ui::runTrapped([this] {
        if (!ui::showOutcome(session_->previous())) {
            ShowCurrentRecord();
        }
    });
}

// The session switches first, since showMode reads its state. The inputs must be enabled before
// setFocus, because a disabled widget takes no focus. With an outcome other than Done the window
// stays as it was.
void SortInp::AddDaten()
{
    ui::runTrapped([this] {
        session_->recordset();
        if (session_->add() != record::Outcome::Done) {
            return;
        }
        showMode();
        clearFields();
        text1_->setFocus();
    });
}

// Only the first sort field is compulsory, and a description of blanks counts as empty. Gaps among
// the other fields are accepted because copyToRow closes them.
std::optional<record::Refusal> SortInp::checkRow()
{
    if (text1_->text().trimmed().isEmpty() || combo1_[0]->currentIndex() < 0) {
        return record::Refusal{QStringLiteral("Zuerst Beschreibung und ein Sortierungsfeld eingeben")};
    }
    return std::nullopt;
}

void SortInp::copyToRow(db::Recordset& row, bool)
{
    row.setField(0, text1_->text().trimmed());
    // Chosen fields move up to close gaps: with Name in the first box, nothing in the second and
    // Ort in the third, column 1 gets Name, column 2 gets Ort, and n stops at 3.
    int n = 1;
    for (QComboBox* combo : combo1_) {
        if (combo->currentIndex() >= 0) {
            row.setField(n++, combo->currentText());
        }
    }
    // The columns left over, 3 to 5 in that example, are set to Null.
    for (; n <= 5; ++n) {
        row.setField(n, QVariant());
    }
}

// Only Done leads back to browsing. After a refusal, a failed write or a duplicate key the inputs
// stay enabled with their contents, so the user can correct them and save again.
void SortInp::SaveDaten()
{
    ui::runTrapped([this] {
        const record::Outcome ergebnis = session_->save();
        if (ergebnis == record::Outcome::Refused) {
            ui::showOutcome(*session_->lastRefusal(), nullptr);
            return;
        }
        if (ergebnis == record::Outcome::WriteFailed || ergebnis == record::Outcome::DuplicateKey) {
            throw *session_->lastError(); // the order stays in hand
        }
        if (ergebnis != record::Outcome::Done) {
            return;
        }
        showMode();
        ShowCurrentRecord();
    });
}

void SortInp::CancelDaten()
{
    ui::runTrapped([this] {
        // The guard runs whenever the lambda is left, also by an exception from cancel(), so the
        // buttons match the session's state even then.
        const auto zeigen = qScopeGuard([this] { showMode(); });
        session_->cancel();
        ShowCurrentRecord();
    });
}

void SortInp::DelDaten()
{
    ui::runTrapped([this] {
        // The widgets are refilled only if deleteCurrentRow returns true; otherwise the row on
        // display stays.
        if (ui::deleteCurrentRow(session_.get())) {
            ShowCurrentRecord();
        }
    });
}

// While an edit flag is set the four keys go to the base class, so Home or End cannot move away
// from an order being entered.
void SortInp::keyReleaseEvent(QKeyEvent* event)
{
    if (!session_->editFlagsSet()) {
        switch (event->key()) {
        case Qt::Key_Home:
            FirstDaten();
            return;
        case Qt::Key_PageUp:
            PrevDaten();
            return;
        case Qt::Key_PageDown:
            NextDaten();
            return;
        case Qt::Key_End:
            LastDaten();
            return;
        default:
            break;
        }
    }
    QDialog::keyReleaseEvent(event);
}

void SortInp::closeEvent(QCloseEvent* event)
{
    // Closing by the frame while adding drops the new order and frees the main window's keys.
    if (session_->adding()) {
        CancelDaten();
    }
    QDialog::closeEvent(event);
}

LftSortInp::LftSortInp(QWidget* parent) : SortInp(supplierKind(), parent)
{
    setObjectName(QStringLiteral("LftSortInp"));
}

Verk_SortInp::Verk_SortInp(QWidget* parent) : SortInp(employeeKind(), parent)
{
    setObjectName(QStringLiteral("Verk_SortInp"));
}

} // namespace zv
