#include "masterdata/employees/VerkAusw.h"

#include "app/dialogs/datumsfeld.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace zv
{

VerkAusw::VerkAusw(QWidget* parent, QDate heute) : pickerDialog(parent, false), jahr_(heute.year())
{
    setObjectName(QStringLiteral("VerkAusw"));
    setWindowTitle(QStringLiteral("Mitarbeiter/Verkäufer auswählen"));
    Combo1 = new QComboBox(this);
    Combo1->setMinimumWidth(fontMetrics().horizontalAdvance(QString(32, QLatin1Char('x'))));
    Feld(QStringLiteral("Mitarbeiter/Verkäufer:"), Combo1);
    Text1[0] = new QLineEdit(this);
    Text1[1] = new QLineEdit(this);
    Feld(QStringLiteral("ab Rechnungsdatum:"), Text1[0]);
    Feld(QStringLiteral("bis Rechnungsdatum:"), Text1[1]);
    for (QLineEdit* feld : Text1) {
        richteDatumsfeldEin(feld, jahr_);
    }
    ui::runTrapped([this] {
        for (const db::Row& zeile : firmenDatenbank().query(QStringLiteral(
                 "SELECT Name, Vorname, GUID_IdentNr FROM Mitarbeiter_Tabelle ORDER BY Name, Vorname"))) {
            // The first name after a blank, where there is one.
            const QString vorname = zeile.value(1).toString();
            Combo1->addItem(vorname.isEmpty() ? zeile.value(0).toString()
                                              : zeile.value(0).toString() + QLatin1Char(' ') + vorname);
            guids_ << zeile.value(2).toString();
        }
    });
    Combo1->setCurrentIndex(-1);
}

void VerkAusw::weiter()
{
    if (Combo1->currentIndex() < 0) {
        ui::information(QStringLiteral("Zuerst einen Mitarbeiter/Verkäufer auswählen"));
        return;
    }
    for (QLineEdit* feld : Text1) {
        const QString getippt = feld->text();
        normalisiereDatumsfeld(feld, jahr_);
        if (!getippt.isEmpty() && feld->text().isEmpty()) {
            ui::information(QStringLiteral("Zuerst ein gültiges Datum eingegeben"));
            feld->setFocus();
            return;
        }
    }
    G().Auswahl_Mitarbeiter = guids_.value(Combo1->currentIndex());
    G().Datum_Von = Text1[0]->text();
    G().Datum_Bis = Text1[1]->text();
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
