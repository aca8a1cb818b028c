/*
 * Asks for an article number or a description, with one radio button per input line. Choosing a
 * button runs waehle, which leaves just that line enabled; "&Suchen" puts the choice into
 * Dialog_Ergebnis and keeps the text for the opener to fetch.
 */
#include "masterdata/selection/SeekAusw2.h"

#include "app/state/global_state.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv
{

SeekAusw2::SeekAusw2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Suchen nach..."));
    auto* grid = new QGridLayout(this);
    const char* texte[] = {"Artikelnummer", "Bezeichnung"};
    // Runs parallel to texte: 25 characters for the number, 40 for the description.
    const int laengen[] = {25, 40};
    for (int i = 0; i < 2; ++i) {
        option1_[std::size_t(i)] = new QRadioButton(QString::fromLatin1(texte[i]), this);
        text1_[std::size_t(i)] = new QLineEdit(this);
        text1_[std::size_t(i)]->setMaxLength(laengen[i]);
        grid->addWidget(option1_[std::size_t(i)], i, 0);
        grid->addWidget(text1_[std::size_t(i)], i, 1);
        connect(option1_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { waehle(i); });
    }
    seekButton_ = new QPushButton(QStringLiteral("&Suchen"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    grid->addWidget(seekButton_, 2, 0);
    grid->addWidget(cancelButton_, 2, 1);
    connect(seekButton_, &QPushButton::clicked, this, [this] {
        if (option1_[0]->isChecked()) {
            G().Dialog_Ergebnis = 1;
            artikelnummer_ = text1_[0]->text();
        } else {
            G().Dialog_Ergebnis = 2;
            bezeichnung_ = text1_[1]->text();
        }
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    option1_[0]->setChecked(true);
    // setChecked does not emit clicked, so the initial state has to be set by hand.
    waehle(0);
    ui::centreOnScreen(this);
}

void SeekAusw2::waehle(int i)
{
    QLineEdit* andere = text1_[std::size_t(1 - i)];
    andere->clear();
    andere->setEnabled(false);
    text1_[std::size_t(i)]->setEnabled(true);
    text1_[std::size_t(i)]->setFocus();
}

} // namespace zv
