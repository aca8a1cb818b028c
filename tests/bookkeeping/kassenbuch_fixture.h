#pragma once

#include "bookkeeping/cashbook/KontoInp.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "support/firm_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace zv::kasse
{

// A firm with a small chart of accounts (4400 expense, 8400 income, both at the 19 % row 2; 1360
// neutral without a rate), the VAT rows 0 "steuerfrei", 1 "nur Steuer", 2 "19 %", and the cash book
// of 2017 shown.
class KassenbuchTest : public zv::test::FirmTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // The cash book of the year, shown and active.
    KontoInp& oeffne(int jahr = 2017);
    void schliesse();

    QLineEdit* text(int feld) const { return fenster->maske()->Text1(feld); }
    QComboBox* liste(int feld) const { return fenster->maske()->Combo1(feld); }
    // Types into a box and leaves it with Tab, as the user does.
    void tippe(int feld, const QString& eingabe);
    // A new booking typed in: date, account number, amount and place (5 "Kasse"), then saved.
    void bucheNeu(const QString& datum, const QString& konto, const QString& betrag, int ort = 5);
    // The bookings of the year shown, ordered by Ident_Nr: "Ident_Nr|Belegdatum|Belegnummer|Afa_Konto|
    // Steuersatz|Betrag|Mwst|Kasse_Bank|Ein_Aus".
    QStringList buchungen();
    QStringList buchungenIn(const QString& pfad);

    std::unique_ptr<KontoInp> fenster;
};

} // namespace zv::kasse
