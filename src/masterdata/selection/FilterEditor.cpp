/*
 * Lets the user compose a filter condition from two criteria rows, store it under a description
 * and delete stored ones. BedingungBilden turns the rows into a checked condition text and opens
 * the save frame, Speichern stores that text, and Loeschen removes the chosen entry. The list
 * widget and gespeicherte_ run in parallel, one entry per row at the same index, so both have to
 * change together. The subclasses at the end supply the kind of master data and its captions.
 */
#include "masterdata/selection/FilterEditor.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/selection/kriterien_zeilen.h"
#include "platform/db/database/table_columns.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zv
{

namespace
{
void hinweis(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

// The longest value of a field: its size; a date or a whole-number mark 10 characters.
int filterwertLaenge(const MasterDataKind& kind, int position)
{
    const FeldDef& feld = kind.fields[std::size_t(position)];
    // The size of these two types is ignored: a field of type 3 with a size of 4 still accepts 10
    // characters.
    return feld.Typ == 8 || feld.Typ == 3 ? 10 : feld.Groesse;
}

// The longest condition a filter table keeps.
constexpr int Bedingung_Laenge = 255;
} // namespace

// kind is kept by reference here and in the length callback given to the rows, so it must outlive
// the dialog.
FilterEditor::FilterEditor(const MasterDataKind& kind, const QStringList& beschriftungen, QWidget* parent)
    : QDialog(parent), kind_(kind)
{
    setWindowTitle(QStringLiteral("Feld auswählen und Filterdaten eingeben"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);

    auto* frei = new QWidget(tabs_);
    auto* freiLayout = new QVBoxLayout(frei);
    zeilen_ = new KriterienZeilen(
        kind, beschriftungen,
        {.spaltenkoepfe = {"Feldname", "Operator", "Filterdaten"},
         .wertLaengeNachFeld = true,
         .verknuepfungEditierbar = true,
         .laengeFuerFeld = [&kind](int position) { return filterwertLaenge(kind, position); }},
        frei);
    freiLayout->addWidget(zeilen_);
    freiLayout->addWidget(new QLabel(QStringLiteral("Nach einem leeren Feld suchen Sie mit IS NULL"), frei));
    command3_ = new QPushButton(QStringLiteral("Bedingung speichern"), frei);
    auto* endButton = new QPushButton(QStringLiteral("&Beenden"), frei);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(command3_);
    knoepfe->addStretch();
    knoepfe->addWidget(endButton);
    freiLayout->addLayout(knoepfe);
    frame1_ = new QGroupBox(QStringLiteral("Filterbedingung abspeichern"), frei);
    auto* frameLayout = new QVBoxLayout(frame1_);
    beschreibung_ = new QLineEdit(frame1_);
    beschreibung_->setMaxLength(50);
    bedingung_ = new QLineEdit(frame1_);
    // Read-only, so that the text Speichern stores is the one BedingungBilden has checked.
    bedingung_->setReadOnly(true);
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), frame1_);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), frame1_);
    frameLayout->addWidget(beschreibung_);
    frameLayout->addWidget(bedingung_);
    auto* frameKnoepfe = new QHBoxLayout;
    frameKnoepfe->addWidget(saveButton_);
    frameKnoepfe->addWidget(cancelButton_);
    frameLayout->addLayout(frameKnoepfe);
    freiLayout->addWidget(frame1_);
    // Stays hidden until BedingungBilden has a condition to save.
    frame1_->hide();
    tabs_->addTab(frei, QStringLiteral("Freie Eingabe"));

    auto* gespeichert = new QWidget(tabs_);
    auto* gLayout = new QVBoxLayout(gespeichert);
    gLayout->addWidget(new QLabel(QStringLiteral("Beschreibung"), gespeichert));
    gewaehlteBeschreibung_ = new QLineEdit(gespeichert);
    gewaehlteBeschreibung_->setReadOnly(true);
    gLayout->addWidget(gewaehlteBeschreibung_);
    gLayout->addWidget(new QLabel(QStringLiteral("Filterbedingung"), gespeichert));
    list1_ = new QListWidget(gespeichert);
    gLayout->addWidget(list1_);
    delButton_ = new QPushButton(QStringLiteral("&Löschen"), gespeichert);
    auto* command4 = new QPushButton(QStringLiteral("&Beenden"), gespeichert);
    auto* gKnoepfe = new QHBoxLayout;
    gKnoepfe->addWidget(delButton_);
    gKnoepfe->addStretch();
    gKnoepfe->addWidget(command4);
    gLayout->addLayout(gKnoepfe);
    tabs_->addTab(gespeichert, QStringLiteral("Gespeicherte Filterbedingungen"));

    connect(command3_, &QPushButton::clicked, this, &FilterEditor::BedingungBilden);
    connect(saveButton_, &QPushButton::clicked, this, &FilterEditor::Speichern);
    // Cancelling only hides the frame; the next BedingungBilden replaces the condition and clears
    // the description.
    connect(cancelButton_, &QPushButton::clicked, frame1_, &QWidget::hide);
    connect(delButton_, &QPushButton::clicked, this, &FilterEditor::Loeschen);
    connect(endButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(command4, &QPushButton::clicked, this, &QDialog::accept);
    // Connected before ladeGespeicherte, whose setCurrentRow(0) thereby fills in the first
    // description. The range test yields an empty text for row -1 and for a row that gespeicherte_
    // no longer holds, which can occur while Loeschen is removing an entry.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        gewaehlteBeschreibung_->setText(row >= 0 && row < int(gespeicherte_.size())
                                            ? gespeicherte_[std::size_t(row)].beschreibung
                                            : QString());
    });
    ui::runTrapped([this] { ladeGespeicherte(); });
    ui::centreOnScreen(this);
}

// 0 is the description being entered, 1 the condition being saved; any other index gives the
// description of the chosen stored filter.
QLineEdit* FilterEditor::Text1(int i) const
{
    switch (i) {
    case 0:
        return beschreibung_;
    case 1:
        return bedingung_;
    default:
        return gewaehlteBeschreibung_;
    }
}

// Meant to run once on an empty list: it replaces gespeicherte_ but appends to the list, so a
// second call would need the list cleared first to keep the indexes equal.
void FilterEditor::ladeGespeicherte()
{
    gespeicherte_ = leseFilter(firmenDatenbank(), kind_.filterTable);
    for (const GespeicherterFilter& filter : gespeicherte_) {
        list1_->addItem(filter.bedingung);
    }
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
    }
}

// Checks, joins, cuts and verifies the rows in that order. The save frame opens only at the end,
// so an exception on the way does not offer the new text for saving.
void FilterEditor::BedingungBilden()
{
    ui::runTrapped([this] {
        const KriteriumZeile erste = zeilen_->zeile(0);
        const KriteriumZeile zweite = zeilen_->zeile(1);
        // The result doubles as the row number for the message; 0 means that both rows can be
        // used.
        if (const int reihe = unvollstaendigeFilterzeile(erste, zweite)) {
            hinweis(QStringLiteral("Zuerst alle Spalten in der %1. Reihe ausfüllen").arg(reihe));
            return;
        }
        zeilen_->schreibeSuchUebergabe();
        // A number field compares with a whole number, every other field with a quoted literal.
        const auto term = [this](const KriteriumZeile& zeile) {
            // The position must be tested before it is used as an index: a negative one would
            // become a huge std::size_t. An unknown field falls through to the ordinary term.
            const int position = kind_.positionOf(zeile.feld);
            return position >= 0 && kind_.fields[std::size_t(position)].Typ == 7
                       ? zahlKriteriumTerm(zeile)
                       : kriteriumTerm(zeile, kind_.isDateField(zeile.feld));
        };
        QString text = term(erste);
        // With no field in the second row the connective is ignored and the condition is the first
        // term alone.
        if (!zweite.feld.isEmpty()) {
            text = verbindeTerme(text, zeilen_->verknuepfung(), term(zweite));
        }
        // The cut precedes the check, so the parser sees the very text that would be stored: of
        // 300 characters it gets the first 255.
        text = text.left(Bedingung_Laenge);
        // What is stored is what the readers will run: the parser has to take it whole.
        db::checkJetCondition(firmenDatenbank(), kind_.table, text);
        bedingung_->setText(text);
        frame1_->show();
        beschreibung_->clear();
        beschreibung_->setFocus();
    });
}

// Stores first and extends gespeicherte_ and the list afterwards, so a failed write adds no entry
// that the table lacks. The frame then stays open for another try.
void FilterEditor::Speichern()
{
    ui::runTrapped([this] {
        if (beschreibung_->text().isEmpty()) {
            hinweis(QStringLiteral("Zuerst eine Beschreibung eingeben"));
            beschreibung_->setFocus();
            return;
        }
        // The returned number identifies the stored row; it is kept so that Loeschen can remove a
        // filter added in this session without reading the table again.
        const qint64 nummer =
            speichereFilter(firmenDatenbank(), kind_.filterTable, beschreibung_->text(), bedingung_->text());
        gespeicherte_.push_back({beschreibung_->text(), bedingung_->text(), nummer});
        list1_->addItem(bedingung_->text());
        frame1_->hide();
    });
}

// Removes the entry from the table, then from gespeicherte_ and the list, and ends with nothing
// chosen.
void FilterEditor::Loeschen()
{
    ui::runTrapped([this] {
        const int row = list1_->currentRow();
        // The row test comes first because there is no current item at -1. A row can also be
        // current without being selected, for example after Ctrl and a click, and that does not
        // count as a choice.
        if (row < 0 || !list1_->currentItem()->isSelected()) {
            hinweis(QStringLiteral("Zurst eine Filterbedingung in der Liste markieren"));
            return;
        }
        // The stored row goes first: when that fails, the list still shows what is stored.
        loescheFilter(firmenDatenbank(), kind_.filterTable, gespeicherte_[std::size_t(row)].nummer);
        gespeicherte_.erase(gespeicherte_.begin() + row);
        // takeItem hands ownership of the item to the caller, hence the delete. It may move the
        // current row to a neighbour, which the next two lines undo, so another deletion needs a
        // fresh choice.
        delete list1_->takeItem(row);
        list1_->setCurrentRow(-1);
        gewaehlteBeschreibung_->clear();
    });
}

// Building the captions also refreshes Freifelder_Kunden, before the base dialog is constructed.
Filter_Kunden::Filter_Kunden(QWidget* parent) : FilterEditor(customerKind(), kundenBeschriftungen(), parent)
{
    setObjectName(QStringLiteral("Filter_Kunden"));
}

// The free captions go straight from the read into the dialog, without a copy in the global state.
Filter_Mitarbeiter::Filter_Mitarbeiter(QWidget* parent)
    : FilterEditor(employeeKind(), offeredCaptions(employeeKind(), leseBeschriftungen(employeeKind())),
                   parent)
{
    setObjectName(QStringLiteral("Filter_Mitarbeiter"));
}

// The empty list means that no renamed captions are passed for suppliers.
Filter_Lieferanten::Filter_Lieferanten(QWidget* parent)
    : FilterEditor(supplierKind(), offeredCaptions(supplierKind(), {}), parent)
{
    setObjectName(QStringLiteral("Filter_Lieferanten"));
}

namespace
{
// The article captions, the free captions read again into Freifelder_Artikel first.
QStringList artikelBeschriftungen()
{
    const QStringList frei = leseBeschriftungen(articleKind());
    // Limited by both sizes: surplus captions are dropped, and slots without a new caption keep
    // their previous text, which is then offered too.
    for (int k = 0; k < frei.size() && k < int(G().Freifelder_Artikel.size()); ++k) {
        G().Freifelder_Artikel[std::size_t(k)] = frei[k];
    }
    return offeredCaptions(articleKind(),
                           QStringList(G().Freifelder_Artikel.begin(), G().Freifelder_Artikel.end()));
}
} // namespace

Filter_Artikel::Filter_Artikel(QWidget* parent) : FilterEditor(articleKind(), artikelBeschriftungen(), parent)
{
    setObjectName(QStringLiteral("Filter_Artikel"));
}

} // namespace zv
