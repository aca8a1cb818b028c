// The commands of the article window beyond browsing and editing: the checks before an article
// is added, the quick search, the articles read anew and the code lists.
#include "masterdata/ArtikelInp.h"

#include "app/firm_session.h"
#include "masterdata/artikel_stammdaten.h"
#include "platform/db/database.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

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

bool ArtikelInp::schnellsucheBeginnt()
{
    if (!session()->isOpen()) {
        return false;
    }
    infoPanel_->clear();
    return true;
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
            zeigeBeschriftungen(artikel::freieBeschriftungen());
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

} // namespace zv
