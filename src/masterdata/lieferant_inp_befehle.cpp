// The supplier window's commands beyond browsing and editing: the keys, search, sort, overview, the
// address label and the hand-overs to the order windows.
#include "masterdata/LieferantInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/nicht_verfuegbar.h"
#include "app/settings_files.h"
#include "app/system_services.h"
#include "app/window_registry.h"
#include "masterdata/LieferantSortAusw.h"
#include "masterdata/ListLiefer.h"
#include "masterdata/SeekForm.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/ueberblick_wahl.h"
#include "platform/db/database.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_outcome_message.h"

#include <QComboBox>
#include <QLineEdit>

namespace zv
{

using namespace lieferanten;

namespace
{
void hinweis(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

} // namespace

bool LieferantInp::windowKey(int key)
{
    if (key != Qt::Key_F1 && !commands().hasKey(key)) {
        return false;
    }
    if (!requireFirm()) {
        return true;
    }
    if (key == Qt::Key_F1) {
        ui::runTrapped([] { Show_Hilfe(0); });
        setFocus();
        return true;
    }
    return commands().runKey(key);
}

void LieferantInp::boxVerlassen(int box)
{
    if (box == Plz || box == L_Plz) {
        ortZurPlz(box == Plz ? Land : L_Land, box, box == Plz ? Ort : L_Ort);
    }
}

void LieferantInp::oeffneMitFirma(const QString& fenster, const char* fehltText)
{
    if (!requireFirm()) {
        return;
    }
    oeffneOderMelde(fenster, QString::fromUtf8(fehltText));
}

// ---- Search ----

void LieferantInp::SeekDaten()
{
    sucheMitDialog(
        [this] {
            SeekForm2 dialog(this);
            ui::execModal(dialog);
        },
        [](const QString&) { return false; });
}

// ---- Sort ----

void LieferantInp::Load_SortConf()
{
    ui::runTrapped([] {
        if (const std::optional<QString> gelesen = liesErstesElement(Lieferanten_Sort_Datei)) {
            G().Sortfolge_Lieferanten = *gelesen;
        }
    });
}

void LieferantInp::neuSortiert()
{
    zeigeSortierung();
    if (session()) {
        session()->resort(G().Sortfolge_Lieferanten); // a refused order leaves the suppliers as they were
    }
}

void LieferantInp::SortDaten()
{
    ui::runTrapped([this] {
        endSearch();
        {
            LieferantSortAusw auswahl(this);
            ui::execModal(auswahl);
        }
        // Also after a cancel: the order read when the choice opened.
        const auto zeigen = qScopeGuard([this] { ShowCurrent_Kunden_Record(); });
        neuSortiert();
    });
}

// ---- Overview ----

void LieferantInp::ListAdressen()
{
    zeigeUeberblick([this] { return ueberblickGewaehlt<ListLiefer>(this); }, G().Sortfolge_Lieferanten);
}

// ---- Orders, mail and print dialogs ----

void LieferantInp::BestellDaten()
{
    ui::runTrapped([this] {
        if (!requireFirm()) {
            return;
        }
        if (!hasCurrentRow()) {
            ui::showMessage(
                {.text = QStringLiteral("Zuerst ein Lieferant auswählen"), .icon = ui::MessageIcon::Warning});
            return;
        }
        uebergibBestellLieferant(session()->recordset());
        if (!openWindow(QStringLiteral("LftBestellInp"), this)) {
            hinweis(QString::fromUtf8(nichtVerfuegbar::Belegerfassung));
            return;
        }
        if (G().Dialog_Ergebnis != 0) {
            oeffneOderMelde(QStringLiteral("Lft_Formausw"),
                            QString::fromUtf8(nichtVerfuegbar::Formulardruck));
        }
    });
}

void LieferantInp::BestellUeberblick()
{
    ui::runTrapped([this] {
        if (!requireFirm()) {
            return;
        }
        if (!hasCurrentRow()) {
            ui::showMessage({.text = QStringLiteral("Zuerst einen Lieferanten auswählen"),
                             .icon = ui::MessageIcon::Warning});
            return;
        }
        if (!firmenDatenbank()
                 .scalar(QStringLiteral("SELECT 1 FROM Bestellungen_Lieferanten_Tabelle LIMIT 1"))
                 .isValid()) {
            hinweis(QStringLiteral("Keine Bestellungen gefunden"));
            return;
        }
        oeffneOderMelde(QStringLiteral("View_LftBestellungen"),
                        QString::fromUtf8(nichtVerfuegbar::Belegerfassung));
    });
}

} // namespace zv
