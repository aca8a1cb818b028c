// Whole pages of two lists compared with their expected pages: the customer address list over two
// pages (its header row again and "Seite 2" on the second) and the order list with its totals in
// the fixed-width font.
#include "listen_fixture.h"
#include "support/golden_pages.h"

#include "platform/canvas/document.h"
#include "platform/canvas/surface.h"
#include "reports/lists/ListWindow.h"
#include "reports/lists/listen.h"

namespace zv::test
{
namespace
{

class ListenSeiten : public ListenTest
{
  protected:
    // Builds the window, loads it and turns the pages of its viewport's document into one text for
    // the comparison. The context carries a fixed date, so the text does not depend on the day of
    // the run. The list is passed in as a callable, not as a finished report.
    QString seitenVon(const QString& fenstername, ListWindow::Rechnung rechnung)
    {
        ReportContext kontext;
        kontext.today = QDate(2018, 3, 5);
        ListWindow fenster(fenstername, std::move(rechnung), kontext);
        fenster.load();
        const auto& seiten = fenster.vp().document().pages();
        return pagesAsText(std::vector<print::Page>(seiten.begin(), seiten.end()));
    }
};

TEST_F(ListenSeiten, CustomerAddressListRepeatsItsHeaderOnThePageAfter)
{
    // Sixty rows are enough to run past the first page. Numbers and names are padded to two digits
    // ("K01", "Meier 07"), so their order as text is also their order as numbers and the golden
    // page stays in counting order.
    for (int i = 1; i <= 60; ++i)
        execute(
            "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Land, Plz, Ort) VALUES "
            "(?, ?, 'Hans', 'Hauptstr. 1', 'A', '123', 'Bonn')",
            {QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
             QStringLiteral("Meier %1").arg(i, 2, 10, QLatin1Char('0'))});
    const QString seiten = seitenVon(QStringLiteral("VSKunde1"), [this] {
        return listen::adressliste(firmenDB(), listen::Adressliste::KundenAdressen);
    });
    EXPECT_TRUE(matchesGoldenFile(seiten, QStringLiteral(ZV_GOLDEN_DIR "/kunden_adressen.txt")));
}

TEST_F(ListenSeiten, OrderListClosesWithItsPaddedTotals)
{
    // One paid and one open order: the total is 1.234.567,89 + 119,00 = 1.234.686,89, of which
    // 119,00 is open. The two amounts differ in length, which makes the padding visible on the
    // page.
    beleg({.nummer = "R1",
           .datum = {2017, 3, 5},
           .kunde = "K1",
           .name = "Meier",
           .vorname = "Hans",
           .bezahlt = 1,
           .brutto = "1.234.567,89"});
    beleg({.nummer = "R2",
           .datum = {2017, 3, 6},
           .kunde = "K2",
           .name = "Zander",
           .bezahlt = 0,
           .brutto = "119,00"});
    // The order list adds up positions, so both documents need one that carries their stored
    // amounts.
    positionWieGespeichert("R1");
    positionWieGespeichert("R2");
    const QString seiten = seitenVon(QStringLiteral("VSVendrak3"), [this] {
        return listen::vendraekeVonBis(firmenDB(),
                                       {QStringLiteral("01.01.2017"), QStringLiteral("31.12.2017")});
    });
    EXPECT_TRUE(matchesGoldenFile(seiten, QStringLiteral(ZV_GOLDEN_DIR "/vendraeke_von_bis.txt")));
}

} // namespace
} // namespace zv::test
