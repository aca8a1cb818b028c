#include "masterdata/ListenEditor.h"

#include "app/global_state.h"
#include "platform/db/database.h"
#include "platform/db/sql_name.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

#include <QCollator>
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
using db::sqlName;

// A list item that sorts alphabetically without regard to case.
class Eintrag : public QListWidgetItem
{
  public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override
    {
        const int vergleich = text().compare(other.text(), Qt::CaseInsensitive);
        return vergleich != 0 ? vergleich < 0 : text() < other.text();
    }
};
} // namespace

ListenArt anredeListe()
{
    return {"Anreden eingeben",
            "Anrede_Tabelle",
            "Anrede",
            18,
            10,
            "Anreden",
            "Anrede:",
            "Zuerst eine Anrede eingeben",
            "Zuerst eine Anrede in der Liste auswählen",
            "Anrede löschen ?"};
}

ListenArt briefanredeListe()
{
    return {"Briefanreden eingeben",
            "Briefanr_Tabelle",
            "Briefanrede",
            30,
            10,
            "Briefanreden",
            "Briefanrede:",
            "Zuerst eine Briefanrede eingeben",
            "Zuerst eine Briefanrede in der Liste auswählen",
            "Briefanrede löschen ?"};
}

ListenArt gruppennamenListe()
{
    return {"Gruppennamen eingeben",
            "K_Grname_Tabelle",
            "Gruppenname",
            25,
            20,
            "Gruppennamen",
            "Gruppenname:",
            "Zuerst ein Gruppenname eingeben",
            "Zuerst ein Gruppenname in der Liste auswählen",
            "Gruppenname löschen ?"};
}

ListenArt stichwortListe()
{
    return {"Stichworte eingeben",
            "K_Stichw_Tabelle",
            "Stichwort",
            25,
            20,
            "Stichworte",
            "Stichwort:",
            "Zuerst ein Stichwort eingeben",
            "Zuerst ein Stichwort in der Liste auswählen",
            "Stichwort löschen ?"};
}

ListenEditor::ListenEditor(ListenArt art, QWidget* parent) : QDialog(parent), art_(std::move(art))
{
    setWindowTitle(art_.fenster);
    list1_ = new QListWidget(this);
    list1_->setSortingEnabled(true);
    list1_->installEventFilter(this);
    text1_ = new QLineEdit(this);
    text1_->setMaxLength(art_.laenge);
    text1_->installEventFilter(this);
    addButton_ = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    delButton_ = new QPushButton(QStringLiteral("&Löschen"), this);
    endButton_ = new QPushButton(QStringLiteral("&Beenden"), this);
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
        const auto zeilen = G().FirmenDB.value().query(
            QStringLiteral("SELECT %1 FROM %2").arg(sqlName(art_.feld), sqlName(art_.tabelle)));
        for (const db::Row& zeile : zeilen) {
            list1_->addItem(new Eintrag(zeile.value(0).toString()));
        }
    });
}

void ListenEditor::Hinzufuegen()
{
    ui::runTrapped([this] {
        if (list1_->count() >= art_.grenze) {
            ui::showMessage({.text = QStringLiteral("Keine weitere Eingabe mehr möglich"),
                             .icon = ui::MessageIcon::Information});
            return;
        }
        const QString text = text1_->text().trimmed();
        if (text.isEmpty()) {
            ui::showMessage({.text = art_.leerMeldung});
            text1_->setFocus();
            return;
        }
        G().FirmenDB.value().execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(sqlName(art_.tabelle), sqlName(art_.feld)),
            {text});
        list1_->addItem(new Eintrag(text));
        text1_->clear();
        text1_->setFocus();
    });
}

void ListenEditor::DelEintrag()
{
    ui::runTrapped([this] {
        QListWidgetItem* eintrag = list1_->currentItem();
        if (!eintrag || !eintrag->isSelected()) {
            ui::showMessage({.text = art_.auswahlMeldung, .icon = ui::MessageIcon::Information});
            list1_->setFocus();
            return;
        }
        if (ui::showMessage({.text = art_.loeschFrage, .buttons = ui::MessageButtons::YesNo}) !=
            ui::MessageButton::Yes) {
            return;
        }
        G().FirmenDB.value().execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sqlName(art_.tabelle), sqlName(art_.feld)),
            {eintrag->text()});
        delete list1_->takeItem(list1_->row(eintrag));
    });
}

bool ListenEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        auto* taste = static_cast<QKeyEvent*>(event);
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
