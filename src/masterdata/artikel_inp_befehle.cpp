// The commands of the article window: add, edit, save, cancel, delete, delete all, browse, the
// search by number, the quick search, the re-sort, the code lists, the export, the minimum-stock
// list and the manual.
#include "masterdata/ArtikelInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
#include "masterdata/ArtikelSortAusw.h"
#include "masterdata/ListArtikel.h"
#include "masterdata/ListMindest.h"
#include "masterdata/NummerInp.h"
#include "masterdata/WordAusw.h"
#include "masterdata/artikel_export.h"
#include "masterdata/artikel_stammdaten.h"
#include "masterdata/jet_criteria.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/mindestliste.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_outcome_message.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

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
        if (!ui::confirmAll(
                {QStringLiteral("Alle Artikel in der Artikeldatei löschen?"),
                 QStringLiteral("Sind Sie sicher ? Alle Artikel in der Artikel werden gelöscht!")})) {
            return;
        }
        artikel::loescheAlleArtikel(firmenDatenbank());
        ui::information(QStringLiteral("Alle Artikel gelöscht"));
        neuOeffnen();
    });
}

// ---- Search and order ----

void ArtikelInp::SeekDaten()
{
    ui::runTrapped([this] {
        G().Auswahl_Bestellnummer.clear();
        {
            NummerInp fenster(this);
            ui::execModal(fenster);
        }
        const QString nummer = G().Auswahl_Bestellnummer;
        if (nummer.isEmpty() || !session() || !session()->isOpen()) {
            return;
        }
        db::Recordset& artikelSatz = session()->recordset();
        artikelSatz.FindFirst(gleichKriterium(articleKind().keyField, nummer));
        if (!artikelSatz.NoMatch()) {
            ShowCurrent_Artikel_Record();
        }
    });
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
    ui::runTrapped([this] {
        {
            ArtikelSortAusw dialog(this);
            ui::execModal(dialog);
        }
        zeigeSortierung();
        neuOeffnen();
    });
    activateWindow();
}

void ArtikelInp::ViewDaten()
{
    ui::runTrapped([this] {
        if (!ueberblickGewaehlt<ListArtikel>(this)) {
            return;
        }
        // All articles again in the window's order, on the chosen one; after the last when it is gone.
        oeffneArtikel();
        showFirstMatch(gleichKriterium(articleKind().keyField, G().Auswahl_Nummer));
    });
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
        switch (artikel::bearbeiteStammdaten(fenster, this)) {
        case artikel::Geaendert::Beschriftungen:
            zeigeFreifeldnamen(); // the boxes keep what they show
            return;
        case artikel::Geaendert::Formate:
            return; // they take effect at the next display
        case artikel::Geaendert::Liste:
            break;
        }
        // The edited list again, now in the order of its index.
        for (const artikel::Codeliste& liste : artikel::Codelisten) {
            if (fenster == QLatin1String(liste.menuepunkt)) {
                ladeListe(liste, QString::fromUtf8(liste.nachladeIndex));
            }
        }
        ShowCurrent_Artikel_Record();
    });
}

void ArtikelInp::exportieren(int modus)
{
    exportiereMitFeldwahl(
        articleKind(), modus, this,
        [](db::Database& firma) { return firma.openTable(articleKind().table)->RecordCount() > 0; },
        [](db::Database& firma, const QString& datei, const QString& kopfzeile,
           const std::array<bool, 101>& felder, QChar trenner) {
            artikel::schreibeArtikelExport(firma, datei, kopfzeile, felder, trenner, G().Sortfolge_Artikel);
        });
}

void ArtikelInp::mindestliste()
{
    ui::runTrapped([this] {
        if (!artikel::hatUnterschreitung(firmenDatenbank(), G().Sortfolge_Artikel)) {
            ui::showMessage({.text = QStringLiteral("Keine Unterschreitung der Mindesbestände gefunden")});
            return;
        }
        ListMindest liste(this);
        ui::execModal(liste);
    });
}

void ArtikelInp::ReadHandbuch()
{
    ui::runTrapped([] { oeffneProgrammdokument(QString::fromLatin1(Handbuch_Datei)); });
}

} // namespace zv
