#include "banking/banks/StammInp.h"

#include "banking/banks/feld_verlassen.h"
#include "platform/bank/bank_kit.h"
#include "platform/ui/messages/message_box.h"

#include <QLabel>
#include <QLineEdit>

namespace zv::banking
{
namespace
{

const QStringList bicIbanLegende = {QStringLiteral("BIC/IBAN korrekt"), QStringLiteral("BIC/IBAN falsch"),
                                    QStringLiteral("kein Prüfverfahren")};

// The fields of the payee window, by their index on screen.
enum Stamm1Feld { Name1 = 0, Bic1 = 1, Bank1 = 2, Iban1 = 3 };
constexpr int ibanBild = 0;
constexpr int bicBild = 1;

} // namespace

Stamm1Inp::Stamm1Inp(QWidget* parent)
    : StammEditor(
          {.caption = QStringLiteral("Empfänger- Stammdaten eingeben"),
           .table = QStringLiteral("Stamm1_Tabelle"),
           .index = QStringLiteral("Stamm1_Index"),
           .felder = {{0, QStringLiteral("Empfänger:"), 50, false, QStringLiteral("Zuerst Text eingeben")},
                      {2, QStringLiteral("BIC:"), 11, true, {}, bicBild},
                      {3, QStringLiteral("Bank:"), 50},
                      {1, QStringLiteral("IBAN:"), 34, true, {}, ibanBild}},
           .legende = bicIbanLegende,
           .bankInfo = true},
          parent)
{
    setObjectName(QStringLiteral("Stamm1Inp"));
    beimVerlassen(sevText1(Bic1), [this] { bicVerlassen(); });
    beimVerlassen(sevText1(Iban1), [this] { ibanVerlassen(); });
    oeffne();
}

void Stamm1Inp::bicVerlassen()
{
    BankInfo_Label()->clear();
    setzeBild(bicBild, bankdaten::Bild::Leer);
    const bankdaten::BicFeld bic = bankdaten::pruefeBicFeld(sevText1(Bic1)->text());
    if (bic.bankname)
        sevText1(Bank1)->setText(*bic.bankname);
    setzeBild(bicBild, bic.bild);
    BankInfo_Label()->setText(bic.info);
}

void Stamm1Inp::ibanVerlassen()
{
    const QString iban = sevText1(Iban1)->text();
    const QString bic = sevText1(Bic1)->text().trimmed();
    const bankdaten::IbanFeld pruefung = bankdaten::pruefeIbanFeld(iban, bic);
    setzeBild(ibanBild, pruefung.bild);
    if (!pruefung.berechnen)
        return;
    const bankdaten::IbanBerechnung berechnet = bankdaten::Berechne_IBAN(bic, iban.trimmed());
    if (!berechnet.meldung.isEmpty())
        ui::showMessage(
            {.text = berechnet.meldung,
             .icon = berechnet.warnung ? ui::MessageIcon::Warning : ui::MessageIcon::Information});
    if (!berechnet.label.isEmpty())
        IBAN_Label()->setText(berechnet.label);
    if (berechnet.iban.isEmpty())
        return;
    sevText1(Bic1)->setText(berechnet.bic);
    sevText1(Iban1)->setText(berechnet.iban);
}

void Stamm1Inp::copyFieldsToRow(db::Recordset& row)
{
    // A bank code still standing in the BIC field is saved as the bank's BIC, when the kit knows it.
    const QString code = sevText1(Bic1)->text().trimmed();
    if (bankdaten::liestSichAlsZahl(code)) {
        const bankdaten::BicFeld bank = bankdaten::pruefeBicFeld(code);
        if (bank.bankname)
            sevText1(Bank1)->setText(*bank.bankname);
        setzeBild(bicBild, bank.bild);
        BankInfo_Label()->setText(bank.info);
        if (bank.bicStattCode)
            sevText1(Bic1)->setText(*bank.bicStattCode);
    }
    StammEditor::copyFieldsToRow(row);
}

Stamm2Inp::Stamm2Inp(QWidget* parent)
    : StammEditor(
          {.caption = QStringLiteral("Vendrakgeber- Stammdaten eingeben   "),
           .table = QStringLiteral("Stamm2_Tabelle"),
           .index = QStringLiteral("Stamm2_Index"),
           .felder = {{0, QStringLiteral("Vendrakgeber:"), 50, false, QStringLiteral("Zuerst Text eingeben")},
                      {1, QStringLiteral("IBAN:"), 34, true, QStringLiteral("Zuerst Konto-Nummer eingeben"),
                       ibanBild}},
           .legende = {QStringLiteral("IBAN korrekt"), QStringLiteral("IBAN falsch")}},
          parent)
{
    setObjectName(QStringLiteral("Stamm2Inp"));
    beimVerlassen(sevText1(1), [this] {
        bool gueltig = false;
        try {
            gueltig = bank::BankKit::checkIban(sevText1(1)->text().trimmed());
        } catch (...) {
        }
        setzeBild(ibanBild, gueltig ? bankdaten::Bild::Korrekt : bankdaten::Bild::Falsch);
    });
    oeffne();
}

Stamm3Inp::Stamm3Inp(QWidget* parent)
    : StammEditor({.caption = QStringLiteral("Bankverbindungen eingeben"),
                   .table = QStringLiteral("Stamm3_Tabelle"),
                   .index = QStringLiteral("Stamm3_Index"),
                   .felder = {{0, QStringLiteral("Bankleitzahl/BIC:"), 11, true,
                               QStringLiteral("Zuerst Bankleitzahl und Bank eingeben"), bicBild},
                              {1, QStringLiteral("Bank:"), 27, false,
                               QStringLiteral("Zuerst Bankleitzahl und Bank eingeben")}},
                   .legende = bicIbanLegende,
                   .bankInfo = true,
                   .leerFokusBleibt = true},
                  parent)
{
    setObjectName(QStringLiteral("Stamm3Inp"));
    IBAN_Label()->hide();
    beimVerlassen(sevText1(0), [this] { Check_BIC(); });
    oeffne();
}

void Stamm3Inp::Check_BIC()
{
    BankInfo_Label()->clear();
    setzeBild(bicBild, bankdaten::Bild::Leer);
    const bankdaten::BicFeld bic = bankdaten::pruefeBicFeld(sevText1(0)->text());
    if (bic.bankname)
        sevText1(1)->setText(*bic.bankname);
    setzeBild(bicBild, bic.bild);
    if (bic.bicStattCode)
        sevText1(0)->setText(*bic.bicStattCode);
    BankInfo_Label()->setText(bic.info);
}

void Stamm3Inp::showRow(const db::Recordset& row)
{
    StammEditor::showRow(row);
    Check_BIC();
}

} // namespace zv::banking
