#include "bookkeeping/accounts/KontoAusw.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QComboBox>

namespace zv
{

KontoAusw::KontoAusw(QWidget* parent) : pickerDialog(parent, false)
{
    setObjectName(QStringLiteral("KontoAusw"));
    setWindowTitle(QStringLiteral("Konto auswählen"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setMinimumContentsLength(40);
    Feld(QStringLiteral("AfA-Konto/Sachkonto:"), Combo1);
    ui::runTrapped([this] {
        for (const db::Row& konto : firmenDatenbank().query(QStringLiteral(
                 "SELECT Kontonummer, Bezeichnung FROM Konten_Tabelle ORDER BY Kontonummer"))) {
            const std::int32_t nummer = konto.value(0).toInt();
            Combo1->addItem(QStringLiteral("%1 (%2)").arg(nummer).arg(konto.value(1).toString()));
            nummern_.push_back(nummer);
        }
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    });
}

void KontoAusw::weiter()
{
    const int gewaehlt = Combo1->currentIndex();
    if (gewaehlt < 0) {
        ui::showMessage(
            {.text = QStringLiteral("Zuerst ein Konto auswählen"), .icon = ui::MessageIcon::Information});
        return;
    }
    wahl_ = KontoWahl{nummern_.at(std::size_t(gewaehlt)), Combo1->currentText()};
    G().Auswahl_Kontonummer = wahl_->kontonummer;
    G().Auswahl_Titel = wahl_->titel;
    G().Dialog_Ergebnis = 1;
    accept();
}

std::optional<KontoWahl> waehleKonto(QWidget* parent)
{
    KontoAusw picker(parent);
    ui::execModal(picker);
    return picker.wahl();
}

} // namespace zv
