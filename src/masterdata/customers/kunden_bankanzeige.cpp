#include "masterdata/customers/kunden_bankanzeige.h"

#include "masterdata/kinds/kunden_regeln.h"

#include <QLabel>
#include <QWidget>

namespace zv::kunden
{

Bankanzeige::Bankanzeige(QWidget* eltern)
    : info_(new QLabel(eltern)), ibanBild_(new QLabel(eltern)), bicBild_(new QLabel(eltern))
{
    ibanBild_->setFixedSize(16, 16);
    bicBild_->setFixedSize(16, 16);
    // Three lines high, whatever the bank line says: nothing that comes and goes with the customer
    // shown moves the other boxes.
    info_->setFixedHeight(3 * eltern->fontMetrics().lineSpacing() + 4);
    info_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void Bankanzeige::leeren()
{
    // An empty label stays untouched: clearing it would lay out the window again.
    if (!info_->text().isEmpty()) {
        info_->clear();
    }
    zeige(ibanBild_, Pruefbild::Keins, ibanPruefung_);
    zeige(bicBild_, Pruefbild::Keins, bicPruefung_);
}

QString Bankanzeige::bicVerlassen(const QString& bic)
{
    info_->clear();
    zeige(bicBild_, Pruefbild::Keins, bicPruefung_);
    const std::optional<BankSuche> suche = sucheBank(bic);
    if (!suche) {
        return {};
    }
    info_->setText(suche->info);
    zeige(bicBild_, suche->bild, bicPruefung_);
    return suche->kurzname;
}

std::optional<IbanErsatz> Bankanzeige::ibanVerlassen(const QString& iban, const QString& bic)
{
    zeige(ibanBild_, Pruefbild::Keins, ibanPruefung_);
    zeige(ibanBild_, pruefeIbanBox(iban, bic), ibanPruefung_);
    return berechneIbanBeimVerlassen(iban, bic, berechneteBic_);
}

std::vector<std::pair<int, QString>> Bankanzeige::bankboxVerlassen(int box, const QString& bic,
                                                                   const QString& iban)
{
    const QString gespeichert = gespeicherterText(box, box == BIC ? bic : iban);
    std::vector<std::pair<int, QString>> texte{{box, gespeichert}};
    if (box == BIC) {
        if (const QString kurzname = bicVerlassen(gespeichert); !kurzname.isEmpty()) {
            texte.emplace_back(Bank, kurzname);
        }
    } else if (const auto ersatz = ibanVerlassen(gespeichert, bic)) {
        texte.emplace_back(BIC, ersatz->bic);
        texte.emplace_back(IBAN, ersatz->iban);
    }
    return texte;
}

void Bankanzeige::zeige(QLabel* label, Pruefbild bild, Pruefbild& merker)
{
    merker = bild;
    label->setText(pruefbildText(bild));
}

} // namespace zv::kunden
