#include "app/dialogs/DatumAusw.h"

#include "app/dialogs/datumsfeld.h"
#include "app/state/global_state.h"
#include "platform/format/date_text.h"

#include <QLineEdit>

namespace zv
{

DatumAusw::DatumAusw(QWidget* parent, QDate heute) : pickerDialog(parent, false, 3), jahr_(heute.year())
{
    setWindowTitle(QStringLiteral("Zeitraum eingeben"));
    G().Datum_Von.clear();
    G().Datum_Bis.clear();
    Text1[0] = new QLineEdit(QStringLiteral("01.01.") + QString::number(heute.year()), this);
    Text1[1] = new QLineEdit(format::dateText(heute), this);
    Feld(QStringLiteral("ab Rechnungsdatum:"), Text1[0]);
    Feld(QStringLiteral("bis Rechnungsdatum:"), Text1[1]);
    for (QLineEdit* feld : Text1)
        richteDatumsfeldEin(feld, jahr_);
}

void DatumAusw::weiter()
{
    // A box still holding the focus (OK pressed by its access key) is normalised as if it had been
    // left, so the dates are always handed over as "dd.mm.yyyy".
    for (QLineEdit* feld : Text1)
        normalisiereDatumsfeld(feld, jahr_);
    if (!pruefeDatumsfelder({Text1[0], Text1[1]}))
        return;
    G().Datum_Von = Text1[0]->text();
    G().Datum_Bis = Text1[1]->text();
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
