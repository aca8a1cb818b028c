#include "app/dialogs/OrtAusw.h"

#include "app/state/global_state.h"
#include "app/state/postal_code_database.h"
#include "platform/format/numeric_text.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

OrtAusw::OrtAusw(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bitte einen Ort auswählen..."));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    Command1 = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Command1);
    knoepfe->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(knoepfe);

    connect(Command1, &QPushButton::clicked, this, &OrtAusw::waehleOrt);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(List1, &QListWidget::itemDoubleClicked, this, &OrtAusw::waehleOrt);
    List1->installEventFilter(this);

    fuelleListe();
}

void OrtAusw::fuelleListe()
{
    try {
        const std::int32_t plz = format::CLng(G().Auswahl_Plz);
        for (const QVariant& ort : orteZurPostleitzahl(G().Auswahl_Land, plz)) {
            if (!ort.isNull()) {
                List1->addItem(ort.toString());
            }
        }
        if (List1->count() > 0) {
            List1->setCurrentRow(0);
        }
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void OrtAusw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::centreOnScreen(this);
    List1->setFocus();
}

bool OrtAusw::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        if (enter && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            waehleOrt();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OrtAusw::waehleOrt()
{
    const QListWidgetItem* auswahl = List1->currentItem();
    G().Auswahl_Ort = auswahl ? auswahl->text() : QString();
    accept();
}

} // namespace zv
