/*
 * Shows the rows of a master table in a multi-selection grid and marks the chosen ones for a
 * following step. The first show event triggers Refresh_Grid, which takes filter and order from
 * the global state at that moment; "&Weiter" runs markieren, which collects the keys, stores the
 * marks and reports through Dialog_Ergebnis. The subclasses differ in the kind they pass and in
 * their object name.
 */
#include "masterdata/selection/PrintAusw.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zv
{

// Keeps a reference to art, which must outlive the dialog. The grid is not filled here, so an
// opener can still set filter and order before showing it.
Markierraster::Markierraster(const MasterDataKind& art, QWidget* parent) : QDialog(parent), art_(art)
{
    setWindowTitle(art.marking.title);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral("Mehrere Datensätze auswählen bei gedrückter STRG-Taste und linker Maustaste."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    sevgrid1 = new ui::BoundGrid(this);
    sevgrid1->setObjectName(QStringLiteral("sevgrid1"));
    sevgrid1->setMultiSelection(true);
    PrintButton = new QPushButton(QStringLiteral("&Weiter"), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    CancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(PrintButton);
    knoepfe->addWidget(CancelButton);
    layout->addWidget(Label1);
    layout->addWidget(sevgrid1, 1);
    layout->addLayout(knoepfe);
    connect(PrintButton, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { markieren(); }); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 520);
    ui::centreOnScreen(this);
}

void Markierraster::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!gefuellt_) {
        // Set before the fill, so a fill that fails is not repeated at the next show either;
        // Refresh_Grid can be called directly for that.
        gefuellt_ = true; // a selection survives a second activation
        Refresh_Grid();
    }
}

void Markierraster::Refresh_Grid()
{
    ui::runTrapped([this] {
        const GlobalState& g = G();
        // Kinds with windowOrder list the whole table in the order of Sortfolge_Artikel;
        // Druck_Filter and Druck_Sortierung are not consulted.
        if (art_.marking.windowOrder)
            sevgrid1->bind(firmenDatenbank(), {art_.table, {}, g.Sortfolge_Artikel});
        else
            sevgrid1->bind(firmenDatenbank(), {art_.table, g.Druck_Filter, g.Druck_Sortierung});
        auto& modell = sevgrid1->gridModel();
        // Width 0 hides every column first; those named in marking.columns are widened again
        // below. Hidden columns stay in the model, so markieren can read the key even when it is
        // not displayed.
        for (int spalte = 0; spalte < modell.columnCount(); ++spalte)
            sevgrid1->setColumnWidthTwips(spalte, 0);
        // A column is never narrower than its caption and the texts of the rows first shown: the
        // given widths were measured for a smaller screen font.
        for (const auto& [feld, breite] : art_.marking.columns) {
            // A field the table does not have gives a negative column and is skipped.
            if (const int spalte = modell.columnOfField(feld); spalte >= 0) {
                sevgrid1->setColumnWidthTwips(spalte, breite);
                // If the given width comes to 60 pixels, the caption needs 75 and the texts 90,
                // the column gets 90; a given 120 would stay. The cast is needed because
                // QTableView declares its sizeHintForColumn protected while QAbstractItemView has
                // it public; the virtual call still reaches the table's version.
                const int noetig =
                    std::max(sevgrid1->horizontalHeader()->sectionSizeHint(spalte),
                             static_cast<QAbstractItemView*>(sevgrid1)->sizeHintForColumn(spalte));
                if (sevgrid1->columnWidth(spalte) < noetig)
                    sevgrid1->setColumnWidth(spalte, noetig);
            }
        }
        if (const int spalte = modell.columnOfField(QStringLiteral("LBestellung")); spalte >= 0)
            sevgrid1->setColumnAlignment(spalte, Qt::AlignLeft | Qt::AlignVCenter);
        // Leaves no current row after filling, so the user has to choose.
        sevgrid1->setCurrentRecordRow(-1);
    });
}

void Markierraster::markieren()
{
    const QList<int> zeilen = sevgrid1->selectedRecordRows();
    if (zeilen.isEmpty()) {
        ui::information(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return;
    }
    const int schluesselSpalte = sevgrid1->gridModel().columnOfField(art_.keyField);
    QStringList schluessel;
    for (const int zeile : zeilen) {
        const QString nummer = sevgrid1->gridModel().value(zeile, schluesselSpalte).toString();
        // A row without a key is reported and left out while the others go on: three chosen rows
        // with one lacking its number give one message and two keys.
        if (nummer.isEmpty())
            ui::information(art_.marking.withoutKey);
        else
            schluessel << nummer;
    }
    markiere(firmenDatenbank(), art_, schluessel);
    // Set only after markiere has returned, so a 1 tells the opener that the marking went through.
    // An exception leaves the dialog open and the result untouched.
    G().Dialog_Ergebnis = 1;
    accept();
}

PrintAusw3::PrintAusw3(QWidget* parent) : Markierraster(customerKind(), parent)
{
    setObjectName(QStringLiteral("PrintAusw3"));
}

PrintAusw4::PrintAusw4(QWidget* parent) : Markierraster(articleKind(), parent)
{
    setObjectName(QStringLiteral("PrintAusw4"));
}

PrintAusw5::PrintAusw5(QWidget* parent) : Markierraster(supplierKind(), parent)
{
    setObjectName(QStringLiteral("PrintAusw5"));
}

PrintAusw6::PrintAusw6(QWidget* parent) : Markierraster(employeeKind(), parent)
{
    setObjectName(QStringLiteral("PrintAusw6"));
}

} // namespace zv
