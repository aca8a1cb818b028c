/*
 * Builds the check box dialog for fields a firm does not need and describes the customer version
 * of it. The field number ties everything together: it indexes the captions, the frames' field
 * lists, the check boxes and the marks read from and written to the hide table. The constructor
 * creates the boxes, spreads them over the frames, then overlays the free captions and stored
 * marks; Speichern collects the marks in the same order.
 */
#include "masterdata/selection/DefListe1.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/kinds/ausblend_daten.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

// The frames must cover each of the 37 captions (0 to 36) exactly once. A new caption in the
// middle shifts the later numbers, so the ranges 0-7, 8-14 and 15-36 have to move with it.
AusblendArt kundenAusblendung()
{
    AusblendArt art;
    art.tabelle = QStringLiteral("KundenAusbl_Tabelle");
    art.beschriftungen = {"Kundennummer", "Name/Firma",
                          "Vorname",      "Zusatz",
                          "Strasse",      "Land",
                          "Plz.",         "Ort",
                          "Name/Firma",   "Vorname",
                          "Zusatz",       "Strasse",
                          "Land",         "Plz.",
                          "Ort",          "Telefon",
                          "Telefax",      "E-Mail",
                          "Anrede",       "Briefanrede",
                          "Bundesland",   "Letzte Bestellung",
                          "Gruppe",       "Stichwort",
                          "Freifeld1",    "Freifeld2",
                          "Freifeld3",    "Datum",
                          "Preisgruppe",  "Rabatt1",
                          "Rabatt2",      "Rabatt3",
                          "Kontoinhaber", "Konto-Nr.",
                          "Blz.",         "Bank",
                          "Bemerkung"};
    auto bereich = [](int von, int bis) {
        QList<int> felder;
        for (int i = von; i <= bis; ++i) {
            felder << i;
        }
        return felder;
    };
    art.rahmen = {{QStringLiteral("Lieferanschrift"), bereich(0, 7)},
                  {QStringLiteral("Rechnungsanschrift"), bereich(8, 14)},
                  {QString(), bereich(15, 36)}};
    // The k-th renameable position takes free caption slot k: a first entry of 24 gives the pair
    // (24, 0), so box 24 shows slot 0.
    const std::vector<int>& positionen = customerKind().renameablePositions;
    for (std::size_t k = 0; k < positionen.size(); ++k) {
        art.freieBeschriftungen << std::pair{positionen[k], int(k)};
    }
    return art;
}

// The body reads art_, since the parameter has been moved from.
DefListe1::DefListe1(AusblendArt art, QWidget* parent) : QDialog(parent), art_(std::move(art))
{
    setWindowTitle(QStringLiteral("Markieren Sie die nicht benötigten Felder "));
    auto* layout = new QVBoxLayout(this);
    auto* rahmenZeile = new QHBoxLayout;
    for (int feld = 0; feld < art_.beschriftungen.size(); ++feld) {
        boxen_ << new QCheckBox(art_.beschriftungen[feld], this);
    }
    for (const auto& [titel, felder] : art_.rahmen) {
        auto* rahmen = new QGroupBox(titel, this);
        auto* grid = new QGridLayout(rahmen);
        for (int i = 0; i < felder.size(); ++i) {
            // The box moves from the dialog into its frame. A field listed in no frame would stay
            // a child of the dialog outside any layout.
            boxen_[felder[i]]->setParent(rahmen);
            // Eleven boxes to a column: in the third frame field 26 has i = 11 and starts column 1
            // at row 0.
            grid->addWidget(boxen_[felder[i]], i % 11, i / 11);
        }
        rahmenZeile->addWidget(rahmen);
    }
    layout->addLayout(rahmenZeile);
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(saveButton_);
    knoepfe->addWidget(cancelButton_);
    layout->addLayout(knoepfe);
    connect(saveButton_, &QPushButton::clicked, this, &DefListe1::Speichern);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    ui::runTrapped([this] {
        const QStringList frei = kundenBeschriftungen(); // refreshes Freifelder_Kunden
        for (const auto& [feld, slot] : art_.freieBeschriftungen) {
            // An empty slot keeps the built-in caption, such as "Freifeld1".
            if (!G().Freifelder_Kunden[std::size_t(slot)].isEmpty()) {
                boxen_[feld]->setText(G().Freifelder_Kunden[std::size_t(slot)]);
            }
        }
        const QList<bool> marken = leseAusblendmarken(firmenDatenbank(), art_.tabelle);
        // Both counts limit the loop: missing rows leave their boxes unchecked, surplus rows are
        // ignored.
        for (int i = 0; i < marken.size() && i < boxen_.size(); ++i) {
            boxen_[i]->setChecked(marken[i]);
        }
    });
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

// Writes one mark per box, unmarked ones included. accept() comes last, so an exception while
// writing leaves the dialog open with the choices intact.
void DefListe1::Speichern()
{
    ui::runTrapped([this] {
        QList<bool> marken;
        for (const QCheckBox* box : boxen_) {
            marken << box->isChecked();
        }
        schreibeAusblendmarken(firmenDatenbank(), art_.tabelle, marken);
        accept();
    });
}

} // namespace zv
