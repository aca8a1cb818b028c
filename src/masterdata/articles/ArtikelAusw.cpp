/*
 * Lets the user pick an article and, where it has no quantity steps for the customer's price
 * group, one of its fixed prices. The base class supplies the lists, search and grid; its row and
 * list events arrive here and switch the window between an article state and a price state. The
 * constructor and zurWahl both end in oeffnen, which reads the sort order, lists and widths, while
 * the grid itself is bound when the window is first shown. Choices are written to the global state
 * as they are made, so the opener reads them there after closing.
 */
#include "masterdata/articles/ArtikelAusw.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "masterdata/articles/DefArtSpalten.h"
#include "masterdata/articles/artikel_auswahl.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/read_scope.h"
#include "platform/ui/editing/shown_number_box.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/window_placement.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// None of the buttons of an exclusive group checked.
template <std::size_t N> void keineGewaehlt(const std::array<QRadioButton*, N>& knoepfe)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the loop and restored after it. The group is taken from the first button, so the
    // buttons passed must share one group.
    QButtonGroup* gruppe = knoepfe.front()->group();
    gruppe->setExclusive(false);
    for (QRadioButton* knopf : knoepfe) {
        knopf->setChecked(false);
    }
    gruppe->setExclusive(true);
}
} // namespace

ArtikelAusw::ArtikelAusw(const QString& nummerFeld, const QString& bezeichnungFeld, QWidget* parent)
    : ArtikelAuswahlBasis(
          {.titel = QStringLiteral("Artikel auswählen (Wenn Sie auf einen Datensatz doppelklicken "
                                   "wird dieser übernommen)")},
          parent)
{
    setObjectName(QStringLiteral("ArtikelAusw"));
    setzeDialogFarbe(this);

    frame1_ = new QGroupBox(QStringLiteral("Mengenunabhängige Preise"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* preise = new QGridLayout(frame1_);
    auto* frame4 = new QHBoxLayout;
    preisgruppen_ = new QButtonGroup(this);
    // Both sets of radio buttons have the same parent. Without a group for each, Qt would treat
    // them as one exclusive set, and choosing a price would uncheck the price group.
    auto* preisoptionen = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QStringLiteral("Preisgruppe%1").arg(i + 1), frame1_);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        preisgruppen_->addButton(option);
        // clicked comes from the user and not from setChecked, so code that checks a button must
        // call zeigePreise itself. Button 0 stands for price group 1.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { ui::runTrapped([this, i] { zeigePreise(i + 1); }); });
        option1_[std::size_t(i)] = option;
        frame4->addWidget(option);
    }
    preise->addLayout(frame4, 0, 0, 1, 4);
    label1_ = new QLabel(frame1_);
    preise->addWidget(label1_, 1, 1);
    waehrung2_ = new QLabel(frame1_);
    preise->addWidget(waehrung2_, 1, 3);
    for (int k = 0; k < 10; ++k) {
        auto* option = new QRadioButton(QStringLiteral("Preis%1").arg(k + 1), frame1_);
        option->setObjectName(QStringLiteral("Option2_%1").arg(k));
        auto* box = new QLineEdit(frame1_);
        box->setObjectName(QStringLiteral("Text1_%1").arg(k));
        box->setMaxLength(10);
        box->setEnabled(false);
        ui::markAsShownNumberBox(box);
        preisoptionen->addButton(option);
        option2_[std::size_t(k)] = option;
        text1_[std::size_t(k)] = box;
        // Two blocks of five rows, each with the button to the left of its box. For k = 7 the
        // button goes to row 4, column 2, and the box to row 4, column 3.
        preise->addWidget(option, 2 + k % 5, 2 * (k / 5));
        preise->addWidget(box, 2 + k % 5, 2 * (k / 5) + 1);
    }
    command1_ = new QPushButton(QStringLiteral("Übernehmen"), frame1_);
    command1_->setObjectName(QStringLiteral("Command1"));
    preise->addWidget(command1_, 7, 3);
    connect(command1_, &QPushButton::clicked, this, [this] {
        ui::runTrapped([this] {
            // The group is exclusive, so at most one price is taken. With none checked
            // Auswahl_Preis stays as it is and the window still closes with the article recorded
            // by the row click.
            for (std::size_t k = 0; k < option2_.size(); ++k) {
                if (option2_[k]->isChecked()) {
                    G().Auswahl_Preis = ui::storedText(text1_[k]);
                }
            }
            accept();
        });
    });
    seitenleiste()->addWidget(frame1_);
    seitenleiste()->addStretch();
    frame1_->hide();

    command3_ = new QPushButton(QStringLiteral("Spaltenbreiten definieren"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    // The base class has already put a stretch and the cancel button into this bar. Inserting at 0
    // and 1 places both buttons before the stretch, so cancel stays at the right.
    knopfleiste()->insertWidget(0, command3_);
    connect(command3_, &QPushButton::clicked, this, [this] {
        try {
            DefArtSpalten breiten(this);
            ui::execModal(breiten);
        } catch (...) {
        }
        // Runs however the width dialog ended, even by an exception, so the grid is bound again
        // with the widths now stored.
        ui::runTrapped([this] {
            spaltenbreite_ = artikel::spaltenbreiten(firmenDatenbank());
            RefreshGrid();
        });
        activateWindow();
    });

    command2_ = new QPushButton(QStringLiteral("Ü&bernehmen"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    knopfleiste()->insertWidget(1, command2_);
    connect(command2_, &QPushButton::clicked, this, [this] {
        ui::runTrapped([this] {
            const int zeile = ersteMarkierteZeile();
            if (zeile < 0) {
                ui::information(QStringLiteral("Zuerst einen Datensatz auswählen"));
                return;
            }
            G().Auswahl_Artikel = zelle(zeile, 0);
            accept();
        });
    });

    // Comes last because it writes into labels created above.
    oeffnen(nummerFeld, bezeichnungFeld);
}

// Shared by a new picker and a kept one. The lists are appended to, so a kept picker must have
// gone through beginneNeu first.
void ArtikelAusw::oeffnen(const QString& nummerFeld, const QString& bezeichnungFeld)
{
    label1_->setText(G().Homewaehrung);
    waehrung2_->setText(G().Homewaehrung);
    ui::runTrapped([&] {
        const db::ReadScope lesen(firmenDatenbank()); // the lists, captions and widths in one read
        // The default stands first and is replaced when the settings file yields an entry, so a
        // missing entry still leaves a defined order for laden.
        G().Sortfolge_Artikel = articleKind().defaultSort;
        if (const std::optional<QString> gelesen = liesErstesElement(Artikel_Sort_Datei)) {
            G().Sortfolge_Artikel = *gelesen;
        }
        laden(G().Sortfolge_Artikel);
        setzeStartfilter(artikel::startFilter(nummerFeld, bezeichnungFeld));
        spaltenbreite_ = artikel::spaltenbreiten(firmenDatenbank());
    });
    ui::centreOnScreen(this);
}

namespace
{
// The QPointer turns null when the picker is destroyed, for instance together with its parent, and
// zurWahl then builds a new one instead of using a dangling pointer.
QPointer<ArtikelAusw>& behalten()
{
    static QPointer<ArtikelAusw> picker;
    return picker;
}
} // namespace

ArtikelAusw& ArtikelAusw::zurWahl(const QString& nummerFeld, const QString& bezeichnungFeld, QWidget* parent)
{
    QPointer<ArtikelAusw>& picker = behalten();
    if (!picker) {
        picker = new ArtikelAusw(nummerFeld, bezeichnungFeld, parent);
        // Closed with the program, before the widgets are.
        qAddPostRoutine([] { delete behalten().data(); });
        return *picker;
    }
    if (picker->parentWidget() != parent) {
        // The window flags are passed along because setParent with a parent alone would drop them
        // and turn the dialog into an embedded child widget.
        picker->setParent(parent, picker->windowFlags());
    }
    setzeDialogFarbe(picker);
    // The old lists and rows must go before oeffnen fills them again, otherwise the groups would
    // appear twice.
    picker->beginneNeu();
    picker->leerePreise();
    picker->zeigeArtikelzustand(true);
    picker->oeffnen(nummerFeld, bezeichnungFeld);
    return *picker;
}

// Counterpart of zurWahl, to be called after the modal run. Detaching matters because Qt deletes
// children with their parent, and the kept picker would vanish with the document window.
void ArtikelAusw::nachWahl()
{
    hide();
    sevgrid1()->gridModel().releaseRows(); // its columns stay for the next opening
    if (parentWidget()) {
        setParent(nullptr, windowFlags());
    }
}

std::vector<int> ArtikelAusw::spaltenbreiten() const
{
    return einstellbareSpaltenbreiten(spaltenbreite_);
}

// Hands the rule a reader for the cells of this row, so the decision rests on the values the grid
// holds. Group positions depend on Kunden_Preisgruppe, which the opener must have set.
int ArtikelAusw::Check_Preise(int zeile) const
{
    return artikel::hatMengenstufen([this, zeile](int position) { return zelle(zeile, position); },
                                    artikel::preisgruppeDesKunden(G().Kunden_Preisgruppe))
               ? 1
               : 0;
}

void ArtikelAusw::leerePreise()
{
    for (QLineEdit* box : text1_) {
        box->setText({}); // its undo history goes with it
    }
    keineGewaehlt(option1_);
    keineGewaehlt(option2_);
}

// Exactly one of the two is switched on: the accept button for an article, or the price panel with
// its own accept button.
void ArtikelAusw::zeigeArtikelzustand(bool artikel)
{
    frame1_->setVisible(!artikel);
    command2_->setVisible(artikel);
}

// The base class calls this before it applies the new filter, so a price panel belonging to a row
// of the old list is gone by then.
void ArtikelAusw::nachListenwahl()
{
    zeigeArtikelzustand(true);
}

// The article is recorded before the price question is settled, so it stands in both cases.
// Quantity steps keep the plain article state; otherwise the panel opens and shows the prices of
// the customer's group.
void ArtikelAusw::zeileGeklickt(int zeile)
{
    G().Auswahl_Artikel = zelle(zeile, 0);
    if (Check_Preise(zeile) == 1) {
        zeigeArtikelzustand(true);
        return;
    }
    zeigeArtikelzustand(false);
    for (QLineEdit* box : text1_) {
        box->clear();
    }
    keineGewaehlt(option1_);
    const int gruppe = artikel::preisgruppeDesKunden(G().Kunden_Preisgruppe);
    // Group 2 checks option1_[1] and loads its prices. With 0 no button is checked and the boxes
    // stay empty until the user picks a group.
    if (gruppe > 0) {
        option1_[std::size_t(gruppe - 1)]->setChecked(true);
        zeigePreise(gruppe);
    }
}

void ArtikelAusw::zeigePreise(int gruppe)
{
    // Emptied before the row is looked up, so the early return cannot leave prices of another
    // article showing.
    for (QLineEdit* box : text1_) {
        box->clear();
    }
    const int zeile = ersteMarkierteZeile();
    if (zeile < 0) {
        return; // no row to read after a search refilled the grid
    }
    G().Auswahl_Artikel = zelle(zeile, 0);
    // Steps count from 1 and boxes from 0, so step 1 fills text1_[0]. Anzahl_Mengenstufen must not
    // exceed the ten boxes.
    for (int k = 1; k <= artikel::Anzahl_Mengenstufen; ++k) {
        ui::setStoredText(text1_[std::size_t(k - 1)], zelle(zeile, artikel::stufenpreisPosition(k, gruppe)));
    }
}

// Closes at once without consulting the price panel, so Auswahl_Preis keeps the value it had.
void ArtikelAusw::zeileDoppelgeklickt(int zeile)
{
    G().Auswahl_Artikel = zelle(zeile, 0);
    accept();
}

} // namespace zv
