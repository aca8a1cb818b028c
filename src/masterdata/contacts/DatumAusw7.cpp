/*
 * Asks for a date range and a keyword and returns them through the global state. The constructor
 * clears the old dates and fills in defaults; weiter normalises and checks the entries before it
 * stores them and closes the dialog.
 */
#include "masterdata/contacts/DatumAusw7.h"

#include "app/dialogs/datumsfeld.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/format/date_text.h"
#include "platform/ui/messages/error_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

DatumAusw7::DatumAusw7(db::Database& firma, QWidget* parent, QDate heute)
    : pickerDialog(parent, false, 3), jahr_(heute.year())
{
    setObjectName(QStringLiteral("DatumAusw7"));
    setWindowTitle(QStringLiteral("Zeitraum eingeben"));
    // Cleared before anything is shown, so both dates stay empty if the dialog closes without
    // weiter accepting them.
    G().Datum_Von.clear();
    G().Datum_Bis.clear();
    CancelButton->hide();
    Text1[0] = new QLineEdit(QStringLiteral("01.01.") + QString::number(heute.year()), this);
    Text1[1] = new QLineEdit(format::dateText(heute), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Feld(QStringLiteral("ab Datum:"), Text1[0]);
    Feld(QStringLiteral("bis Datum:"), Text1[1]);
    Feld(QStringLiteral("Stichwort:"), Combo1);
    for (QLineEdit* feld : Text1) {
        feld->setMaxLength(10);
        richteDatumsfeldEin(feld, jahr_);
    }
    // An error while reading the keywords is shown, and the dialog still opens, with the dates
    // usable.
    ui::runTrapped([&] {
        for (const db::Row& zeile :
             firma.query(QStringLiteral("SELECT Stichwort FROM KonStichw_Tabelle ORDER BY rowid")))
            Combo1->addItem(zeile.value(0).toString());
    });
    // Adding the first entry to an empty combo box selects it; this undoes that, so no keyword
    // counts as chosen until the user picks one.
    Combo1->setCurrentIndex(-1);
}

void DatumAusw7::weiter()
{
    // Normalising comes first because the check and the stored results use the text in the fields.
    for (QLineEdit* feld : Text1)
        normalisiereDatumsfeld(feld, jahr_);
    // A refused date leaves the dialog open and the global results untouched.
    if (!pruefeDatumsfelder({Text1[0], Text1[1]}))
        return;
    G().Datum_Von = Text1[0]->text();
    G().Datum_Bis = Text1[1]->text();
    G().Auswahl_Stichwort = Combo1->currentIndex() < 0 ? QString() : Combo1->currentText();
    // Set before accept ends the dialog, so the results are complete when the caller goes on.
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
