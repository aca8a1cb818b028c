#include "masterdata/SortInp.h"

#include "app/global_state.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

SortInp::SortInp(const MasterDataKind& kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    setWindowTitle(QStringLiteral("Eigene Sortierung definieren"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    text1_ = new QLineEdit(this);
    text1_->setMaxLength(30);
    form->addRow(QStringLiteral("Beschreibung:"), text1_);
    for (int i = 0; i < 5; ++i) {
        combo1_[std::size_t(i)] = new QComboBox(this);
        for (const FeldDef& feld : kind.fields) {
            combo1_[std::size_t(i)]->addItem(feld.Feldname);
        }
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
        knopf->setAutoDefault(false);
        knoepfe->addWidget(knopf);
    }
    const char* tips[] = {"Erster Datensatz", "Vorheriger Datensatz", "Nächster Datensatz",
                          "Letzter Datensatz"};
    const char* zeichen[] = {"|<", "<", ">", ">|"};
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
    setAdding(false);
    ui::installKeyNavigation(this);
    G().Neu_Modus = false;
    ui::runTrapped([this] {
        recordset_ = G().FirmenDB.value().openTable(kind_.sortTable);
        if (recordset_->RecordCount() > 0) {
            recordset_->MoveFirst();
        }
        ShowCurrentRecord();
    });
    ui::centreOnScreen(this);
}

SortInp::~SortInp() = default;

void SortInp::setAdding(bool adding)
{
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

void SortInp::ShowCurrentRecord()
{
    ui::runTrapped([this] {
        text1_->clear();
        for (QComboBox* combo : combo1_) {
            combo->setCurrentIndex(-1);
        }
        if (!recordset_ || recordset_->AtBOF() || recordset_->AtEOF()) {
            return;
        }
        text1_->setText(recordset_->field(0).toString());
        for (int i = 0; i < 5; ++i) {
            const QString name = recordset_->field(i + 1).toString();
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
        if (recordset_->RecordCount() == 0) {
            ui::showMessage({.text = QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"),
                             .icon = ui::MessageIcon::Warning});
            return;
        }
        recordset_->MoveFirst();
        ShowCurrentRecord();
    });
}

void SortInp::LastDaten()
{
    ui::runTrapped([this] {
        if (recordset_->RecordCount() == 0) {
            ui::showMessage({.text = QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"),
                             .icon = ui::MessageIcon::Warning});
            return;
        }
        recordset_->MoveLast();
        ShowCurrentRecord();
    });
}

void SortInp::NextDaten()
{
    ui::runTrapped([this] {
        if (recordset_->AtEOF()) {
            ui::showMessage(
                {.text = QStringLiteral("Kein weiterer Datensatz"), .icon = ui::MessageIcon::Warning});
            return;
        }
        recordset_->MoveNext();
        ShowCurrentRecord();
    });
}

void SortInp::PrevDaten()
{
    ui::runTrapped([this] {
        try {
            recordset_->MovePrevious();
            ShowCurrentRecord();
        } catch (const db::DbError& error) {
            if (error.number() != db::err::NoCurrentRecord) {
                throw;
            }
            ui::showMessage({.text = QStringLiteral("Kein weiterer Datensatz")});
        }
    });
}

void SortInp::AddDaten()
{
    ui::runTrapped([this] {
        setAdding(true);
        G().Bookmark_Merker =
            recordset_->AtBOF() || recordset_->AtEOF() ? QString() : QString::number(recordset_->bookmark());
        recordset_->AddNew();
        G().Neu_Modus = true;
        text1_->clear();
        for (QComboBox* combo : combo1_) {
            combo->setCurrentIndex(-1);
        }
        text1_->setFocus();
    });
}

void SortInp::SaveDaten()
{
    ui::runTrapped([this] {
        if (text1_->text().trimmed().isEmpty() || combo1_[0]->currentIndex() < 0) {
            ui::showMessage({.text = QStringLiteral("Zuerst Beschreibung und ein Sortierungsfeld eingeben")});
            return;
        }
        recordset_->setField(0, text1_->text().trimmed());
        int n = 1;
        for (QComboBox* combo : combo1_) {
            if (combo->currentIndex() >= 0) {
                recordset_->setField(n++, combo->currentText());
            }
        }
        for (; n <= 5; ++n) {
            recordset_->setField(n, QVariant());
        }
        recordset_->Update();
        G().Neu_Modus = false;
        setAdding(false);
        if (recordset_->RecordCount() > 0) {
            recordset_->MoveFirst();
        }
        ShowCurrentRecord();
    });
}

void SortInp::CancelDaten()
{
    ui::runTrapped([this] {
        setAdding(false);
        G().Neu_Modus = false;
        if (recordset_->editing()) {
            recordset_->CancelUpdate();
        }
        if (!G().Bookmark_Merker.isEmpty()) {
            recordset_->setBookmark(G().Bookmark_Merker.toLongLong());
        }
        ShowCurrentRecord();
    });
}

void SortInp::DelDaten()
{
    ui::runTrapped([this] {
        if (recordset_->AtBOF() || recordset_->AtEOF()) {
            ui::showMessage({.text = QStringLiteral("Zuerst einen Datensatz auswählen"),
                             .icon = ui::MessageIcon::Warning});
            return;
        }
        if (ui::showMessage({.text = QStringLiteral("Aktuellen Datensatz löschen?"),
                             .buttons = ui::MessageButtons::YesNo}) != ui::MessageButton::Yes) {
            return;
        }
        recordset_->Delete();
        recordset_->MoveNext();
        ShowCurrentRecord();
    });
}

void SortInp::keyReleaseEvent(QKeyEvent* event)
{
    if (!G().Neu_Modus) {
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
    if (G().Neu_Modus) {
        CancelDaten();
    }
    QDialog::closeEvent(event);
}

} // namespace zv
