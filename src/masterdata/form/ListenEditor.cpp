/*
 * Keeps a list widget and one lookup table in step. The constructor reads the rows into the sorted
 * list; after that Hinzufuegen and DelEintrag write to the table first and change the list only
 * once that call has returned, so an exception from the database leaves the list as it was. The
 * ListenArt in art_ supplies the window's texts, length limit and messages and is passed to each
 * table function. Buttons and the key filter lead to the same two methods.
 */
#include "masterdata/form/ListenEditor.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "platform/db/core/db_error.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// A list item that sorts alphabetically without regard to case.
class Eintrag : public QListWidgetItem
{
  public:
    using QListWidgetItem::QListWidgetItem;
    // Texts that differ only in case compare equal in the first step and are then ordered by the
    // exact comparison, so "abc" and "ABC" always stand in the same order, whichever was added
    // first.
    bool operator<(const QListWidgetItem& other) const override
    {
        const int vergleich = text().compare(other.text(), Qt::CaseInsensitive);
        return vergleich != 0 ? vergleich < 0 : text() < other.text();
    }
};

// An item that knows its row, so that deleting it deletes exactly that row.
QListWidgetItem* neuerEintrag(const Listeneintrag& eintrag)
{
    // The item has no owner yet; both callers pass it straight to addItem, which hands it to
    // list1_.
    auto* item = new Eintrag(eintrag.text);
    item->setData(Qt::UserRole, eintrag.zeile);
    return item;
}
} // namespace

ListenEditor::ListenEditor(ListenArt art, QWidget* parent) : QDialog(parent), art_(std::move(art))
{
    setWindowTitle(art_.fenster);
    list1_ = new QListWidget(this);
    // Switched on before the rows are read, so each addItem puts its item at its sorted place. A
    // list position therefore says nothing about the table row, which is why the item carries the
    // row itself.
    list1_->setSortingEnabled(true);
    list1_->installEventFilter(this);
    text1_ = new QLineEdit(this);
    text1_->setMaxLength(art_.laenge);
    text1_->installEventFilter(this);
    addButton_ = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    delButton_ = new QPushButton(QStringLiteral("&Löschen"), this);
    endButton_ = new QPushButton(QStringLiteral("&Beenden"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise. Enter pressed in text1_
    // would then click one of them, and the release of the same key would add the entry through
    // eventFilter as well.
    for (QPushButton* knopf : {addButton_, delButton_, endButton_}) {
        knopf->setAutoDefault(false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(art_.ueberschrift, this));
    layout->addWidget(list1_);
    layout->addWidget(new QLabel(art_.beschriftung, this));
    layout->addWidget(text1_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(addButton_);
    knoepfe->addWidget(delButton_);
    knoepfe->addWidget(endButton_);
    layout->addLayout(knoepfe);
    connect(addButton_, &QPushButton::clicked, this, &ListenEditor::Hinzufuegen);
    connect(delButton_, &QPushButton::clicked, this, &ListenEditor::DelEintrag);
    connect(endButton_, &QPushButton::clicked, this, &QDialog::accept);
    ui::runTrapped([this] {
        for (const Listeneintrag& eintrag : leseZeilen(firmenDatenbank(), art_)) {
            list1_->addItem(neuerEintrag(eintrag));
        }
    });
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

void ListenEditor::Hinzufuegen()
{
    ui::runTrapped([this] {
        // Trimmed before the check, so the text that is checked is also the one stored and shown.
        const QString text = text1_->text().trimmed();
        switch (pruefeNeuenEintrag(art_, list1_->count(), text)) {
        case NeuerEintrag::ListeVoll:
            ui::showMessage({.text = QStringLiteral("Keine weitere Eingabe mehr möglich"),
                             .icon = ui::MessageIcon::Information});
            // Leaves only the lambda; the dialog stays open and the typed text stays in the box.
            return;
        case NeuerEintrag::Leer:
            ui::showMessage({.text = art_.leerMeldung});
            text1_->setFocus();
            return;
        case NeuerEintrag::Moeglich:
            break;
        }
        qint64 zeile = 0;
        try {
            zeile = speichereEintrag(firmenDatenbank(), art_, text);
        } catch (const db::DbError& fehler) {
            // A duplicate key is answered here only if this kind of list has a message for it.
            // Other errors, and a duplicate without a message, go on to runTrapped.
            if (fehler.number() != db::err::DuplicateKey || art_.doppeltMeldung.isEmpty()) {
                throw;
            }
            ui::showMessage({.text = art_.doppeltMeldung, .icon = ui::MessageIcon::Information});
            text1_->setFocus();
            return;
        }
        // Uses the row number just returned by speichereEintrag, so the new entry can be deleted
        // at once without reading the table again.
        list1_->addItem(neuerEintrag({zeile, text}));
        text1_->clear();
        text1_->setFocus();
    });
}

void ListenEditor::DelEintrag()
{
    ui::runTrapped([this] {
        QListWidgetItem* eintrag = list1_->currentItem();
        // An item can be current without being selected, for instance after Ctrl+click took the
        // selection away. Without the second test an entry that is not highlighted could be
        // deleted.
        if (!eintrag || !eintrag->isSelected()) {
            ui::showMessage({.text = art_.auswahlMeldung, .icon = ui::MessageIcon::Information});
            list1_->setFocus();
            return;
        }
        if (ui::showMessage({.text = art_.loeschFrage, .buttons = ui::MessageButtons::YesNo}) !=
            ui::MessageButton::Yes) {
            return;
        }
        // The table comes first: if this throws, the entry stays in the list, as it does in the
        // table.
        loescheZeile(firmenDatenbank(), art_, eintrag->data(Qt::UserRole).toLongLong());
        // takeItem gives up the list's ownership, so the item has to be deleted here.
        delete list1_->takeItem(list1_->row(eintrag));
    });
}

bool ListenEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto* taste = static_cast<QKeyEvent*>(event);
        // The keypad modifier is not in the mask, so Delete on the keypad counts as unmodified
        // too. Only the Delete branch asks for this; Enter adds with or without modifiers.
        const bool ohne =
            (taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (watched == text1_ && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
            Hinzufuegen();
            return true;
        }
        if (watched == list1_ && taste->key() == Qt::Key_Delete && ohne) {
            DelEintrag();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zv
