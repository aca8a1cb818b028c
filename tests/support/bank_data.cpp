#include "support/bank_data.h"

#include "platform/bank/bank_kit.h"

namespace zv::test
{

namespace
{
QString feld(const QString& text, int breite)
{
    return text.leftJustified(breite, QLatin1Char(' '), true);
}

QString bankZeile(const QString& blz, const QString& name, const QString& plz, const QString& ort,
                  const QString& kurz, const QString& bic, const QString& methode, const QString& regel)
{
    return blz + QLatin1Char('1') + feld(name, 58) + plz + feld(ort, 35) + feld(kurz, 27) +
           QStringLiteral("24370") + feld(bic, 11) + methode + QStringLiteral("006143") +
           QStringLiteral("U0") + QStringLiteral("00000000") + regel + QStringLiteral("\r\n");
}
} // namespace

BankData::BankData()
{
    QString text;
    text += bankZeile("37040044", "Commerzbank", "50447", "Koeln", "Commerzbank Koeln", "COBADEFFXXX", "13",
                      "000000");
    text +=
        bankZeile("10000000", "Bundesbank", "10591", "Berlin", "BBk Berlin", "MARKDEF1100", "09", "000100");
    text += bankZeile("50010517", "ING-DiBa", "60628", "Frankfurt am Main", "ING-DiBa Frankfurt",
                      "INGDDEFFXXX", "13", "000500");
    // A line of an older file, without the IBAN-rule column (as the copy the build ships).
    text += bankZeile("20041111", "comdirect bank", "22831", "Quickborn", "comdirect Quickborn",
                      "COBADEHDXXX", "09", "");
    folder_.write(QString::fromLatin1(bank::BankKit::bankCodeFileName), text.toLatin1());
    bank::BankKit::setDataFolder(folder_.path());
}

BankData::~BankData()
{
    bank::BankKit::setDataFolder({});
}

} // namespace zv::test
