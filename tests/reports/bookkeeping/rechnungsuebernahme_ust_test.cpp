#include "auswertung_fixture.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/RTransfer1.h"
#include "platform/canvas/document.h"
#include "platform/canvas/page_display.h"
#include "platform/canvas/surface.h"
#include "reports/bookkeeping/auswertungsbefehle.h"
#include "reports/report_window.h"
#include "support/golden_pages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv
{
namespace
{

using namespace kasse::maskenfeld;

// An invoice of 1.000,00 net at 19 % and 100,00 net at 7 % taken over through the takeover window,
// then the VAT return of its month.
class MischrechnungUstTest : public test::KassenbefehlTest
{
  protected:
    void registriere() override { registriereAuswertungen(); }
    void SetUp() override
    {
        test::KassenbefehlTest::SetUp();
        execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Plz, F_Ort, F_Steuernummer) VALUES ('Muster "
                "GmbH', '50667', 'Köln', '214/5678/0815')");
        execute(
            "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
            "Kundennummer, "
            "Anschrift1, SummeNetto, SummeBrutto, R_SortDatum) VALUES (2, 1, '2024-01-15', '400003', 'K1', "
            "'Bäckerei Kranz', '1.100,00', '1.297,00', 20240115)");
        const QString position =
            "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Bezeichnung, MwSt_Prozent, "
            "Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer) VALUES ('400003', ?, ?, ?, "
            "?, ?)";
        execute(position, {"Brot", "7", "100,00", "107,00", 1});
        execute(position, {"Torte", "19", "1.000,00", "1.190,00", 2});
    }
};

TEST_F(MischrechnungUstTest, TheVatReturnOfTheMonthCountsEachRateOfTheInvoice)
{
    buche({2024, 1, 20}, 4400, 2, "238.00", "38.00", "A");
    kasse::RTransfer1 fenster(*jahr, firmenDB(), {20240101, 20241231, false, {}}, nullptr, QDate(2024, 2, 1));
    fenster.show();
    kasse::Buchungsmaske& m = *fenster.maske;
    m.waehleKonto(int(m.List1().indexOf(8400)));
    m.Combo1(Ort)->setCurrentIndex(5);
    QTest::mouseClick(fenster.TransferButton, Qt::LeftButton);
    ASSERT_EQ(fenster.gebucht().size(), 2);

    dialogs.next([](QDialog& d) {
        auto& auswahl = dynamic_cast<kasse::KassenAuswahl&>(d);
        auswahl.Option1[0]->click(); // January
        auswahl.Option2[std::size_t(kasse::kAlleKassen)]->click();
        auswahl.EndButton->click();
    });
    QString seiten;
    dialogs.next([&seiten](QDialog& d) {
        auto& bericht = dynamic_cast<ReportWindow&>(d);
        std::vector<print::Page> gezeichnet;
        for (int p = 0; p < bericht.vp().document().pageCount(); ++p)
            gezeichnet.push_back(canvas::displayPage(bericht.vp().document(), p));
        seiten = test::pagesAsText(gezeichnet);
    });
    fuehreAus("mnuStatList3");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(" / ").toStdString();
    EXPECT_TRUE(seiten.contains("USt             (19,00%)     1.000,00      190,00"));
    EXPECT_TRUE(seiten.contains("USt             ( 7,00%)       100,00        7,00"));
    EXPECT_TRUE(seiten.contains("Verbleibende Umsatzsteuer                  159,00"));
    EXPECT_TRUE(test::matchesGoldenFile(seiten, QStringLiteral(ZV_GOLDEN_DIR "/ust_mischrechnung.txt")));
}

} // namespace
} // namespace zv
