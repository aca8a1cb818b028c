#pragma once

#include "support/firm_fixture.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace zv::test
{

// One stored document for the overview tests.
struct Testbeleg {
    QString nummer;
    QDate datum;
    int art = 2; // 1 quote, 2 order/invoice
    int bezahlt = 0;
    int sammel = 0;
    QString kunde = QStringLiteral("K1");
    // Positions as "article number|quantity" (an empty article number: a text position).
    QStringList positionen = {};
};

// A firm with two customers (K1 with one discount, K2 without), the stock articles A (stock 10,
// minimum 8) and B (stock 5), the non-stock article C and the article D without a stock figure.
class UeberblickTest : public FirmTest
{
  protected:
    void SetUp() override;

    void speichere(const Testbeleg& beleg);
    double bestand(const QString& artikel);
    QStringList belegnummern(); // all stored documents by number
    int positionenVon(const QString& nummer);
    // The default layouts beside the program, for the previews and prints.
    void kopiereLayouts();
};

} // namespace zv::test
