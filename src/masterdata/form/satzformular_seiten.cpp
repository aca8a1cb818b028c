// The panes of a record form whose boxes stand on panes shown one at a time: the option buttons
// that choose a pane, the stack of the panes, a pane built when it is first shown or one of its
// boxes is asked for, and the tab order through the panes' boxes.
#include "app/state/dialog_colour.h"
#include "masterdata/form/satzformular.h"
#include "platform/ui/editing/text_laid_out_when_drawn.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zv
{

QWidget* Satzformular::Text1(int box) const
{
    stelleBoxBereit(box);
    QWidget* widget = boxes_.at(std::size_t(box));
    auto* liste = qobject_cast<QComboBox*>(widget);
    if (auto* zeile = liste ? liste->lineEdit() : qobject_cast<QLineEdit*>(widget)) {
        ui::flushLineText(zeile); // given out as it shows the row
    }
    return widget;
}

QLineEdit* Satzformular::lineEdit(int box) const
{
    return qobject_cast<QLineEdit*>(Text1(box));
}

QComboBox* Satzformular::Combo1(int box) const
{
    return qobject_cast<QComboBox*>(Text1(box));
}

QWidget* Satzformular::pane(int nummer) const
{
    const_cast<Satzformular*>(this)->baueSeite(nummer);
    return seiten_.at(std::size_t(nummer));
}

void Satzformular::stelleBoxBereit(int box) const
{
    if (!seiten_.empty()) { // panes laid out
        const_cast<Satzformular*>(this)->baueSeite(seiteDerBox(box));
    }
}

int Satzformular::seiteDerBox(int box) const
{
    int nummer = int(boxen_.seiten.size()) - 1;
    while (nummer > 0 && box < boxen_.seiten[std::size_t(nummer)].ersteBox) {
        --nummer;
    }
    return nummer;
}

QWidget* Satzformular::refusedBox(int box)
{
    if (box < 0) {
        return nullptr;
    }
    if (!seiten_.empty()) {
        waehleSeite(seiteDerBox(box));
        window_.activateWindow();
    }
    return Text1(box);
}

std::pair<int, int> Satzformular::boxenDerSeite(int nummer) const
{
    const std::size_t naechste = std::size_t(nummer) + 1;
    return {boxen_.seiten.at(std::size_t(nummer)).ersteBox,
            naechste < boxen_.seiten.size() ? boxen_.seiten[naechste].ersteBox : boxen_.anzahl};
}

void Satzformular::baueSeitenboxen()
{
    const auto [erste, ende] = boxenDerSeite(0);
    baueBoxen(erste, ende, &window_, rowInHand(),
              [this](int box, QWidget* widget) { beschrifte(box, widget); });
}

void Satzformular::baueSeitenwahl()
{
    for (std::size_t nummer = 0; nummer < boxen_.seiten.size(); ++nummer) {
        auto* option = new QRadioButton(boxen_.seiten[nummer].titel, &window_);
        option->setObjectName(QStringLiteral("Option1_%1").arg(nummer));
        QObject::connect(option, &QRadioButton::clicked, &window_,
                         [this, nummer] { waehleSeite(int(nummer)); });
        optionen_.push_back(option);
    }
}

void Satzformular::legeSeitenAus(QVBoxLayout& spalte)
{
    auto* optionen = new QHBoxLayout;
    for (QRadioButton* option : optionen_) {
        optionen->addWidget(option);
    }
    optionen->addStretch();
    spalte.addLayout(optionen);
    stapel_ = new QStackedWidget(spalte.parentWidget());
    for (const Seite& seite : boxen_.seiten) {
        seiten_.push_back(new QWidget(&window_));
        seiten_.back()->setObjectName(seite.name);
    }
    seiteGebaut_.assign(seiten_.size(), false);
    baueSeite(0); // the others when first shown
    for (QWidget* seite : seiten_) {
        setzeDialogFarbe(seite);
        stapel_->addWidget(seite);
    }
    spalte.addWidget(stapel_, 1);
}

void Satzformular::baueSeite(int nummer)
{
    if (seiteGebaut_.at(std::size_t(nummer))) {
        return;
    }
    seiteGebaut_[std::size_t(nummer)] = true;
    QWidget* seite = seiten_[std::size_t(nummer)];
    if (nummer > 0) { // the first pane's boxes are built with the window
        const auto [erste, ende] = boxenDerSeite(nummer);
        baueBoxen(erste, ende, seite, rowInHand(),
                  [this](int box, QWidget* widget) { beschrifte(box, widget); });
    }
    boxen_.seiten[std::size_t(nummer)].baue(seite);
    ordneSeitenTabfolge();
}

void Satzformular::waehleSeite(int nummer)
{
    baueSeite(nummer);
    optionen_.at(std::size_t(nummer))->setChecked(true);
    stapel_->setCurrentIndex(nummer);
    for (std::size_t i = 0; i < seiten_.size(); ++i) {
        seiten_[i]->setEnabled(int(i) == nummer);
    }
    seiteGewaehlt(nummer);
    if (rowInHand()) {
        Text1(boxen_.seiten[std::size_t(nummer)].fokusBox)->setFocus();
    }
}

void Satzformular::folgtAufBox(int box, QWidget* widget)
{
    tabNach_.emplace_back(box, widget);
}

void Satzformular::ordneSeitenTabfolge()
{
    QList<QWidget*> folge;
    for (int box = 0; box < boxen_.anzahl; ++box) {
        folge << boxes_[std::size_t(box)];
        for (const auto& [nach, widget] : tabNach_) {
            if (nach == box) {
                folge << widget;
            }
        }
    }
    folge.removeAll(nullptr);
    for (int i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    }
}

} // namespace zv
