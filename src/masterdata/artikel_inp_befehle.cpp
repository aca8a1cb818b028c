// The commands of the article window beyond browsing and editing: the checks before an article
// is added, delete all, the search by number, the quick search, the re-sort, the overview, the code
// lists, the export, the minimum-stock list and the manual.
#include "masterdata/ArtikelInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
#include "masterdata/ArtikelSortAusw.h"
#include "masterdata/ListArtikel.h"
#include "masterdata/artikel_aktionen.h"
#include "masterdata/artikel_stammdaten.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/db/database.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"

#include <QLabel>

namespace zv
{

bool ArtikelInp::beforeAdd()
{
    if (firmenDatenbank().openTable(QStringLiteral("UstGruppe_Tabelle"))->RecordCount() == 0) {
        ui::information(QStringLiteral("Zuerst Umsatzsteuergruppe(n) in Stammdaten eingeben"));
        return false;
    }
    Clear_Artikel_DataFields();
    waehleSeite(0);
    return true;
}

QWidget* ArtikelInp::refusedBox(int box)
{
    waehleSeite(0);
    activateWindow();
    return Text1(box);
}

void ArtikelInp::focusFirstBox()
{
    waehleSeite(0);
    boxes_[artikel::Bestellnummer]->setFocus();
}

void ArtikelInp::DelAlleDaten()
{
    ui::runTrapped([this] {
        if (artikel::loescheAlleNachFrage(firmenDatenbank())) {
            neuOeffnen();
        }
    });
}

// ---- Search and order ----

void ArtikelInp::SeekDaten()
{
    ui::runTrapped([this] { zeigeNummer(artikel::frageBestellnummer(this)); });
    activateWindow();
}

bool ArtikelInp::schnellsucheBeginnt()
{
    if (!session()->isOpen()) {
        return false;
    }
    infoPanel_->clear();
    return true;
}

void ArtikelInp::SortDaten()
{
    sortiereNachDialog([this] { ui::execModal<ArtikelSortAusw>(this); }, [this] { neuOeffnen(); });
    activateWindow();
}

void ArtikelInp::ViewDaten()
{
    // All articles again in the window's order, on the chosen one; after the last when it is gone.
    zeigeUeberblick([this] { return ueberblickGewaehlt<ListArtikel>(this); },
                    {.neuOeffnen = [this] { oeffneArtikel(); }});
    activateWindow();
}

void ArtikelInp::neuOeffnen()
{
    // The order goes through the database layer's sort parser: a refused one leaves the window
    // without articles until it is opened again.
    dropSession();
    ShowCurrent_Artikel_Record();
    oeffneArtikel();
    showCount();
}

void ArtikelInp::stammdatenBefehl(const QString& fenster)
{
    ui::runTrapped([this, &fenster] {
        // New formats take effect at the next display; the boxes keep what they show.
        const artikel::Geaendert geaendert = artikel::bearbeiteStammdaten(fenster, this);
        if (geaendert == artikel::Geaendert::Beschriftungen) {
            zeigeFreifeldnamen();
        } else if (geaendert == artikel::Geaendert::Liste) {
            // The edited list again, now in the order of its index.
            if (const artikel::Codeliste* liste = artikel::codelisteZu(fenster)) {
                fuelleLeereListe(liste->box,
                                 artikel::eintraege(firmenDatenbank(), *liste, liste->nachladeIndex));
            }
            ShowCurrent_Artikel_Record();
        }
    });
}

void ArtikelInp::exportieren(int modus)
{
    artikel::exportiereArtikel(modus, this, G().Sortfolge_Artikel);
}

void ArtikelInp::mindestliste()
{
    ui::runTrapped([this] { artikel::zeigeMindestliste(this, firmenDatenbank(), G().Sortfolge_Artikel); });
}

void ArtikelInp::ReadHandbuch()
{
    ui::runTrapped([] { oeffneProgrammdokument(QString::fromLatin1(Handbuch_Datei)); });
}

} // namespace zv
