/*
 * Turns the texts of the BIC and IBAN fields into verdicts for a window and keeps no state between
 * calls. Both field checks first sort a text by digits alone, as code or account number against
 * BIC or IBAN, and then ask the banking kit. An exception during their look-ups ends in an empty
 * picture, while Berechne_IBAN lets one through to its caller.
 */
#include "banking/banks/bankdaten_pruefung.h"

#include "platform/bank/bank_kit.h"

#include <algorithm>

namespace zv::bankdaten
{
namespace
{

QString ohneBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// The bank of a code: its name for the bank field, and the verdict with the bank information.
BicFeld sucheBank(const QString& bankleitzahl, const QString& getippt)
{
    BicFeld feld;
    const bank::BankInfo info = bank::BankKit::bankInfo(bankleitzahl);
    if (!info.shortName.isEmpty())
        feld.bankname = info.shortName;
    const std::optional<bank::BankDetails> bank = bank::BankKit::bankInfoEx(bankleitzahl);
    if (!bank) {
        feld.bild = Bild::Falsch;
        feld.info = QString::fromUtf8(nichtGefunden);
        return feld;
    }
    feld.bild = Bild::Korrekt;
    feld.info = QStringLiteral("Institut: %1\r\nPlz Ort: %2 %3\r\nBIC: %4")
                    .arg(bank->name, bank->postalCode, bank->town, bank->bic);
    // Only a typed number is offered for replacement; a typed BIC stays as it is, even where the
    // kit's BIC for that bank reads differently.
    if (liestSichAlsZahl(getippt) && !bank->bic.isEmpty())
        feld.bicStattCode = bank->bic;
    return feld;
}

} // namespace

bool liestSichAlsZahl(const QString& text)
{
    const QString t = text.trimmed();
    // The test for empty is needed because all_of is true for an empty range. An inner blank makes
    // the answer false: "100 200" does not read as a number.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

BicFeld pruefeBicFeld(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    try {
        if (liestSichAlsZahl(t))
            return sucheBank(t, t);
        return sucheBank(bank::BankKit::bicExists(t).bankCode, t);
    } catch (...) {
        // The checks never stop the user: a failing look-up shows nothing.
        return {};
    }
}

IbanFeld pruefeIbanFeld(const QString& iban, const QString& bic)
{
    const QString a = iban.trimmed();
    const QString b = bic.trimmed();
    IbanFeld feld;
    if (a.isEmpty())
        return feld;
    try {
        if (!liestSichAlsZahl(a)) {
            feld.bild = bank::BankKit::checkIban(a) ? Bild::Korrekt : Bild::Falsch;
            return feld;
        }
        // Set before the look-ups, so it survives a failing one: the catch below resets only the
        // picture. "10020030" beside an account number gives true, a BIC of eight letters false.
        feld.berechnen = b.size() == 8 && liestSichAlsZahl(b);
        if (b.isEmpty())
            return feld;
        const QString code = liestSichAlsZahl(b) ? b : bank::BankKit::bicExists(b).bankCode;
        const QString verfahren = bank::BankKit::bankInfo(code).checkMethod;
        switch (bank::BankKit::checkAccount(code, a, verfahren)) {
        case bank::AccountCheck::Correct:
            feld.bild = Bild::Korrekt;
            break;
        case bank::AccountCheck::Wrong:
            feld.bild = Bild::Falsch;
            break;
        case bank::AccountCheck::NoCheckMethod:
            feld.bild = Bild::KeinVerfahren;
            break;
        case bank::AccountCheck::NoVerdict:
            break;
        }
    } catch (...) {
        feld.bild = Bild::Leer;
    }
    return feld;
}

IbanBerechnung Berechne_IBAN(const QString& bankleitzahl, const QString& konto)
{
    IbanBerechnung ergebnis;
    // Blanks inside the texts go too, not just those at the ends: "100 200 30" is passed as
    // "10020030".
    const bank::IbanCalculation berechnet =
        bank::BankKit::calcIban(ohneBlanks(bankleitzahl), ohneBlanks(konto));
    ergebnis.bic = berechnet.bic;
    if (berechnet.result == bank::IbanCalcResult::Computed) {
        // The calculated IBAN must pass the kit's own check as well. If it does not, IBAN, label
        // and message all stay empty and only the BIC is returned.
        if (bank::BankKit::checkIban(berechnet.iban)) {
            ergebnis.iban = berechnet.iban;
            ergebnis.label = QStringLiteral("IBAN: ") + berechnet.iban;
        }
        return ergebnis;
    }
    const bank::IbanCalcMessage meldung = bank::ibanCalcMessage(berechnet);
    ergebnis.meldung = meldung.text;
    ergebnis.warnung = meldung.warning;
    return ergebnis;
}

} // namespace zv::bankdaten
