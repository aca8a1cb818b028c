/*
 * Checks the printing of a single booking from both ends. A filled view is laid out as one page,
 * whose texts and displayed form are compared with fixed expectations, and a print call without a
 * booking has to end as cancelled with a warning.
 */
#include "bookkeeping/store/buchung_drucken.h"
#include "platform/canvas/page_display.h"
#include "support/firm_fixture.h"
#include "support/golden_pages.h"

namespace zv::kasse
{
namespace
{

class BuchungDruckenTest : public test::FirmTest
{
};

TEST_F(BuchungDruckenTest, TheBookingShownIsOnePageOfLinedUpValues)
{
    Buchungsansicht buchung{.einAus = "Ausgabe",
                            .felder = {"05.03.2026", "R-2026-17", "(4930) Bürobedarf", "Druckerpapier",
                                       "1:19%", "119,00", "19,00", "", "Kasse", "Papierhaus Nord GmbH",
                                       "Rechnung 4711", ""}};
    const canvas::Document blatt = buchungsblatt(buchung);
    ASSERT_EQ(blatt.pageCount(), 1);
    // Labels are padded to 17 columns so that the values line up. The twelve felder follow the
    // title and the kind in the order given above, and an empty one still leaves its padded label
    // on the page.
    EXPECT_EQ(blatt.page(0).texts(),
              QStringList({"Buchung vom 05.03.2026", "Ausgabe", "Belegdatum:      05.03.2026",
                           "Belegnummer:     R-2026-17", "AfA-Konto:       (4930) Bürobedarf",
                           "Buchungstext:    Druckerpapier", "Steuersatz:      1:19%",
                           "Betrag           119,00", "davon Mwst.:     19,00", "Kategorie:       ",
                           "Kasse/Bank:      Kasse", "Einzahler/Empf.: Papierhaus Nord GmbH",
                           "Verw.-zweck:     Rechnung 4711", "Noch Verw.-zweck:"}));
    std::vector<print::Page> seiten{canvas::displayPage(blatt, 0)};
    EXPECT_TRUE(
        test::matchesGoldenFile(test::pagesAsText(seiten), QStringLiteral(ZV_GOLDEN_DIR "/buchung.txt")));
}

TEST_F(BuchungDruckenTest, WithoutABookingShownNothingIsPrinted)
{
    EXPECT_EQ(PrintBuchung(std::nullopt), canvas::PrintResult::Cancelled);
    // The list of messages is asserted first because the next line reads the first box by index.
    ASSERT_EQ(meldungen(), QStringList{"Zuerst einen Datensatz auswählen"});
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::Warning);
}

} // namespace
} // namespace zv::kasse
