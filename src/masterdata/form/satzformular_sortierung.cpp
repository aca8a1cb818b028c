// The user's order of a record form's rows and its quick-search entry: kept in the settings files
// of the program folder, chosen by the sort command and the overview, shown by the window; the
// record of a key looked up.
#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "masterdata/form/satzformular.h"
#include "masterdata/kinds/jet_criteria.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/error_box.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

namespace zv
{

namespace
{
QString& ordnungDerArt(const MasterDataKind& art)
{
    return G().*art.sortOrder;
}
} // namespace

void Satzformular::ladeSortierung()
{
    const MasterDataKind& art = *boxen_.art;
    if (art.sortChoice) {
        G().*art.sortChoice = 0;
    }
    ordnungDerArt(art) = art.defaultSort;
    zeigeSortierung();
    liesSortierung(art);
    zeigeSortierung();
}

void liesSortierung(const MasterDataKind& art)
{
    ui::runTrapped([&art] {
        if (const std::optional<QString> gelesen = liesErstesElement(art.sortFile.toLatin1().constData())) {
            ordnungDerArt(art) = *gelesen;
        }
    });
}

void Satzformular::speichereSortierung(const QString& ausdruck)
{
    ui::runTrapped([this, &ausdruck] {
        schreibeEinzelnesElement(boxen_.art->sortFile.toLatin1().constData(), ausdruck);
    });
}

void Satzformular::uebernimmSortierung(const QString& ausdruck)
{
    session()->resort(ausdruck);
    if (session()->count() > 0) {
        showCurrentRow();
    }
    speichereSortierung(ausdruck);
    ordnungDerArt(*boxen_.art) = ausdruck;
    zeigeSortierung();
}

void Satzformular::baueSortierungslabel(bool gekuerzt)
{
    label4_ = new QLabel(&window_);
    label4_->setObjectName(QStringLiteral("Label4"));
    if (gekuerzt) {
        label4_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
}

void Satzformular::zeigeSortierung()
{
    sortierungZeigen(QStringLiteral("Sortierung: ") + ordnungDerArt(*boxen_.art));
}

void Satzformular::sortierungZeigen(const QString& text)
{
    if (label4_) {
        label4_->setText(text);
    }
}

void Satzformular::fuelleSchnellsuchfelder()
{
    for (int feld : boxen_.art->quickSearchPositions) {
        combo2_->addItem(boxen_.art->fieldName(feld));
    }
    combo2_->setCurrentIndex(boxen_.art->quickSearchChosen);
}

void Satzformular::ladeSchnellsuchfeld()
{
    if (!boxen_.art->quickSearchKept) {
        return;
    }
    ui::runTrapped([this] {
        if (const std::optional<int> index = liesSchnellsuchfeld(combo2_->count())) {
            combo2_->setCurrentIndex(*index);
        }
    });
}

void Satzformular::speichereSchnellsuchfeld()
{
    if (boxen_.art->quickSearchKept) {
        ui::runTrapped([this] { schreibeSchnellsuchfeld(combo2_->currentIndex()); });
    }
}

void Satzformular::sortiereMitDialog(const std::function<void()>& zeigeDialog,
                                     const std::function<std::optional<QString>()>& ordnung)
{
    ui::runTrapped([&] {
        if (session() && session()->searching()) {
            endSearch();
        }
        G().Dialog_Ergebnis = 0;
        zeigeDialog();
        if (G().Dialog_Ergebnis != 1 || !session()) {
            return;
        }
        if (const std::optional<QString> ausdruck = ordnung()) {
            uebernimmSortierung(*ausdruck);
        }
    });
}

void Satzformular::sortiereNachDialog(const std::function<void()>& zeigeDialog,
                                      const std::function<void()>& neuOeffnen)
{
    ui::runTrapped([&] {
        endSearch();
        zeigeDialog();
        zeigeSortierung();
        if (neuOeffnen) {
            neuOeffnen();
            return;
        }
        const auto zeigen = qScopeGuard([this] { showCurrentRow(); });
        if (session()) {
            session()->resort(ordnungDerArt(*boxen_.art));
        }
    });
}

void Satzformular::zeigeUeberblick(const std::function<bool()>& gewaehlt, Ueberblicksweise weise)
{
    ui::runTrapped([&] {
        if ((!session() && !weise.neuOeffnen) || !gewaehlt()) {
            return;
        }
        endSearch();
        const MasterDataKind& art = *boxen_.art;
        if (weise.neuOeffnen) {
            weise.neuOeffnen();
        } else {
            session()->resort(weise.standardordnung ? art.defaultSort : ordnungDerArt(art));
        }
        if (weise.standardordnung && art.sortChoice) {
            G().*art.sortChoice = 0;
        }
        const QString kriterium = gleichKriterium(art.keyField, G().Auswahl_Nummer);
        if (weise.ersterOhneTreffer) {
            session()->goTo(kriterium);
            showCurrentRow();
        } else {
            showFirstMatch(kriterium);
        }
    });
}

void Satzformular::zeigeNummer(const QString& nummer)
{
    if (nummer.isEmpty() || !session() || !session()->isOpen()) {
        return;
    }
    db::Recordset& zeilen = session()->recordset();
    zeilen.FindFirst(gleichKriterium(boxen_.art->keyField, nummer));
    if (!zeilen.NoMatch()) {
        showCurrentRow();
    }
}

} // namespace zv
