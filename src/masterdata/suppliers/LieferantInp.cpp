#include "masterdata/suppliers/LieferantInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "masterdata/form/feldraster.h"
#include "masterdata/form/importmenue.h"
#include "masterdata/form/tastenhilfe.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/kinds/record_window_spec.h"
#include "masterdata/suppliers/lieferanten_bestellungen.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zv
{

using namespace lieferanten;

namespace
{
const QString Rahmentitel = QStringLiteral("Anschrift <---> alternative Anschrift   ");
} // namespace

LieferantInp::LieferantInp(QWidget* parent)
    : Stammdatenfenster(parent, supplierKind(),
                        {.anzahl = Anzahl_Boxen,
                         .ersteBox = Lieferantennummer,
                         .memoBox = Bemerkung,
                         .istListe = istListe,
                         .istEditierbareListe = istEditierbareListe,
                         .istGrossschrift = istGrossschriftbox,
                         .maximaleLaenge = maximaleLaenge,
                         .bankBox = Bank,
                         .ibanBox = IBAN,
                         .bicBox = BIC,
                         .mailBox = E_Mail,
                         .orte = {{Land, Plz, Ort}, {L_Land, L_Plz, L_Ort}}})
{
    setObjectName(QStringLiteral("LieferantInp"));
    setWindowTitle(QStringLiteral("Lieferanten"));
    baueBeschrifteteBoxen();
    setzeTabFolge(Anzahl_Boxen - 1); // the tab order is the field order
    baueSchnellsuche();
    baueKnoepfe(QStringLiteral("E-Mail"), QStringLiteral("E-Mail schicken"));
    baueLeisten();
    buildMenus();
    buildToolbar();
    buildLayout();
    setzeDialogFarbe(this);
    // This window starts outside search mode: the flag of an earlier opening ends with it.
    G().Suchmodus_Lieferanten = false;
    showMode();
    ui::runTrapped([this] { ladeListen(); });
    ladeSortierung();
    oeffneLieferanten();
    fuelleSchnellsuche();
    ui::centreOnScreen(this);
}

void LieferantInp::buildMenus()
{
    ui::CommandTable& befehle = commands();
    baueSatzmenue(
        QStringLiteral("mnuLieferant"), QStringLiteral("&Lieferant"), [this] { SortDaten(); },
        [this] { ListAdressen(); });
    baueDruckmenue(QStringLiteral("Lft"), {1, 3, 4});
    befehle.addMenu(*menuBar_, QStringLiteral("mnuBestellung"), QStringLiteral("&Bestellung"),
                    bestellmenue(this, [this] { return aktuellerLieferant(); }), 1);
    // After an import the window shows the suppliers anew, out of search mode.
    befehle.addMenus(*menuBar_, {importmenue(lieferantenImporte(),
                                             {.eltern = this, .zuerstFirma = true, .nachImport = [this] {
                                                  endSearch();
                                                  oeffneLieferanten();
                                              }})});
    setzeTastenhilfe(QStringLiteral("mnuTastatur"), zeigeTastenhilfe);
    befehle.addBarCommand(*menuBar_, {QStringLiteral("mnuTastatur"), QStringLiteral("Tastaturbelegung"), {}});
}

void LieferantInp::buildToolbar()
{
    fuelleWerkzeugleiste({.suchen = [this] { SeekDaten(); },
                          .sortieren = [this] { SortDaten(); },
                          .ueberblick = [this] { ListAdressen(); },
                          .etikett = [this] { Print_Adressetikett(); },
                          .sucheBeenden = [this] { sucheBeenden(); },
                          .satzTasten = true});
}

void LieferantInp::buildLayout()
{
    using A = Feldplatz::Art;
    constexpr int MailKnopf = Anzahl_Boxen; // the mail button beside the address
    QVBoxLayout* haupt = baueHauptspalte(4);
    const Feldwidgets widgets = feldwidgets(10, {emailButton_});

    auto* oben = feldraster(-1, -1, {4});
    const Feldplatz kopf[] = {{Lieferantennummer, 0, 1, 15, A::Links}, {KdNr_Lieferant, 0, 3, 15, A::Links}};
    legeFelderAus(*oben, kopf, widgets);
    haupt->addLayout(oben);

    // The address and the alternative address, row by row under the same labels.
    frame1_ = new QGroupBox(this);
    QGridLayout* anschrift = rasterIn(*frame1_, 3, -1, {1, 2});
    std::vector<Feldplatz> adresse;
    const int zeilen[][2] = {{Name_Firma, L_Name_Firma}, {Vorname, L_Vorname}, {Zusatz, L_Zusatz},
                             {Strasse, L_Strasse},       {Land, L_Land},       {Ort, L_Ort},
                             {Telefon, L_Telefon},       {Telefax, L_Telefax}};
    for (int zeile = 0; zeile < int(std::size(zeilen)); ++zeile) {
        for (int seite = 0; seite < 2; ++seite) {
            const int box = zeilen[zeile][seite];
            adresse.push_back(box == Land || box == L_Land
                                  ? Feldplatz{box, zeile, 1 + seite, 5, A::Reihe, box + 1, 8, seite == 0}
                                  : Feldplatz{.box = box,
                                              .zeile = zeile,
                                              .spalte = 1 + seite,
                                              .zeichen = std::min(30, maximaleLaenge(box)),
                                              .beschriftet = seite == 0});
        }
    }
    legeFelderAus(*anschrift, adresse, widgets);
    haupt->addWidget(frame1_);

    auto* weitere = feldraster(3, -1, {1, 3});
    const Feldplatz weiterePlaetze[] = {{E_Mail, 0, 1, 30, A::Breit, MailKnopf},
                                        {Internet, 1, 1, 30},
                                        {Ansprechpartner, 2, 1, 30},
                                        {Anrede, 3, 1, 30},
                                        {Kontoinhaber, 0, 3, 25},
                                        {IBAN, 1, 3, 27, A::Breit, BIC, 11},
                                        {Bank, 2, 3, 25},
                                        {Zahlungsweg, 3, 3, 25},
                                        {Waehrung, 4, 3, 7, A::Links}};
    legeFelderAus(*weitere, weiterePlaetze, widgets);
    haupt->addLayout(weitere);
    legeBemerkungAus(haupt);
    legeKnopfleisteAus(*haupt, baueSuchleiste(QStringLiteral("Lieferantennummer"), 40), false);
    behalteGroesseVerborgen();
}

void LieferantInp::ladeListen()
{
    const Firmeneinstellungen geladen =
        ladeFirmeneinstellungen(firmenDatenbank(), {Firmenteil::Auswahllisten, Firmenteil::Banken});
    fuelleLeereListe(Anrede, geladen.listen.Anreden);
    fuelleLeereListe(Bank, geladen.listen.Banken);
    fuelleLeereListe(Zahlungsweg, zahlungswege(firmenDatenbank()));
    fuelleLeereListe(Waehrung, {QStringLiteral("EUR")});
    if (!geladen.fehler.empty()) {
        Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
    }
}

void LieferantInp::sortierungZeigen(const QString& text)
{
    frame1_->setTitle(Rahmentitel + text);
}

void LieferantInp::oeffneLieferanten()
{
    // A saved order that the database refuses: the suppliers in the table's own order.
    oeffneSitzung(
        G().Sortfolge_Lieferanten, *this,
        {.regeln = {.afterSave = record::SessionRules::AfterSave::RememberedRow, .addAgainAfterSave = true},
         .suchmodus = &G().Suchmodus_Lieferanten,
         .ohneOrdnungBeiFehler = true});
}

// ---- Display ----

void LieferantInp::ShowCurrent_Kunden_Record()
{
    ui::runTrapped([this] {
        if (!hasCurrentRow()) {
            leereBoxen();
            return;
        }
        // Every box is written with its field, and only where its text changes: emptied first, a
        // box showing the same text as before would be drawn again. A row that cannot be read
        // leaves the boxes empty.
        auto leer = qScopeGuard([this] { leereBoxen(); });
        zeigeFelder([](int, const QVariant& wert) { return wert.toString(); });
        leer.dismiss();
    });
}

// ---- The record window's hooks ----

void LieferantInp::editBegins()
{
    alteLieferantennummer_ = boxText(Lieferantennummer);
}

std::optional<record::Refusal> LieferantInp::checkRow()
{
    return pruefeLieferant(boxText(Lieferantennummer), boxText(Name_Firma));
}

void LieferantInp::copyToRow(db::Recordset& row, bool)
{
    for (int box = 0; box < Anzahl_Boxen; ++box) {
        row.setField(supplierKind().fieldName(box), gespeicherterWert(box, boxText(box)));
    }
}

void LieferantInp::afterWrite(db::Database& db)
{
    // A changed number goes into the articles in the save's transaction: all or nothing.
    if (session()->editing()) {
        if (const auto neu = geaenderteNummer(alteLieferantennummer_, boxText(Lieferantennummer))) {
            nummeriereArtikelUm(db, alteLieferantennummer_, *neu);
        }
    }
}

} // namespace zv
