#pragma once

#include "documents/store/position.h"
#include "support/firm_fixture.h"

#include <QStringList>

namespace zv::test
{

// A firm with VAT rates (the third at 19 %), a VAT group "Voll", the supplier L1 with a second
// address, an article A that L1 sells as "H-1" (block 1) and another supplier as "X-9" (block 2),
// net prices, and the order counter at 17.
class LftBestellTest : public FirmTest
{
  protected:
    void SetUp() override;

    // The hand-over of a new order for L1.
    void neueBestellung();
    // A position of the kind with its amounts, as the work table holds it.
    static belege::Position position(const char* typ, const char* netto, const char* brutto);
    void inArbeitstabelle(const std::vector<belege::Position>& positionen);
    // A stored order of L1 under the number with one position per amount pair.
    void gespeicherteBestellung(const QString& nummer, const QStringList& nettoBetraege);
};

} // namespace zv::test
