#include "overviews/BelegUeberblick.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "documents/documents_registration.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/belegablage.h"
#include "documents/store/belegsperre.h"
#include "overviews/BelegFormularwahl.h"
#include "overviews/beleg_aenderung.h"
#include "overviews/beleg_auswahl.h"
#include "overviews/beleg_uebergabe.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zv
{

namespace
{

// Grid columns (field positions of Rechnung_Tabelle, from 0).
constexpr int SpalteNummer = 4;
constexpr int SpalteKunde = 9;

struct Spalte {
    int feld;
    const char* titel;
    int breite; // twips
};

// The eight columns shown; every other field is hidden. The address lines hold the name, the
// street and the postal code with the town. SummeBrutto is the gross total less the partial
// payments, and its caption says so.
constexpr std::array<Spalte, 8> GezeigteSpalten = {{{3, "Re.-Datum", 1200},
                                                    {4, "Re.-Nr.", 1200},
                                                    {9, "Kunden-Nr.", 1100},
                                                    {19, "Name/Firma", 2800},
                                                    {21, "Strasse", 2500},
                                                    {22, "PLZ/Ort", 2500},
                                                    {24, "Restbetrag brutto", 1700},
                                                    {25, "Zahlungsdatum", 1500}}};

// A quote's date and number are headed as a quote's.
const char* titelFuer(const Spalte& spalte, ueberblick::Fenster fenster)
{
    if (fenster == ueberblick::Fenster::Angebote && spalte.feld == 3)
        return "Ang.-Datum";
    if (fenster == ueberblick::Fenster::Angebote && spalte.feld == 4)
        return "Ang.-Nr.";
    return spalte.titel;
}

} // namespace

BelegUeberblick::BelegUeberblick(ueberblick::Fenster fenster, QWidget* parent)
    : QDialog(parent), variante_(ueberblick::variante(fenster))
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    baueOberflaeche();
    setWindowState(windowState() | Qt::WindowMaximized);
    lade();
}

BelegUeberblick::~BelegUeberblick() = default;

void BelegUeberblick::baueOberflaeche()
{
    menuBar = new QMenuBar(this);
    mnuRechnung = menuBar->addMenu(variante_.menuTitel);
    mnuRechnung->setObjectName(QStringLiteral("mnuRechnung"));
    const QHash<QString, void (BelegUeberblick::*)()> befehle = {
        {QStringLiteral("mnuRechnungWork"), &BelegUeberblick::bearbeiten},
        {QStringLiteral("mnuRechnungDup"), &BelegUeberblick::duplizieren},
        {QStringLiteral("mnuRechnungCopy"), &BelegUeberblick::uebernehmen},
        {QStringLiteral("mnuRechnungPrint"), &BelegUeberblick::drucken},
        {QStringLiteral("mnuRechnungDelete"), &BelegUeberblick::loeschen},
        {QStringLiteral("mnuRechnungAbschliessen"), &BelegUeberblick::abschliessen}};
    for (const ueberblick::Menuepunkt& punkt : variante_.menue) {
        QAction* aktion = mnuRechnung->addAction(punkt.text);
        aktion->setObjectName(punkt.name);
        connect(aktion, &QAction::triggered, this, befehle.value(punkt.name));
        menue_.insert(punkt.name, aktion);
    }

    sevgrid1 = new ui::BoundGrid(this);
    sevgrid1->setObjectName(QStringLiteral("sevgrid1"));
    sevgrid1->setMultiSelection(false);
    QFont zellen(QStringLiteral("Cambria"));
    zellen.setPointSizeF(9.75);
    zellen.setBold(true);
    zellen.setItalic(true);
    sevgrid1->setFont(zellen);
    QFont kopf(QStringLiteral("Verdana"));
    kopf.setPointSizeF(8.25);
    sevgrid1->horizontalHeader()->setFont(kopf);
    // A click moves the grid's current row first and marks the row after, the keys and the
    // program's own moves mark it first: the current document follows the mark after either.
    const auto markierungGeaendert = [this] {
        if (!fuellt_)
            zeilenwechsel();
    };
    connect(sevgrid1, &ui::BoundGrid::currentRecordChanged, this, markierungGeaendert);
    connect(sevgrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, markierungGeaendert);

    formularwahl = new BelegFormularwahl(variante_.fenster, this);
    formularwahl->versteckeOptionen(variante_.versteckteOptionen);
    connect(formularwahl->PrintButton, &QPushButton::clicked, this, &BelegUeberblick::drucken);
    connect(formularwahl->EndButton, &QPushButton::clicked, this, &QDialog::reject);
    if (formularwahl->EMailButton) {
        connect(formularwahl->EMailButton, &QPushButton::clicked, formularwahl, &BelegFormularwahl::mailen);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(sevgrid1, 1);
    layout->addWidget(formularwahl, 2);
}

void BelegUeberblick::lade()
{
    ui::runTrapped([this] {
        RefreshGrid(1);
        if (ausgewaehlteZeile() == 0) {
            ui::information(QStringLiteral("Zuerst eine Rechnung auswählen"));
            return;
        }
        setWindowTitle(variante_.titel);
        formularwahl->waehleOption(variante_.optionBeimLaden);
    });
}

void BelegUeberblick::RefreshGrid(int aktZeile)
{
    {
        fuellt_ = true;
        const auto ende = qScopeGuard([this] { fuellt_ = false; });
        sevgrid1->setUpdatesEnabled(false);
        const auto zeigen = qScopeGuard([this] { sevgrid1->setUpdatesEnabled(true); });
        sevgrid1->bind(firmenDatenbank(), {.tableOrSelect = QStringLiteral("Rechnung_Tabelle"),
                                           .jetFilter = G().Rechnungsfilter,
                                           .jetSort = ueberblick::belegsortierung()});
        richteSpaltenEin();
        sevgrid1->setCurrentRecordRow(aktZeile - 1);
    }
    letzteZeile_ = -2;
    zeilenwechsel();
}

void BelegUeberblick::richteSpaltenEin()
{
    const int felder = sevgrid1->gridModel().columnCount();
    for (int feld = 0; feld < felder; ++feld)
        sevgrid1->setColumnWidthTwips(feld, 0);
    for (const Spalte& spalte : GezeigteSpalten) {
        sevgrid1->setColumnCaption(spalte.feld, QString::fromUtf8(titelFuer(spalte, variante_.fenster)));
        sevgrid1->setColumnWidthTwips(spalte.feld, spalte.breite);
    }
}

int BelegUeberblick::ausgewaehlteZeile() const
{
    const QList<int> zeilen = sevgrid1->selectedRecordRows();
    return zeilen.isEmpty() ? 0 : zeilen.front() + 1;
}

QString BelegUeberblick::zelle(int zeile, int spalte) const
{
    return sevgrid1->gridModel().value(zeile - 1, spalte).toString();
}

// The current document follows the selected row; with none, there is no current document.
void BelegUeberblick::zeilenwechsel()
{
    const int zeile = ausgewaehlteZeile();
    if (zeile == letzteZeile_)
        return;
    letzteZeile_ = zeile;
    GlobalState& g = G();
    if (zeile == 0) {
        g.Akt_Belegnummer.clear();
        formularwahl->keinBeleg();
        ui::runTrapped([] { belege::leereArbeitstabelle(firmenDatenbank()); });
        return;
    }
    g.Akt_Belegnummer = zelle(zeile, SpalteNummer);
    ui::runTrapped([&g] { belege::ladeGespeichertePositionen(firmenDatenbank(), g.Akt_Belegnummer); });
    formularwahl->neuerBeleg();
}

void BelegUeberblick::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        sevgrid1->viewport()->update();
        sevgrid1->setFocus();
    }
}

std::optional<QString> BelegUeberblick::uebergib(const QString& keineAuswahl)
{
    const int zeile = ausgewaehlteZeile();
    if (zeile == 0) {
        ui::information(keineAuswahl);
        return std::nullopt;
    }
    if (!ueberblick::uebergibKundenDesBelegs(this, firmenDatenbank(), zelle(zeile, SpalteKunde)))
        return std::nullopt;
    return zelle(zeile, SpalteNummer);
}

// Preview off, the editor, the list read anew with the row at the same place current, preview on.
void BelegUeberblick::editorzyklus(int zeile, const std::function<void()>& editor)
{
    formularwahl->leereVorschau();
    formularwahl->LLViewer->setVisible(false);
    editor();
    RefreshGrid(zeile);
    formularwahl->LLViewer->setVisible(true);
}

void BelegUeberblick::bearbeiten()
{
    oeffneImEditor(Belegoeffnung::Bearbeiten, variante_.belegArtBeimBearbeiten);
}

void BelegUeberblick::duplizieren()
{
    oeffneImEditor(Belegoeffnung::Duplizieren, 2);
}

void BelegUeberblick::oeffneImEditor(Belegoeffnung art, int belegArt)
{
    ui::runTrapped([this, art, belegArt] {
        const int zeile = ausgewaehlteZeile();
        const std::optional<QString> nummer = uebergib(variante_.keineAuswahl);
        if (!nummer)
            return;
        editorzyklus(zeile, [&] {
            oeffneGespeichertenBeleg(this, art, belegArt, *nummer,
                                     variante_.fenster == ueberblick::Fenster::Sammelrechnungen);
        });
    });
}

void BelegUeberblick::uebernehmen()
{
    ui::runTrapped([this] {
        const std::optional<QString> nummer = uebergib(variante_.keineAuswahl);
        if (!nummer)
            return;
        G().Beleg_Nummer = *nummer;
        uebernahme_ = true;
        accept();
    });
}

bool BelegUeberblick::briefkunde()
{
    const int zeile = ausgewaehlteZeile();
    if (zeile == 0) {
        ui::information(QStringLiteral("Zuerst eine Zeile markieren"));
        return false;
    }
    G().Akt_Kundennummer = zelle(zeile, SpalteKunde);
    return true;
}

void BelegUeberblick::drucken()
{
    formularwahl->PrintDaten([this] { return briefkunde(); });
}

void BelegUeberblick::loeschen()
{
    ui::runTrapped([this] {
        const int zeile = ausgewaehlteZeile();
        if (zeile == 0) {
            ui::information(variante_.keineLoeschauswahl);
            return;
        }
        if (ui::showMessage({.text = variante_.loeschfrage, .buttons = ui::MessageButtons::YesNo}) !=
            ui::MessageButton::Yes)
            return;
        G().Beleg_Nummer = zelle(zeile, SpalteNummer);
        if (!belege::loescheBeleg(firmenDatenbank(), G().Beleg_Nummer)) {
            ui::information(belege::belegGesperrtMeldung(belege::Gesperrt::Kundenbeleg, G().Beleg_Nummer));
            return;
        }
        if (variante_.ersteZeileNachLoeschen) {
            RefreshGrid(1);
            return;
        }
        RefreshGrid(0);
        const int rest = sevgrid1->gridModel().rowCount();
        if (rest > 0)
            RefreshGrid(ueberblick::zeileNachEntfernen(zeile, rest));
    });
}

void BelegUeberblick::abschliessen()
{
    const int zeile = ausgewaehlteZeile();
    if (zeile == 0) {
        ui::information(QStringLiteral("Zuerst eine Rechnung auswählen"));
        return;
    }
    if (ui::showMessage({.text = QStringLiteral("Sammelvendrak abschliessen ?"),
                         .buttons = ui::MessageButtons::YesNo}) != ui::MessageButton::Yes)
        return;
    ui::runTrapped([this, zeile] {
        G().Akt_Belegnummer = zelle(zeile, SpalteNummer);
        belege::schliesseSammelrechnung(firmenDatenbank(), G().Akt_Belegnummer);
        RefreshGrid(0);
        RefreshGrid(ueberblick::zeileNachEntfernen(zeile, sevgrid1->gridModel().rowCount()));
    });
    // The preview stays empty until the row or the form changes.
    formularwahl->leereVorschau();
}

ViewRechn2::ViewRechn2(QWidget* parent) : BelegUeberblick(ueberblick::Fenster::Rechnungen, parent)
{
    setObjectName(QStringLiteral("ViewRechn2"));
}

ViewAngebot::ViewAngebot(QWidget* parent) : BelegUeberblick(ueberblick::Fenster::Angebote, parent)
{
    setObjectName(QStringLiteral("ViewAngebot"));
}

ViewSammel::ViewSammel(QWidget* parent) : BelegUeberblick(ueberblick::Fenster::Sammelrechnungen, parent)
{
    setObjectName(QStringLiteral("ViewSammel"));
}

} // namespace zv
