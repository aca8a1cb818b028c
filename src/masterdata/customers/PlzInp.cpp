#include "masterdata/customers/PlzInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/global_state.h"
#include "masterdata/customers/plz_import.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

PlzInp::PlzInp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Postleitzahl hinzufügen"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const int laengen[] = {3, 8, 30};
    const char* beschriftungen[] = {"Land:", "Postleitzahl:", "Ort:"};
    for (int i = 0; i < 3; ++i) {
        text1_[std::size_t(i)] = new QLineEdit(this);
        text1_[std::size_t(i)]->setMaxLength(laengen[i]);
        form->addRow(QString::fromLatin1(beschriftungen[i]), text1_[std::size_t(i)]);
    }
    text1_[0]->installEventFilter(this);
    ui::markAsUpperCaseField(text1_[1]);
    layout->addLayout(form);
    addButton_ = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    endButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(addButton_);
    knoepfe->addWidget(endButton_);
    layout->addLayout(knoepfe);
    connect(addButton_, &QPushButton::clicked, this, &PlzInp::Hinzufuegen);
    connect(endButton_, &QPushButton::clicked, this, &QDialog::reject);
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

bool PlzInp::eventFilter(QObject* watched, QEvent* event)
{
    // The country box takes only the letters A to Z, in capitals.
    if (watched == text1_[0] && event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->key() == Qt::Key_Backspace || taste->key() == Qt::Key_Tab ||
            taste->key() == Qt::Key_Backtab || taste->key() == Qt::Key_Left ||
            taste->key() == Qt::Key_Right || taste->key() == Qt::Key_Delete) {
            return false;
        }
        const QString text = taste->text();
        if (text.size() == 1 && text.at(0).toLatin1() != 0 && QChar::isLetter(text.at(0).unicode()) &&
            text.at(0).toUpper() >= QLatin1Char('A') && text.at(0).toUpper() <= QLatin1Char('Z')) {
            text1_[0]->insert(text.toUpper());
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PlzInp::Hinzufuegen()
{
    const char* meldungen[] = {"Zuerst ein Landkennzeichen eingeben", "Zuerst eine Postleitzahl eingeben",
                               "Zuerst ein Ort eingeben"};
    for (int i = 0; i < 3; ++i) {
        if (text1_[std::size_t(i)]->text().trimmed().isEmpty()) {
            ui::showMessage({.text = QString::fromUtf8(meldungen[i]), .icon = ui::MessageIcon::Information});
            text1_[std::size_t(i)]->setFocus();
            return;
        }
    }
    ui::runTrapped([this] {
        fuegePlzHinzu(G().PlzDB.value(),
                      eingegebenePlz(text1_[0]->text(), text1_[1]->text(), text1_[2]->text()));
        for (QLineEdit* box : text1_) {
            box->clear();
        }
        text1_[0]->setFocus();
    });
}

} // namespace zv
