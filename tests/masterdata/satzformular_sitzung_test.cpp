#include "support/firm_fixture.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "masterdata/customers/KundenMaske.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "masterdata/employees/VerkInp.h"
#include "masterdata/kinds/lieferanten_regeln.h"

#include <QFile>
#include <QLabel>
#include <functional>

namespace zv::test
{
namespace
{

class SatzformularSitzung : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
    }
};

// Rows that cannot be opened (each case breaks its own table): the error is shown once, and each
// window goes on as it says.
TEST_F(SatzformularSitzung, AFailedOpeningGoesOnAsTheWindowSays)
{
    struct Fall {
        const char* fenster;
        std::function<void()> vorher;    // what makes the opening fail
        std::function<QString()> danach; // what the window shows then
        const char* erwartet;
    };
    const Fall faelle[] = {
        // An order the database refuses: the suppliers in the table's own order.
        {"Lieferanten",
         [this] {
             execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma) VALUES ('1', 'Adler')");
             QFile datei(folder.file("LSort.cnf"));
             ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
             datei.write("\"[Gibtsnicht]\"\r\n");
         },
         [] {
             LieferantInp fenster;
             return fenster.boxText(lieferanten::Name_Firma) + "|" +
                    QString::number(fenster.Lieferanten_Recordset()->RecordCount());
         },
         "Adler|1"},
        // The customer half keeps no rows.
        {"Kunden", [this] { execute("ALTER TABLE Kunden_Tabelle RENAME TO Weg_Kunden"); },
         [] {
             KundenMaske maske;
             maske.oeffneKunden();
             return QString(maske.Kunden_Recordset() ? "Zeilen" : "keine Zeilen");
         },
         "keine Zeilen"},
        // The employee window shows no row and no count.
        {"Mitarbeiter", [this] { execute("ALTER TABLE Mitarbeiter_Tabelle RENAME TO Weg_Mitarbeiter"); },
         [] {
             VerkInp fenster;
             return fenster.boxText(mitarbeiter::Name) + "|" + fenster.Datensatz_Label()->text();
         },
         "|Datensätze: 0"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        const qsizetype vorherGezeigt = meldungen().size();
        fall.vorher();
        EXPECT_EQ(fall.danach(), QString::fromUtf8(fall.erwartet));
        EXPECT_EQ(meldungen().size(), vorherGezeigt + 1) << meldungen().join(" / ").toStdString();
    }
}

} // namespace
} // namespace zv::test
