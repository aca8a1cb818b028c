#include "bookkeeping/cashbook/RechnAusw2.h"

#include "app/dialogs/datumsfeld.h"
#include "platform/format/date_text.h"
#include "platform/format/value_text.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::kasse
{

RechnAusw2::RechnAusw2(db::Database& firmenDB, int kassenjahr, QWidget* parent, QDate heute)
    : pickerDialog(parent, false, 3), kassenjahr_(kassenjahr)
{
    setWindowTitle(QStringLiteral("Rechnungen übernehmen"));
    setObjectName(QStringLiteral("RechnAusw2"));
    OKButton->setText(QStringLiteral("Ü&berblick"));

    auto* arten = new QWidget(this);
    auto* artenLayout = new QVBoxLayout(arten);
    artenLayout->setContentsMargins(0, 0, 0, 6);
    Option1[0] = new QRadioButton(QStringLiteral("Alle Rechnungen"), arten);
    Option1[1] = new QRadioButton(QStringLiteral("Bezahlte Rechnungen"), arten);
    for (QRadioButton* option : Option1)
        artenLayout->addWidget(option);
    Option1[0]->setChecked(true);
    Feld(QString(), arten);

    Text1[0] = new QLineEdit(QStringLiteral("01.01.") + QString::number(heute.year()), this);
    Text1[1] = new QLineEdit(format::dateText(heute), this);
    for (QLineEdit* feld : Text1) {
        feld->setMaxLength(10);
        richteDatumsfeldEin(feld, kassenjahr);
    }
    auto* vonZeile = new QWidget(this);
    auto* vonLayout = new QHBoxLayout(vonZeile);
    vonLayout->setContentsMargins(0, 0, 0, 0);
    vonLayout->addWidget(Text1[0]);
    Label2 = new QLabel(QStringLiteral("(TT.MM.JJJJ)"), vonZeile);
    vonLayout->addWidget(Label2);
    vonLayout->addStretch();
    Feld(QStringLiteral("ab Rechnungsdatum:"), vonZeile);
    setTabOrder(Text1[0], Text1[1]);
    Feld(QStringLiteral("bis Rechnungsdatum:"), Text1[1]);

    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->lineEdit()->setMaxLength(25);
    Combo1->setMinimumContentsLength(25);
    // A payment way that cannot be read leaves the list empty; any text can still be typed.
    try {
        for (const db::Row& zeile : firmenDB.query(
                 QStringLiteral("SELECT Zahlungsweg FROM Zahlungsweg_Tabelle ORDER BY Zahlungsweg")))
            Combo1->addItem(format::ToText(zeile.value(0)));
    } catch (const std::exception&) {
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Feld(QStringLiteral("Zahlungsweg:"), Combo1);
}

void RechnAusw2::weiter()
{
    for (QLineEdit* feld : Text1)
        normalisiereDatumsfeld(feld, kassenjahr_);
    if (!pruefeDatumsfelder({Text1[0], Text1[1]}))
        return;
    std::array<int, 2> sortDaten{};
    for (std::size_t k = 0; k < Text1.size(); ++k) {
        const std::optional<int> zahl = format::ToSortNumber(Text1[k]->text());
        if (!zahl || *zahl / 10000 != kassenjahr_) {
            ui::information(QStringLiteral("Jahrzahl muß mit ausgewählten Steuerjahr übereinstimmen"));
            Text1[k]->setFocus();
            return;
        }
        sortDaten[k] = *zahl;
    }
    ergebnis_ = Rechnungsauswahl{.vonSortDatum = sortDaten[0],
                                 .bisSortDatum = sortDaten[1],
                                 .nurBezahlte = Option1[1]->isChecked(),
                                 .zahlungsweg = Combo1->currentText().trimmed()};
    accept();
}

std::optional<Rechnungsauswahl> frageRechnungsauswahl(db::Database& firmenDB, int kassenjahr, QWidget* parent)
{
    RechnAusw2 dialog(firmenDB, kassenjahr, parent);
    if (ui::execModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.ergebnis();
}

} // namespace zv::kasse
