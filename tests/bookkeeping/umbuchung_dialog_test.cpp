/*
 * Plays a user's input into the transfer dialog and checks what umbuchungEingeben returns, which
 * messages appear and which rows land in EinAus_Tabelle. Each scenario first queues a lambda with
 * dialogs.next and then calls umbuchungEingeben; the lambda operates the dialog that this call
 * opens. The fixture supplies known accounts, bank names and an opened 2017 cash book, so the
 * tests can address list entries by fixed position.
 */
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "bookkeeping/cashbook/UmbuchungDialog.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "support/firm_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zv::kasse
{
namespace
{

class UmbuchungDialogTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        test::FirmTest::SetUp();
        // Removes existing accounts so that position 0 in the dialog is 1360 and position 1 is
        // 1590.
        execute(QStringLiteral("DELETE FROM Konten_Tabelle"));
        // The two 'N' accounts are expected in the dialog's list; 4400 with 'A' is there to show
        // that other kinds are left out.
        execute(QStringLiteral(
            "INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, EA_Konto, Buchungstext) VALUES "
            "(1360, 'Geldtransit', 'N', 'Geldtransit'), (1590, 'Durchlauf', 'N', NULL), "
            "(4400, 'Bürobedarf', 'A', 'Papier')"));
        // Naming two of the five banks lets the first test see both real names and the "Kein
        // Eintrag" texts.
        execute(
            QStringLiteral("INSERT INTO Bankname_Tabelle (Bank1, Bank2) VALUES ('Sparkasse', 'Volksbank')"));
        // Has to follow the insert, so that the loaded settings include these bank names.
        ladeFirmeneinstellungen(firmenDB(), {Firmenteil::Banken});
        jahr = Kassenbuchjahr(G().DB_Pfad);
        jahr.oeffne(2017);
    }

    // Types into a box and leaves it.
    static void tippe(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        // Selecting everything makes the typed text replace the old content. With an empty text no
        // key is sent and the old content stays.
        feld->selectAll();
        QTest::keyClicks(feld, text);
        // Leaving the box triggers its formatting, for example "5.3" becoming "05.03.2017".
        QTest::keyClick(feld, Qt::Key_Tab);
    }

    static void waehle(QComboBox* liste, int position)
    {
        liste->setCurrentIndex(position);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is raised by
        // hand.
        Q_EMIT liste->activated(position);
    }

    // Returns one string per row in Ident_Nr order, with NULL written as <null> to keep it
    // distinct from an empty text.
    QStringList buchungen()
    {
        QStringList zeilen;
        for (const db::Row& zeile : jahr.datenbank().query(
                 QStringLiteral("SELECT Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Steuersatz, "
                                "Betrag, Kasse_Bank, Ein_Aus, "
                                "Sort_Datum1, Ident_Nr FROM EinAus_Tabelle ORDER BY Ident_Nr"))) {
            QStringList werte;
            for (const QVariant& wert : zeile.values)
                werte << (wert.isNull() ? QStringLiteral("<null>") : wert.toString());
            zeilen << werte.join(QLatin1Char('|'));
        }
        return zeilen;
    }

    Kassenbuchjahr jahr{QString()};
};

TEST_F(UmbuchungDialogTest, WritesAnExpenseAndAnIncomeOnTheNeutralAccount)
{
    // Filled inside the lambda and compared after the call, when the dialog is finished.
    QStringList konten, orte;
    dialogs.next([&](QDialog& d) {
        auto& dialog = dynamic_cast<UmbuchungDialog&>(d);
        for (int k = 0; k < dialog.Combo1[2]->count(); ++k)
            konten << dialog.Combo1[2]->itemText(k);
        for (int k = 0; k < dialog.Combo1[5]->count(); ++k)
            orte << dialog.Combo1[5]->itemText(k);
        tippe(dialog.Text1[0], "5.3");
        EXPECT_EQ(dialog.Text1[0]->text(), "05.03.2017");
        // Gives the text box a value first, to prove that choosing an account overwrites it.
        tippe(dialog.Text1[3], "alt");
        waehle(dialog.Combo1[2], 0);
        EXPECT_EQ(dialog.Text1[3]->text(), "Geldtransit");
        tippe(dialog.Text1[4], "1234,5");
        EXPECT_EQ(dialog.Text1[4]->text(), "1.234,50");
        waehle(dialog.Combo1[5], 5);
        waehle(dialog.Combo1[6], 2);
        QTest::mouseClick(dialog.EndButton, Qt::LeftButton);
    });
    EXPECT_TRUE(umbuchungEingeben(jahr.datenbank(), firmenDB(), 2017));
    EXPECT_EQ(konten, QStringList({"(1360) Geldtransit", "(1590) Durchlauf"}));
    EXPECT_EQ(orte, QStringList({"Sparkasse", "Volksbank", "Bank3: Kein Eintrag", "Bank4: Kein Eintrag",
                                 "Bank5: Kein Eintrag", "Kasse", "Sonstiges"}));
    // One transfer yields two rows with the same date, account and amount: 'A' on the source,
    // position 5 (Kasse), and 'E' on the target, position 2 (Bank3). Kasse_Bank holds the list
    // position, and 05.03.2017 is also stored as 20170305.
    EXPECT_EQ(buchungen(), QStringList({"05.03.2017|<null>|1360|Geldtransit|0|1234.5|5|A|20170305|1",
                                        "05.03.2017|<null>|1360|Geldtransit|0|1234.5|2|E|20170305|2"}));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(UmbuchungDialogTest, RefusesAnIncompleteTransferAndWritesNothing)
{
    struct Fall {
        const char* datum;
        const char* betrag;
        // List positions; -1 leaves the list without a selection.
        int konto, von, nach;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"", "10", 0, 5, 0, "Zuerst Datum und Betrag eingeben"},
        {"1.2", "", 0, 5, 0, "Zuerst Datum und Betrag eingeben"},
        {"1.2", "10", -1, 5, 0, "Zuerst ein Umbuchungs-Konto auswählen"},
        {"1.2", "10", 0, -1, 0, "Zuerst eine Kasse/Bank auswählen"},
        {"1.2", "10", 0, 5, -1, "Zuerst eine Kasse/Bank auswählen"},
        {"1.2", "10", 0, 5, 5, "Zuerst zwei verschiedene Kassen/Banken auswählen"},
        {"1.2.2016", "10", 1, 5, 0, "Falsche Jahrzahl"},
    };
    for (const Fall& fall : faelle) {
        // Drops the previous case's message, so the comparison below sees this case's alone.
        boxes.clearShown();
        dialogs.next([&](QDialog& d) {
            auto& dialog = dynamic_cast<UmbuchungDialog&>(d);
            tippe(dialog.Text1[0], QString::fromUtf8(fall.datum));
            // Needed because tippe leaves existing content in place when given an empty text.
            if (!*fall.datum)
                dialog.Text1[0]->clear();
            tippe(dialog.Text1[4], QString::fromUtf8(fall.betrag));
            waehle(dialog.Combo1[2], fall.konto);
            waehle(dialog.Combo1[5], fall.von);
            waehle(dialog.Combo1[6], fall.nach);
            QTest::mouseClick(dialog.EndButton, Qt::LeftButton);
            // A refused entry must leave the dialog open.
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_FALSE(umbuchungEingeben(jahr.datenbank(), firmenDB(), 2017)) << fall.meldung;
        EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_TRUE(buchungen().isEmpty()) << fall.meldung;
    }
}

TEST_F(UmbuchungDialogTest, AnAmountTooLargeIsKeptAndCancelWritesNothing)
{
    dialogs.next([](QDialog& d) {
        auto& dialog = dynamic_cast<UmbuchungDialog&>(d);
        // The amount is rejected on leaving the box: the digits stay unformatted and the message
        // appears before Cancel is clicked.
        tippe(dialog.Text1[4], "10000000");
        EXPECT_EQ(dialog.Text1[4]->text(), "10000000");
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    });
    EXPECT_FALSE(umbuchungEingeben(jahr.datenbank(), firmenDB(), 2017));
    EXPECT_EQ(meldungen(), QStringList{"Zahl zu groß"});
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::None);
    EXPECT_TRUE(buchungen().isEmpty());
}

} // namespace
} // namespace zv::kasse
