#include "masterdata/kinds/kunden_bank.h"

#include "platform/bank/bank_kit.h"
#include "platform/bank/electronic_form.h"
#include "platform/format/numeric_text.h"
#include "platform/ui/messages/message_box.h"

#include <QLineEdit>
#include <QValidator>

namespace zv::kunden
{

namespace
{
bool istZahl(const QString& text)
{
    return format::IsNumeric(text.trimmed());
}

// The bank code of the BIC box: the box itself when it reads as a number, else the code of the BIC.
QString bankleitzahlAus(const QString& bicBox)
{
    const QString text = bank::electronicForm(bicBox);
    return istZahl(text) ? text : bank::BankKit::bicExists(text).bankCode;
}
} // namespace

std::optional<BankSuche> sucheBank(const QString& bicBox)
{
    if (bicBox.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QString blz = bankleitzahlAus(bicBox);
    BankSuche suche;
    suche.kurzname = bank::BankKit::bankInfo(blz).shortName;
    if (const auto details = bank::BankKit::bankInfoEx(blz)) {
        suche.bild = Pruefbild::Haken;
        suche.info = QLatin1String("Institut: ") + details->name + QLatin1String("\r\nPlz Ort: ") +
                     details->postalCode + QLatin1Char(' ') + details->town + QLatin1String("\r\nBIC: ") +
                     details->bic;
    } else {
        suche.bild = Pruefbild::Kreuz;
        suche.info = QStringLiteral("Bankleitzahl/BIC nicht gefunden oder falsches Format");
    }
    return suche;
}

Pruefbild pruefeIbanBox(const QString& ibanBox, const QString& bicBox)
{
    const QString text = bank::electronicForm(ibanBox);
    if (text.isEmpty()) {
        return Pruefbild::Keins;
    }
    if (!istZahl(text)) {
        return bank::BankKit::checkIban(text) ? Pruefbild::Haken : Pruefbild::Kreuz;
    }
    if (bicBox.trimmed().isEmpty()) {
        return Pruefbild::Keins;
    }
    const QString blz = bankleitzahlAus(bicBox);
    const QString methode = bank::BankKit::bankInfo(blz).checkMethod;
    switch (bank::BankKit::checkAccount(blz, text, methode)) {
    case bank::AccountCheck::Correct:
        return Pruefbild::Haken;
    case bank::AccountCheck::Wrong:
        return Pruefbild::Kreuz;
    case bank::AccountCheck::NoCheckMethod:
        return Pruefbild::Strich;
    default:
        return Pruefbild::Keins;
    }
}

QString Berechne_IBAN(const QString& bankleitzahl, const QString& kontonummer, QString& berechneteBic)
{
    QString blz = bankleitzahl;
    QString konto = kontonummer;
    blz.remove(QLatin1Char(' '));
    konto.remove(QLatin1Char(' '));
    const bank::IbanCalculation rechnung = bank::BankKit::calcIban(blz, konto);
    berechneteBic = rechnung.bic;
    if (rechnung.result == bank::IbanCalcResult::Computed)
        return bank::BankKit::checkIban(rechnung.iban) ? rechnung.iban : QString();
    const bank::IbanCalcMessage meldung = bank::ibanCalcMessage(rechnung);
    ui::showMessage({.text = meldung.text,
                     .icon = meldung.warning ? ui::MessageIcon::Warning : ui::MessageIcon::Information});
    return {};
}

std::optional<IbanErsatz> berechneIbanBeimVerlassen(const QString& ibanBox, const QString& bicBox,
                                                    QString& berechneteBic)
{
    const QString blz = bank::electronicForm(bicBox);
    const QString konto = bank::electronicForm(ibanBox);
    if (blz.size() != 8 || !istZahl(blz) || !istZahl(konto)) {
        return std::nullopt;
    }
    berechneteBic.clear();
    const QString iban = Berechne_IBAN(blz, konto, berechneteBic);
    if (iban.isEmpty()) {
        return std::nullopt;
    }
    return IbanErsatz{berechneteBic, iban};
}

namespace
{
// Keeps an IBAN or BIC box in the electronic form: without blanks, in capitals, within the field.
class ElektronischeForm : public QValidator
{
  public:
    ElektronischeForm(int feldgroesse, QObject* parent) : QValidator(parent), feldgroesse_(feldgroesse) {}

    State validate(QString& text, int& position) const override
    {
        const QString vorne = bank::electronicForm(QStringView(text).left(position));
        text = vorne + bank::electronicForm(QStringView(text).mid(position));
        position = int(vorne.size());
        return text.size() <= feldgroesse_ ? Acceptable : Invalid;
    }

  private:
    int feldgroesse_;
};
} // namespace

void nimmElektronischeForm(QLineEdit& box, int feldgroesse)
{
    // Room for the blanks of the paper form, which the validator drops.
    box.setMaxLength(feldgroesse * 5 / 4 + 1);
    box.setValidator(new ElektronischeForm(feldgroesse, &box));
}

QString pruefbildText(Pruefbild bild)
{
    switch (bild) {
    case Pruefbild::Haken:
        return QStringLiteral("<span style='color:#008000'>&#10004;</span>");
    case Pruefbild::Kreuz:
        return QStringLiteral("<span style='color:#c00000'>&#10008;</span>");
    case Pruefbild::Strich:
        return QStringLiteral("<b>&#8212;</b>");
    default:
        return {};
    }
}

} // namespace zv::kunden
