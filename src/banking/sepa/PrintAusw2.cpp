/*
 * Lets the user pick open invoices of a period and passes them on to the payment list. The grid is
 * bound when the dialog is first shown, with the filter that uebernahme::rasterFilter builds from
 * the two dates. Taking over reads the picked rows back out of the grid's model, hands them to
 * uebernahme::uebertrage together with the purpose lines, reports the result and closes the dialog
 * as accepted. Grid columns are addressed throughout by the position of the field in the schema's
 * list for Rechnung_Tabelle.
 */
#include "banking/sepa/PrintAusw2.h"
#include "banking/banks/fenster_teile.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "banking/sepa/rechnungsuebernahme.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "schema/schema_tables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::banking
{

PrintAusw2::PrintAusw2(QString datumVon, QString datumBis, QString zweck1, QString zweck2, QWidget* parent)
    : QDialog(parent), datumVon_(std::move(datumVon)), datumBis_(std::move(datumBis)),
      zweck1_(std::move(zweck1)), zweck2_(std::move(zweck2))
{
    setObjectName(QStringLiteral("PrintAusw2"));
    setWindowTitle(QStringLiteral("Zu übernehmende Datensätze auswählen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    grid_->setMultiSelection(true);
    auto* hinweis = new QLabel(
        QStringLiteral("Mehrere Datensätze auswählen bei gedrückter STRG-Taste und linker Maustaste."), this);
    hinweis->setObjectName(QStringLiteral("Label1"));
    command1_ = befehlsknopf(this, QStringLiteral("Command1"), QStringLiteral("Ü&bernehmen"));
    command2_ = befehlsknopf(this, QStringLiteral("Command2"), QStringLiteral("&Abbrechen"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(hinweis, 1);
    unten->addWidget(command1_);
    unten->addWidget(command2_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(grid_, 1);
    spalte->addLayout(unten);
    connect(command1_, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { uebernehmen(); }); });
    connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
    resize(1060, 560);
}

void PrintAusw2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it reappears, so the flag keeps the rows and the
    // selection from being reset. It is set before the grid is filled: a fill that fails is not
    // tried again at the next show.
    if (gefuellt_)
        return;
    gefuellt_ = true;
    ui::runTrapped([this] { Refresh_Grid(); });
}

void PrintAusw2::Refresh_Grid()
{
    // The table itself with the condition and order as filter and sort, so that the grid counts
    // the open invoices of the period and reads them as it scrolls along the index of open
    // invoices by R_SortDatum, instead of reading all of them first. R_SortDatum is the invoice
    // date as yyyymmdd, stored with it: leading with it orders the rows as the date does.
    grid_->bind(firmenDatenbank(),
                {.tableOrSelect = QStringLiteral("Rechnung_Tabelle"),
                 .jetFilter = uebernahme::rasterFilter(datumVon_, datumBis_),
                 .jetSort = QStringLiteral("[R_SortDatum],[Rechnungsdatum],[Rechnungsnummer]")});
    // The index in this list serves as the grid's column number, so the bound table has to deliver
    // its columns in schema order.
    const QStringList felder = schema::fieldNamesOf(QStringLiteral("Rechnung_Tabelle"));
    struct Spalte {
        const char* feld;
        const char* ueberschrift;
        int breite;
    };
    // Widths are in twips, 1440 to the inch: 1200 is 80 pixels at 96 dpi. A null heading leaves
    // the caption that the grid already has.
    static constexpr Spalte gezeigt[] = {
        {"Rechnungsdatum", "Re.-Datum", 1200}, {"Rechnungsnummer", "Rechnungs-Nr.", 1500},
        {"Lieferbedingung", nullptr, 1500},    {"Kundennummer", "Kunden-Nr.", 1100},
        {"Anschrift1", nullptr, 2000},         {"Anschrift3", nullptr, 2000},
        {"Anschrift4", nullptr, 2000},         {"SummeBrutto", nullptr, 1500},
        {"Zahlungsdatum", nullptr, 1500}};
    // Everything is hidden first and the chosen columns are shown again, so a field added to the
    // table later stays out of sight until it is listed above.
    for (int c = 0; c < felder.size(); ++c)
        grid_->setColumnHidden(c, true);
    for (const Spalte& s : gezeigt) {
        // The name must exist in the schema: indexOf gives -1 for an unknown one, which is no
        // column.
        const int c = int(felder.indexOf(QString::fromUtf8(s.feld)));
        grid_->setColumnHidden(c, false);
        grid_->setColumnWidthTwips(c, s.breite);
        if (s.ueberschrift)
            grid_->setColumnCaption(c, QString::fromUtf8(s.ueberschrift));
    }
    if (grid_->gridModel().rowCount() > 0)
        grid_->setCurrentRecordRow(0);
}

void PrintAusw2::uebernehmen()
{
    const QList<int> zeilen = grid_->selectedRecordRows();
    // Without a selection the dialog stays open, so that the user can pick and try again.
    if (zeilen.isEmpty()) {
        ui::information(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return;
    }
    const QStringList felder = schema::fieldNamesOf(QStringLiteral("Rechnung_Tabelle"));
    const int nummer = int(felder.indexOf(QStringLiteral("Rechnungsnummer")));
    const int kunde = int(felder.indexOf(QStringLiteral("Kundennummer")));
    const int summe = int(felder.indexOf(QStringLiteral("SummeBrutto")));
    QList<uebernahme::Rechnung> rechnungen;
    for (int zeile : zeilen) {
        // Values are fetched as text, the total included; uebertrage later measures the length of
        // that text against the payment list's limit.
        const auto wert = [&](int spalte) { return grid_->gridModel().value(zeile, spalte).toString(); };
        rechnungen << uebernahme::Rechnung{wert(nummer), wert(kunde), wert(summe)};
    }
    const uebernahme::Ergebnis ergebnis =
        uebernahme::uebertrage(firmenDatenbank(), rechnungen, zweck1_, zweck2_);
    ui::information(uebernahme::meldung(ergebnis));
    // Reached after any completed run, even one that left out every picked invoice; an exception
    // from uebertrage skips this and the accept, and the dialog stays open.
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv::banking
