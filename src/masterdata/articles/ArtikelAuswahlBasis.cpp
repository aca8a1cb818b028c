/*
 * Builds the common window of the article pickers: group lists, search field, grid and cancel
 * button, with two layouts that derived classes extend. A list click or a search becomes a filter
 * string, setzeFilter stores it, and RefreshGrid binds the grid with it and the stored sort order.
 * Derived classes supply widths, column setup and the reaction to rows through virtual methods.
 * The order is construct, laden, show; a picker used again needs beginneNeu before laden.
 */
#include "masterdata/articles/ArtikelAuswahlBasis.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/articles/artikel_auswahl.h"
#include "masterdata/articles/artikel_spalten.h"
#include "masterdata/kinds/artikel_daten.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zv
{

namespace
{
// Used for a new window and by beginneNeu, so a kept picker reopens at the size of a new one.
constexpr QSize Erste_Groesse(1000, 600);
}

ArtikelAuswahlBasis::ArtikelAuswahlBasis(Art art, QWidget* parent) : QDialog(parent), art_(std::move(art))
{
    // The parameter has been moved into the member, so the constructor body reads art_ and not
    // art.
    setWindowTitle(art_.titel);
    artGruppeList_ = new QListWidget(this);
    artGruppeList_->setObjectName(QStringLiteral("ArtGruppeList"));
    connect(artGruppeList_, &QListWidget::itemClicked, this,
            [this] { ui::runTrapped([this] { gruppeGewaehlt(); }); });
    // Without subgroups unterGruppeList_ stays null, which is why shared code tests it before use.
    if (art_.unterGruppen) {
        unterGruppeList_ = new QListWidget(this);
        unterGruppeList_->setObjectName(QStringLiteral("UnterGruppeList"));
        connect(unterGruppeList_, &QListWidget::itemClicked, this,
                [this] { ui::runTrapped([this] { unterGruppeGewaehlt(); }); });
    }
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setMaxLength(50);
    ui::selectTextOnEntry(text2_);
    text2_->installEventFilter(this);
    seekButton_ = new QPushButton(QStringLiteral("&Suchen"), this);
    seekButton_->setObjectName(QStringLiteral("SeekButton"));
    // Suche_Artikel traps its own errors, so no further wrapper is needed here, unlike in the list
    // and row handlers.
    connect(seekButton_, &QPushButton::clicked, this, [this] {
        Suche_Artikel();
        activateWindow();
    });
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    connect(grid_, &ui::BoundGrid::rowClicked, this,
            [this](int zeile) { ui::runTrapped([this, zeile] { zeileGeklickt(zeile); }); });
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this,
            [this](int zeile) { ui::runTrapped([this, zeile] { zeileDoppelgeklickt(zeile); }); });

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* gruppen = new QGroupBox(QStringLiteral("Artikelgruppe"), this);
    auto* gruppenLayout = new QVBoxLayout(gruppen);
    gruppenLayout->addWidget(artGruppeList_);
    oben->addWidget(gruppen);
    if (unterGruppeList_) {
        auto* untergruppen = new QGroupBox(QStringLiteral("Untergruppe"), this);
        auto* untergruppenLayout = new QVBoxLayout(untergruppen);
        untergruppenLayout->addWidget(unterGruppeList_);
        oben->addWidget(untergruppen);
    }
    // Derived classes append their own controls below the search row, so this layout must exist
    // before their constructors run.
    seitenleiste_ = new QVBoxLayout;
    auto* suche = new QHBoxLayout;
    suche->addWidget(new QLabel(QStringLiteral("Bezeichnung/Zusatz:"), this));
    suche->addWidget(text2_, 1);
    suche->addWidget(seekButton_);
    seitenleiste_->addLayout(suche);
    oben->addLayout(seitenleiste_, 1);
    for (QListWidget* liste : {artGruppeList_, unterGruppeList_}) {
        if (liste) {
            liste->setFixedHeight(6 * fontMetrics().lineSpacing());
            liste->setMinimumWidth(fontMetrics().horizontalAdvance(QString(22, QLatin1Char('x'))));
        }
    }
    haupt->addLayout(oben);
    haupt->addWidget(grid_, 1);
    knopfleiste_ = new QHBoxLayout;
    knopfleiste_->addStretch();
    knopfleiste_->addWidget(cancelButton_);
    haupt->addLayout(knopfleiste_);
    resize(Erste_Groesse);
}

ArtikelAuswahlBasis::~ArtikelAuswahlBasis() = default;

// Puts a kept window back to its state before laden. It fills nothing itself; laden and the next
// show do that.
void ArtikelAuswahlBasis::beginneNeu()
{
    // A hidden window remembers which child had the focus; without this the next opening would
    // return there.
    if (QWidget* fokus = focusWidget()) {
        fokus->clearFocus();
    }
    for (QListWidget* liste : {artGruppeList_, unterGruppeList_}) {
        if (liste) {
            liste->clear();
        }
    }
    text2_->setText({});              // its undo history goes with it
    grid_->gridModel().releaseRows(); // the columns stay as the user left them
    grid_->horizontalScrollBar()->setValue(0);
    gridSql_.clear();
    // Makes the next showEvent count as the first one. Without it the grid, whose rows were just
    // released, would not be bound again.
    aktivierungen_ = 0;
    setResult(0);
    resize(Erste_Groesse);
}

// Stores the sort order and appends to the lists, so they must be empty on entry. The grid is not
// touched, which lets a derived class still set its widths before the first binding.
void ArtikelAuswahlBasis::laden(const QString& sortierung)
{
    sortierung_ = sortierung;
    db::Database& firma = firmenDatenbank();
    // Must be added before the groups: gewaehlteGruppe recognises this entry by row 0.
    if (art_.alleArtikelEintrag) {
        artGruppeList_->addItem(QString::fromLatin1(artikel::Alle_Artikel));
    }
    artGruppeList_->addItems(
        artikel::ersteSpalte(firma, QStringLiteral("ArtGruppe_Tabelle"), QStringLiteral("ArtGruppe_Index")));
    if (unterGruppeList_) {
        unterGruppeList_->addItems(artikel::ersteSpalte(firma, QStringLiteral("UnterGruppe_Tabelle"),
                                                        QStringLiteral("UnterGruppe_Index")));
    }
    artikel::liesFreifelderArtikel(firma);
}

void ArtikelAuswahlBasis::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Binds at the first show only; hiding and showing again keeps the rows. The counter is set
    // before the call, so a show event arriving during the binding does not start a second one.
    if (aktivierungen_ == 0) {
        aktivierungen_ = 1;
        ersteAktivierung();
    }
}

void ArtikelAuswahlBasis::ersteAktivierung()
{
    RefreshGrid();
}

// Reads the rows anew with the current filter and sort order. It relies on virtual methods of the
// derived class, so it must not be called from this class's constructor, where those overrides are
// not yet in effect.
void ArtikelAuswahlBasis::RefreshGrid()
{
    ui::runTrapped([this] {
        // Bound with the widths at once, the kept header stays where the columns stand so already;
        // it is told of the captions once, of those that differ from what it shows.
        const std::vector<int> breiten = spaltenbreiten();
        // This object has to live until the end of the block, so that it spans both the binding
        // and the column setup.
        const ui::BoundGridModel::CaptionChanges beschriftungen(grid_->gridModel());
        grid_->bind(firmenDatenbank(),
                    {.tableOrSelect = articleKind().table, .jetFilter = gridSql_, .jetSort = sortierung_},
                    breiten);
        spaltenEinrichten(breiten);
    });
}

// Replaces the previous filter instead of adding to it, so a search and a group choice do not
// combine.
void ArtikelAuswahlBasis::setzeFilter(const QString& filter)
{
    gridSql_ = filter;
    RefreshGrid();
}

void ArtikelAuswahlBasis::richteSpaltenEin(std::span<const int> breiten)
{
    artikel::richteArtikelspaltenEin(*grid_, breiten);
}

// Spreads the adjustable widths over the 16 grid columns. Entry i goes to column
// Breitenspalten[i]: if that is 5 for i = 3, spaltenbreite[3] lands in breiten[5]. The two stock
// columns get fixed widths, and a column named by neither keeps 0.
std::vector<int> ArtikelAuswahlBasis::einstellbareSpaltenbreiten(const std::array<int, 12>& spaltenbreite)
{
    std::vector<int> breiten(16);
    for (std::size_t i = 0; i < artikel::Breitenspalten.size(); ++i) {
        breiten[std::size_t(artikel::Breitenspalten[i])] = spaltenbreite[i];
    }
    breiten[artikel::AktBestand] = 1100;
    breiten[artikel::Mindestbestand] = 1500;
    return breiten;
}

// The pickers rely on position 0 being the article number, so a change of column order affects
// what they hand over.
QString ArtikelAuswahlBasis::zelle(int zeile, int position) const
{
    return grid_->cellText(zeile, position);
}

// Returns -1 when no row is marked, for example after a new binding; callers must test this before
// reading cells.
int ArtikelAuswahlBasis::ersteMarkierteZeile() const
{
    const QList<int> zeilen = grid_->selectedRecordRows();
    return zeilen.isEmpty() ? -1 : zeilen.first();
}

// Returns an empty text when no group restricts the list. The current item outlives
// clearSelection, so isSelected is tested as well; otherwise a group used before a search would
// creep into a later subgroup filter.
QString ArtikelAuswahlBasis::gewaehlteGruppe() const
{
    const QListWidgetItem* eintrag = artGruppeList_->currentItem();
    if (!eintrag || !eintrag->isSelected()) {
        return {};
    }
    // Only the entry itself, compared exactly, stands for all articles.
    if (art_.alleArtikelEintrag && artGruppeList_->row(eintrag) == 0 &&
        eintrag->text() == QLatin1String(artikel::Alle_Artikel)) {
        return {};
    }
    return eintrag->text();
}

void ArtikelAuswahlBasis::gruppeGewaehlt()
{
    // A click with Ctrl can unmark the entry; the filter then stays as it was.
    if (artGruppeList_->selectedItems().isEmpty()) {
        return;
    }
    nachListenwahl();
    if (unterGruppeList_) {
        // The new filter has no subgroup part, so a mark left here would contradict the rows
        // shown. Clearing does not raise itemClicked, so unterGruppeGewaehlt does not run.
        unterGruppeList_->clearSelection();
    }
    setzeFilter(artikel::gruppenFilter(gewaehlteGruppe(), {}));
}

// Narrows within the marked group. With group A marked, a click on subgroup B filters by both; a
// later click on group C filters by C alone.
void ArtikelAuswahlBasis::unterGruppeGewaehlt()
{
    const QList<QListWidgetItem*> gewaehlt = unterGruppeList_->selectedItems();
    if (gewaehlt.isEmpty()) {
        return;
    }
    nachListenwahl();
    setzeFilter(artikel::gruppenFilter(gewaehlteGruppe(), gewaehlt.first()->text()));
}

// Searches independently of the groups, so their marks are removed afterwards. nachSuche comes
// last and finds the grid and lists already in their new state.
void ArtikelAuswahlBasis::Suche_Artikel()
{
    ui::runTrapped([this] {
        setzeFilter(artikel::suchFilter(text2_->text()));
        artGruppeList_->clearSelection();
        if (unterGruppeList_) {
            unterGruppeList_->clearSelection();
        }
        nachSuche();
    });
}

bool ArtikelAuswahlBasis::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast below, which is valid for key events only. F2 acts
    // on release, without modifiers and only when art_.suchtaste is set; it is then consumed, and
    // other events go on to QDialog.
    if (watched == text2_ && art_.suchtaste && event->type() == QEvent::KeyRelease) {
        auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->key() == Qt::Key_F2 && ui::withoutModifiers(taste)) {
            Suche_Artikel();
            activateWindow();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ArtikelAuswahlBasis::abbrechen()
{
    G().Auswahl_Artikel.clear();
}

// The cancel button, Escape and closing by the frame all arrive here. A row click may already have
// recorded an article, so it is emptied before QDialog::reject ends the modal run and the opener
// reads it.
void ArtikelAuswahlBasis::reject()
{
    abbrechen();
    QDialog::reject();
}

} // namespace zv
