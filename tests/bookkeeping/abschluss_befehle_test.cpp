#include "app/state/global_state.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/abschluss_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "support/firm_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

namespace zv::kasse
{
namespace
{

class AbschlussBefehlTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        test::FirmTest::SetUp();
        G().Kassenjahr = 2024;
        jahr.emplace(G().DB_Pfad);
        jahr->oeffne(2024);
        execute("INSERT INTO Anlagen_Tabelle (Bezeichnung, Afa_Konto, Anschaffungsdatum, Anschaffungswert, "
                "Betrag_1Jahr, Anlagenummer) VALUES ('Regal', 4830, '2024-05-01 00:00:00', '1.000,00', "
                "'200,00', 1)");
    }
    // The place dialog answered with the option of `ort` and OK.
    void ortWaehlen(int ort)
    {
        dialogs.next([ort](QDialog& d) {
            auto& auswahl = static_cast<KassenAuswahl&>(d);
            auswahl.Option2[std::size_t(ort)]->setChecked(true);
            QTest::mouseClick(auswahl.EndButton, Qt::LeftButton);
        });
    }
    int anzahl() { return jahr->datenbank().scalar("SELECT COUNT(*) FROM EinAus_Tabelle").toInt(); }

    std::optional<Kassenbuchjahr> jahr;
};

TEST_F(AbschlussBefehlTest, AsksThePlaceBooksOnItAndAsksNoAgainBeforeASecondRun)
{
    boxes.answer(ui::MessageButton::Yes);
    ortWaehlen(kKasse);
    EXPECT_TRUE(
        bucheJahresabschluss(Abschlussart::Abschreibungen, *jahr, firmenDB(), nullptr, QDate(2025, 1, 5)));
    EXPECT_EQ(jahr->datenbank().scalar("SELECT Kasse_Bank FROM EinAus_Tabelle").toInt(), 5);

    // The second run: Yes to the first question, the place, then No at the warning, its default.
    boxes.answer(ui::MessageButton::Yes);
    ortWaehlen(kSonstiges);
    boxes.answer(ui::MessageButton::No);
    EXPECT_FALSE(
        bucheJahresabschluss(Abschlussart::Abschreibungen, *jahr, firmenDB(), nullptr, QDate(2025, 1, 5)));
    EXPECT_EQ(anzahl(), 1);
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[2].defaultButton, ui::MessageButton::No);

    // Cancel in the place dialog books nothing.
    boxes.answer(ui::MessageButton::Yes);
    dialogs.next(
        [](QDialog& d) { QTest::mouseClick(static_cast<KassenAuswahl&>(d).CancelButton, Qt::LeftButton); });
    EXPECT_FALSE(
        bucheJahresabschluss(Abschlussart::Abschreibungen, *jahr, firmenDB(), nullptr, QDate(2025, 1, 5)));
    EXPECT_EQ(anzahl(), 1);
}

} // namespace
} // namespace zv::kasse
