#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/lieferanten_regeln.h"
#include "masterdata/masterdata_registration.h"
#include "masterdata/selection/FilterEditor.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/selection/SortInp.h"
#include "masterdata/selection/kriterien_zeilen.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "masterdata/suppliers/LieferantSortAusw.h"
#include "masterdata/suppliers/ListLiefer.h"
#include "platform/ui/grid/bound_grid.h"
#include "support/firm_fixture.h"
#include "support/typing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>

// The supplier box names stay qualified (lf::): the customer tests built in the same unit use the
// same names for the customer boxes.
namespace zv::test::lieferanten_tests
{
namespace
{

namespace lf = zv::lieferanten;

// ---- Rules without a window ----

TEST(LieferantenRegeln, NumberIsTestedTrimmedAndNameAsTyped)
{
    struct Fall {
        const char* nummer;
        const char* name;
        std::optional<int> box;
    };
    const Fall faelle[] = {
        {"", "Adler", lf::Lieferantennummer},
        {"   ", "Adler", lf::Lieferantennummer},
        {"7", "", lf::Name_Firma},
        {"7", "Adler", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        const auto ablehnung =
            lf::pruefeLieferant(QString::fromUtf8(fall.nummer), QString::fromUtf8(fall.name));
        ASSERT_EQ(ablehnung.has_value(), fall.box.has_value()) << fall.nummer << "/" << fall.name;
        if (ablehnung) {
            EXPECT_EQ(ablehnung->field, *fall.box);
            EXPECT_EQ(ablehnung->text, *fall.box == lf::Lieferantennummer
                                           ? " Zuerst 'Lieferantennummer eingeben'"
                                           : " Zuerst 'Firma' oder 'Name' eingeben'");
        }
    }
}

TEST(LieferantenRegeln, TextBoxesStoreTrimmedListsAsTypedEmptyAsNull)
{
    struct Fall {
        int box;
        const char* text;
        QVariant erwartet;
    };
    const Fall faelle[] = {
        {lf::Name_Firma, "  Adler  ", QStringLiteral("Adler")},
        {lf::Name_Firma, "   ", QVariant()},
        {lf::Anrede, "  Herr ", QStringLiteral("  Herr ")},
        {lf::Bank, "   ", QStringLiteral("   ")},
        {lf::Zahlungsweg, "", QVariant()},
        {lf::Bemerkung, " zwei\nZeilen ", QStringLiteral("zwei\nZeilen")},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(lf::gespeicherterWert(fall.box, QString::fromUtf8(fall.text)), fall.erwartet) << fall.text;
    }
    EXPECT_EQ(lf::maximaleLaenge(lf::Ort), 25);
    EXPECT_EQ(lf::maximaleLaenge(lf::L_Ort), 25);
    EXPECT_EQ(lf::maximaleLaenge(lf::Anrede), 18);
}

TEST(LieferantenRegeln, SortExpressionSkipsEmptyBoxes)
{
    EXPECT_EQ(lf::sortierAusdruck({"Ort", "", "Plz", "", ""}), "[Ort],[Plz]");
    EXPECT_EQ(lf::sortierAusdruck({"Ort", "Ort", "Ort", "Ort", "Ort"}), "[Ort],[Ort],[Ort],[Ort],[Ort]");
    EXPECT_EQ(lf::sortierAusdruck({"", "Ort", "", "", ""}), "");
    EXPECT_EQ(lf::geaenderteNummer("100", " 100 "), std::nullopt);
    EXPECT_EQ(lf::geaenderteNummer("abc", "ABC"), std::optional<QString>("ABC"));
}

// ---- The window ----

class LieferantenTest : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
    }
    void TearDown() override
    {
        fenster.reset();
        FirmTest::TearDown();
    }
    void lieferant(const QString& nummer, const QString& name, const QString& ort = {},
                   const QString& mail = {})
    {
        execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma, Ort, E_Mail) VALUES (?, ?, "
                "?, ?)",
                {nummer, name, ort, mail});
    }
    void artikel(const QString& nummer, const QString& lieferant1, const QString& lieferant2)
    {
        execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Lieferanten_Nr1, Lieferanten_Nr2) "
                "VALUES (?, 'A', ?, ?)",
                {nummer, lieferant1, lieferant2});
    }
    void oeffne()
    {
        fenster = std::make_unique<LieferantInp>();
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
    }
    QString box(int i) const { return fenster->boxText(i); }
    QLineEdit* zeile(int i) const { return qobject_cast<QLineEdit*>(fenster->Text1(i)); }
    void tippe(int i, const QString& text)
    {
        fenster->Text1(i)->setFocus();
        QApplication::processEvents();
        typeText(fenster->Text1(i), text);
    }
    void taste(QWidget* ziel, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(ziel, Qt::Key(key), mod);
        QApplication::processEvents();
    }
    void beimNaechstenDialog(std::function<void(QDialog*)> aktion)
    {
        dialogs.next([aktion = std::move(aktion)](QDialog& dialog) { aktion(&dialog); });
    }

    std::unique_ptr<LieferantInp> fenster;
};

TEST_F(LieferantenTest, EmptyTableSaysWhatIsMissing)
{
    oeffne();
    EXPECT_EQ(box(lf::Lieferantennummer), "");
    fenster->FirstDaten();
    fenster->LastDaten();
    fenster->NextDaten();
    fenster->PrevDaten();
    fenster->EditDaten();
    fenster->DelDaten();
    EXPECT_EQ(meldungen(),
              (QStringList{"Noch kein Datensatz eingegeben oder ausgewählt",
                           "Noch kein Datensatz eingegeben oder ausgewählt", "Kein weiterer Datensatz",
                           "Kein weiterer Datensatz", "Zuerst einen Datensatz auswählen",
                           "Zuerst einen Datensatz auswählen"}));
    EXPECT_EQ(fenster->Combo2()->count(), 8);
    EXPECT_EQ(fenster->Combo2()->currentText(), "Name_Firma");
    EXPECT_EQ(fenster->Frame1()->title(),
              "Anschrift <---> alternative Anschrift   Sortierung: [Name_Firma],[Vorname],[Ort],[Strasse]");
}

TEST_F(LieferantenTest, BrowsingDrawsOnlyTheBoxesWhoseTextChanges)
{
    // Counts the paint events of each box it watches.
    struct Anstriche : QObject {
        QHash<QObject*, int> zahl;
        bool eventFilter(QObject* box, QEvent* event) override
        {
            zahl[box] += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } anstriche;
    lieferant("1", "Adler", "Bonn");
    lieferant("2", "Becker", "Bonn");
    oeffne();
    for (const int box : {lf::Name_Firma, lf::Ort})
        fenster->Text1(box)->installEventFilter(&anstriche);
    fenster->NextDaten();
    QApplication::processEvents();
    EXPECT_EQ(box(lf::Name_Firma), "Becker");
    EXPECT_EQ(box(lf::Ort), "Bonn");
    EXPECT_EQ(anstriche.zahl.value(fenster->Text1(lf::Name_Firma)), 1);
    EXPECT_EQ(anstriche.zahl.value(fenster->Text1(lf::Ort)), 0);
}

TEST_F(LieferantenTest, NewSupplierIsStoredAndTheNextStartsAtOnce)
{
    lieferant("1", "Adler");
    oeffne();
    fenster->AddDaten();
    EXPECT_TRUE(fenster->SaveButton()->isVisible());
    EXPECT_FALSE(fenster->Toolbar1()->isVisible());
    EXPECT_FALSE(fenster->aktion("mnuLieferant")->isEnabled());
    tippe(lf::Lieferantennummer, "   ");
    tippe(lf::Name_Firma, "Berger");
    fenster->SaveDaten(); // a number of blanks is no number
    EXPECT_EQ(meldungen(), QStringList{" Zuerst 'Lieferantennummer eingeben'"});
    zeile(lf::Lieferantennummer)->setText("1");
    fenster->SaveDaten(); // taken
    EXPECT_EQ(meldungen().last(), "Lieferantennummer existiert schon");
    EXPECT_EQ(box(lf::Name_Firma), "Berger");
    EXPECT_TRUE(fenster->Text1(lf::Lieferantennummer)->hasFocus());
    zeile(lf::Lieferantennummer)->setText(" 2 ");
    zeile(lf::Strasse)->setText("   ");
    qobject_cast<QComboBox*>(fenster->Text1(lf::Anrede))->setEditText("  ");
    fenster->SaveDaten();
    EXPECT_EQ(rows("SELECT Lieferantennummer, Name_Firma, Strasse, Anrede FROM Lieferanten_Tabelle "
                   "WHERE Name_Firma = 'Berger'"),
              QStringList{"2|Berger|<null>|  "});
    EXPECT_TRUE(G().Neu_Modus); // the next new supplier
    EXPECT_EQ(box(lf::Name_Firma), "");
    fenster->CancelDaten(); // back to the supplier shown before the first addition
    EXPECT_FALSE(G().Neu_Modus);
    EXPECT_EQ(box(lf::Name_Firma), "Adler");
    EXPECT_TRUE(fenster->Toolbar1()->isVisible());
}

// Supplier numbers are the user's: a new supplier starts with an empty number box, and saving it
// leaves the counter of the number ranges where it stands.
TEST_F(LieferantenTest, TheUserTypesTheNumberOfANewSupplierAndTheCounterStays)
{
    lieferant("600000", "Adler");
    lieferant("600001", "Becker");
    oeffne();
    fenster->AddDaten();
    EXPECT_EQ(box(lf::Lieferantennummer), "");
    tippe(lf::Lieferantennummer, "600002");
    tippe(lf::Name_Firma, "Cramer");
    fenster->SaveDaten();
    EXPECT_EQ(rows("SELECT Lieferantennummer FROM Lieferanten_Tabelle WHERE Name_Firma = 'Cramer'"),
              QStringList{"600002"});
    EXPECT_EQ(box(lf::Lieferantennummer), ""); // the next new supplier
    EXPECT_EQ(scalar("SELECT AktLftNummer FROM Version_Tabelle").toInt(), 600000);
}

TEST_F(LieferantenTest, ChangedNumberIsCarriedIntoTheArticlesOnly)
{
    lieferant("100", "Adler");
    lieferant("O'Brien", "Zander");
    artikel("A1", "100", "7");
    artikel("A2", "7", "100");
    artikel("A3", "100", "100");
    artikel("A4", "O'Brien", "100");
    execute("INSERT INTO Bestellungen_Lieferanten_Tabelle (Laufende_Bestellnummer, Lft_Kundennummer) "
            "VALUES (700000, '100')");
    oeffne();
    fenster->EditDaten();
    zeile(lf::Lieferantennummer)->setText("200 ");
    fenster->SaveDaten();
    EXPECT_FALSE(G().Edit_Modus);
    EXPECT_EQ(box(lf::Lieferantennummer), "200");
    EXPECT_EQ(rows("SELECT Bestellnummer, Lieferanten_Nr1, Lieferanten_Nr2 FROM Artikel_Tabelle "
                   "ORDER BY Bestellnummer"),
              (QStringList{"A1|200|7", "A2|7|200", "A3|200|200", "A4|O'Brien|200"}));
    EXPECT_EQ(scalar("SELECT Lft_Kundennummer FROM Bestellungen_Lieferanten_Tabelle").toString(), "100");

    fenster->NextDaten(); // O'Brien: an apostrophe is a value like any other
    fenster->EditDaten();
    zeile(lf::Lieferantennummer)->setText("300");
    fenster->SaveDaten();
    EXPECT_EQ(scalar("SELECT Lieferanten_Nr1 FROM Artikel_Tabelle WHERE Bestellnummer = 'A4'").toString(),
              "300");

    fenster->EditDaten(); // other fields only: no article is touched
    zeile(lf::Ort)->setText("Kassel");
    execute("UPDATE Artikel_Tabelle SET Lieferanten_Nr2 = '300' WHERE Bestellnummer = 'A1'");
    execute("CREATE TRIGGER keine_aenderung BEFORE UPDATE ON Artikel_Tabelle BEGIN "
            "SELECT RAISE(ABORT, 'angefasst'); END");
    fenster->SaveDaten();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT Ort FROM Lieferanten_Tabelle WHERE Lieferantennummer = '300'").toString(),
              "Kassel");
}

TEST_F(LieferantenTest, RenumberingThatFailsHalfWayChangesNothing)
{
    lieferant("100", "Adler");
    artikel("A1", "100", "");
    artikel("A2", "", "100");
    // The second field's update fails after the first has been written.
    execute("CREATE TRIGGER zweites_feld BEFORE UPDATE OF Lieferanten_Nr2 ON Artikel_Tabelle BEGIN "
            "SELECT RAISE(ABORT, 'Platte voll'); END");
    oeffne();
    fenster->EditDaten();
    zeile(lf::Lieferantennummer)->setText("200");
    zeile(lf::Ort)->setText("Kassel");
    fenster->SaveDaten();
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains("Platte voll"));
    EXPECT_EQ(rows("SELECT Lieferantennummer, Ort FROM Lieferanten_Tabelle"), QStringList{"100|<null>"});
    EXPECT_EQ(rows("SELECT Lieferanten_Nr1, Lieferanten_Nr2 FROM Artikel_Tabelle ORDER BY Bestellnummer"),
              (QStringList{"100|<null>", "<null>|100"}));
    EXPECT_FALSE(G().Edit_Modus);
    EXPECT_EQ(box(lf::Lieferantennummer), "100");
}

TEST_F(LieferantenTest, DeleteAsksAndLeavesTheArticlesAlone)
{
    lieferant("1", "Adler");
    lieferant("2", "Berger");
    artikel("A1", "1", "");
    oeffne();
    boxes.answer(ui::MessageButton::No);
    fenster->DelDaten();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Lieferanten_Tabelle").toInt(), 2);
    boxes.answer(ui::MessageButton::Yes);
    fenster->DelDaten();
    EXPECT_EQ(meldungen(), (QStringList{"Aktuellen Datensatz löschen?", "Aktuellen Datensatz löschen?"}));
    EXPECT_EQ(box(lf::Name_Firma), "Berger");
    EXPECT_EQ(scalar("SELECT Lieferanten_Nr1 FROM Artikel_Tabelle").toString(), "1");
}

TEST_F(LieferantenTest, EntryKeysMoveCapitaliseLimitAndEmpty)
{
    lieferant("1", "Adler");
    execute("INSERT INTO Zahlungsweg_Tabelle (Zahlungsweg) VALUES ('Überweisung')");
    oeffne();
    fenster->EditDaten();
    QWidget* nummer = fenster->Text1(lf::Lieferantennummer);
    taste(nummer, Qt::Key_Return);
    EXPECT_TRUE(fenster->Text1(lf::KdNr_Lieferant)->hasFocus());
    taste(fenster->Text1(lf::KdNr_Lieferant), Qt::Key_PageUp);
    EXPECT_TRUE(nummer->hasFocus());
    taste(nummer, Qt::Key_PageUp); // the first field stays
    EXPECT_TRUE(nummer->hasFocus());
    auto* bemerkung = qobject_cast<QPlainTextEdit*>(fenster->Text1(lf::Bemerkung));
    bemerkung->setFocus();
    QTest::keyClicks(bemerkung, "a");
    taste(bemerkung, Qt::Key_Return);
    taste(bemerkung, Qt::Key_PageDown);
    EXPECT_TRUE(bemerkung->hasFocus());
    EXPECT_EQ(bemerkung->toPlainText(), "a\n");

    tippe(lf::Land, "de");
    EXPECT_EQ(box(lf::Land), "DE");
    zeile(lf::L_Land)->setText("at"); // set or pasted text stays as it is
    EXPECT_EQ(box(lf::L_Land), "at");
    auto* anrede = qobject_cast<QComboBox*>(fenster->Text1(lf::Anrede));
    tippe(lf::Anrede, QString(19, QLatin1Char('x')));
    EXPECT_EQ(box(lf::Anrede).size(), 18);
    anrede->lineEdit()->setText(QString(25, QLatin1Char('y')));
    EXPECT_EQ(box(lf::Anrede).size(), 18);
    auto* zahlungsweg = qobject_cast<QComboBox*>(fenster->Text1(lf::Zahlungsweg));
    ASSERT_GT(zahlungsweg->count(), 0);
    zahlungsweg->setCurrentIndex(0);
    zahlungsweg->setFocus();
    taste(zahlungsweg, Qt::Key_Delete);
    EXPECT_EQ(zahlungsweg->currentIndex(), -1);
}

TEST_F(LieferantenTest, BankPickFillsIbanAndBicOfTheNamedConnection)
{
    execute("DELETE FROM Bankname_Tabelle");
    execute("INSERT INTO Bankname_Tabelle (Bank1, BIC1, IBAN1, BIC2, IBAN2, Bank3, BIC3, IBAN3) VALUES "
            "('Erste', 'BIC1XXXX', 'DE01', 'BIC2XXXX', 'DE02', 'Dritte', 'BIC3XXXX', 'DE03')");
    oeffne();
    auto* bank = qobject_cast<QComboBox*>(fenster->Text1(lf::Bank));
    ASSERT_EQ(bank->count(), 2);
    EXPECT_EQ(bank->itemText(1), "Dritte");
    fenster->AddDaten();
    zeile(lf::Kontoinhaber)->setText("Getippt");
    bank->setCurrentIndex(1);
    Q_EMIT bank->activated(1);
    EXPECT_EQ(box(lf::IBAN), "DE03");
    EXPECT_EQ(box(lf::BIC), "BIC3XXXX");
    EXPECT_EQ(box(lf::Kontoinhaber), "Getippt");
}

TEST_F(LieferantenTest, WindowKeysActOnlyWhileBrowsing)
{
    lieferant("1", "Adler");
    lieferant("2", "Berger");
    lieferant("3", "Cäsar");
    oeffne();
    fenster->Text3()->setFocus();
    taste(fenster->Text3(), Qt::Key_End);
    EXPECT_EQ(box(lf::Name_Firma), "Cäsar");
    taste(fenster->Text3(), Qt::Key_Home);
    EXPECT_EQ(box(lf::Name_Firma), "Adler");
    taste(fenster->Text3(), Qt::Key_F3);
    EXPECT_TRUE(G().Edit_Modus);
    taste(fenster->Text1(lf::Name_Firma), Qt::Key_F2); // ignored while a supplier is in hand
    EXPECT_FALSE(G().Neu_Modus);
    taste(fenster->Text1(lf::Name_Firma), Qt::Key_Escape);
    EXPECT_FALSE(G().Edit_Modus);
    EXPECT_TRUE(fenster->isVisible());
    taste(fenster.get(), Qt::Key_F2);
    EXPECT_TRUE(G().Neu_Modus);
}

TEST_F(LieferantenTest, EveryMenuOfTheMenuBarOpensOnAClick)
{
    oeffne();
    QMenuBar* leiste = fenster->Menue();
    int menues = 0;
    for (QAction* menue : leiste->actions()) {
        if (!menue->menu()) {
            continue; // "Tastaturbelegung" is a command on the bar itself
        }
        ++menues;
        const QPoint mitte = leiste->mapTo(fenster.get(), leiste->actionGeometry(menue).center());
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, mitte);
        QApplication::processEvents();
        EXPECT_TRUE(menue->menu()->isVisible()) << menue->text().toStdString();
        menue->menu()->hide();
        QApplication::processEvents();
    }
    EXPECT_EQ(menues, 4);
}

TEST_F(LieferantenTest, SearchFindsQuotedNamesAndWalksTheMatches)
{
    lieferant("1", "Adler", "Bonn");
    lieferant("2", "O'Brien", "Köln");
    lieferant("3", "Zander", "Bonn");
    oeffne();
    const auto suche = [this](const QString& feld, const QString& op, const QString& wert) {
        beimNaechstenDialog([=](QDialog* dialog) {
            auto* seek = static_cast<SeekForm2*>(dialog);
            G().Such_Abbruch = false;
            G().Such_Feldname = {feld, QString()};
            G().Such_Operator = {op, QString()};
            G().Such_Wert = {wert, QString()};
            G().Such_Verknuepfung = "and";
            seek->accept();
        });
        fenster->SeekDaten();
    };
    suche("Name_Firma", "=", "O'Brien");
    EXPECT_EQ(box(lf::Name_Firma), "O'Brien");
    EXPECT_TRUE(fenster->aktion("BreakKey")->isVisible());
    suche("Ort", "=", "Bonn");
    EXPECT_EQ(box(lf::Name_Firma), "Adler");
    fenster->NextDaten();
    EXPECT_EQ(box(lf::Name_Firma), "Zander");
    fenster->NextDaten();
    EXPECT_EQ(meldungen().last(), "Kein weiterer Datensatz gefunden");
    EXPECT_FALSE(G().Suchmodus_Lieferanten);
    EXPECT_FALSE(fenster->aktion("BreakKey")->isVisible());
    suche("Name_Firma", "=", "x' OR 1=1 OR Name_Firma='");
    EXPECT_EQ(meldungen().last(), "Datensatz nicht gefunden");
    EXPECT_EQ(box(lf::Name_Firma), "Zander");
}

TEST_F(LieferantenTest, QuickSearchJumpsWithoutMessagesAndEndsSearchMode)
{
    lieferant("1", "Adler");
    lieferant("2", "Müller");
    lieferant("3", "Zander");
    oeffne();
    G().Suchmodus_Lieferanten = true;
    fenster->Text3()->setText("mü");
    EXPECT_EQ(box(lf::Name_Firma), "Müller");
    EXPECT_FALSE(G().Suchmodus_Lieferanten);
    fenster->Text3()->setText("xyz");
    fenster->Text3()->setText("   ");
    EXPECT_EQ(box(lf::Name_Firma), "Müller");
    fenster->Combo2()->setCurrentIndex(0);
    fenster->Text3()->setText("3");
    EXPECT_EQ(box(lf::Name_Firma), "Zander");
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(LieferantenTest, SortChoiceIsKeptInTheSortFileAndApplied)
{
    lieferant("1", "Adler", "Zwickau");
    lieferant("2", "Zander", "Aachen");
    oeffne();
    beimNaechstenDialog([](QDialog* dialog) {
        auto* auswahl = static_cast<LieferantSortAusw*>(dialog);
        auswahl->Sortieren();
        auswahl->Combo1(0)->setCurrentText("Ort");
        auswahl->Combo1(2)->setCurrentText("Plz");
        auswahl->Sortieren();
    });
    fenster->SortDaten();
    EXPECT_EQ(meldungen(), QStringList{"Zuerst ein Sortierfeld auswählen"});
    EXPECT_EQ(G().Sortfolge_Lieferanten, "[Ort],[Plz]");
    EXPECT_EQ(box(lf::Name_Firma), "Zander");
    EXPECT_TRUE(fenster->Frame1()->title().endsWith("Sortierung: [Ort],[Plz]"));
    QFile datei(folder.file("LSort.cnf"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "\"[Ort],[Plz]\"\r\n");
    datei.close();

    fenster.reset();
    G().Sortfolge_Lieferanten = "[Name_Firma],[Vorname],[Ort],[Strasse]";
    oeffne(); // the next opening reads the file
    EXPECT_EQ(box(lf::Name_Firma), "Zander");
    beimNaechstenDialog([](QDialog* dialog) { dialog->reject(); });
    fenster->SortDaten(); // a cancel applies the order read from the file
    EXPECT_EQ(G().Sortfolge_Lieferanten, "[Ort],[Plz]");
}

TEST_F(LieferantenTest, OverviewChoiceMovesTheWindowAndEndsSearchMode)
{
    lieferant("1", "Adler");
    lieferant("2", "Berger");
    lieferant("3", "Zander");
    oeffne();
    beimNaechstenDialog([](QDialog* dialog) { dialog->reject(); });
    G().Suchmodus_Lieferanten = true;
    fenster->ListAdressen(); // closed without a choice: everything stays
    EXPECT_TRUE(G().Suchmodus_Lieferanten);
    EXPECT_EQ(box(lf::Name_Firma), "Adler");
    beimNaechstenDialog([](QDialog* dialog) {
        auto* liste = static_cast<ListLiefer*>(dialog);
        liste->Refresh_Grid();
        liste->Zeile_Gewaehlt(-1); // the head chooses nothing
        // The number column dragged to the right: the row's supplier is chosen all the same.
        liste->sevgrid1()->horizontalHeader()->moveSection(0, 5);
        liste->sevgrid1()->horizontalHeader()->moveSection(1, 0);
        liste->Zeile_Gewaehlt(1);
    });
    fenster->ListAdressen();
    EXPECT_EQ(G().Auswahl_Nummer, "2");
    EXPECT_EQ(box(lf::Name_Firma), "Berger");
    EXPECT_FALSE(G().Suchmodus_Lieferanten);
    fenster->NextDaten();
    EXPECT_EQ(box(lf::Name_Firma), "Zander");
}

TEST_F(LieferantenTest, HandOversCheckFirstAndSayWhatIsNotThereYet)
{
    lieferant("1", "Adler", "Kassel", "  info@adler.de ");
    execute("UPDATE Lieferanten_Tabelle SET Vorname = 'Anna', Land = 'D', Plz = '34117', "
            "L_Name_Firma = 'Lager'");
    oeffne();
    fenster->BestellDaten();
    EXPECT_EQ(G().Akt_Kundennummer, "1");
    EXPECT_EQ(G().Beleg_Anschrift1, "Anna Adler");
    EXPECT_EQ(G().Beleg_Anschrift4, "D- 34117 Kassel");
    EXPECT_EQ(G().Beleg_R_Anschrift1, "Lager");
    EXPECT_EQ(G().Beleg_Art, 2);
    EXPECT_EQ(meldungen().last(), "Die Belegerfassung ist noch nicht verfügbar.");
    fenster->BestellUeberblick();
    EXPECT_EQ(meldungen().last(), "Keine Bestellungen gefunden");
    G().SMTP_Versender.clear();
    fenster->EMailDaten();
    EXPECT_EQ(meldungen().last(), "Zuerst SMTP-Stammdaten eingeben");
    G().SMTP_Versender = "ich@firma.de";
    fenster->EMailDaten();
    EXPECT_EQ(G().Mail_Empfaenger, "info@adler.de");
    fenster->Etiketten_Auswahl();
    EXPECT_EQ(G().Druck_Datensatz, "1");
    fenster->NextDaten(); // no supplier shown
    fenster->BestellDaten();
    EXPECT_EQ(meldungen().last(), "Zuerst ein Lieferant auswählen");
    fenster->Listen_Auswahl();
    EXPECT_EQ(G().Druck_Datensatz, "");
    fenster->Print_Adressetikett();
    EXPECT_EQ(meldungen().last(), "Zuerst einen Datensatz auswählen");
    fenster->Befehl("mnuImport12");
    EXPECT_EQ(meldungen().last(), "Der Datenimport ist noch nicht verfügbar.");
    G().DB_Offen = false;
    for (const char* befehl : {"mnuImport1", "mnuBestellFormulare", "mnuBestellInp", "mnuFormPrint3"}) {
        boxes.clearShown();
        fenster->Befehl(befehl);
        EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"}) << befehl;
    }
}

TEST_F(LieferantenTest, MainWindowOpensTheSupplierWindow)
{
    registerMasterdataWindows();
    beimNaechstenDialog([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Lieferanten");
        dialog->reject();
    });
    EXPECT_TRUE(openWindow("mnuLieferant", nullptr));
    EXPECT_EQ(dialogs.shown(), QStringList{"Lieferanten"});
    G().DB_Offen = false;
    openWindow("mnuLieferant", nullptr);
    EXPECT_EQ(meldungen().last(), "Noch keine Datenbank geladen");
}

// ---- Saved filters and own orders ----

TEST_F(LieferantenTest, SupplierFilterTakesHostileValuesAsValues)
{
    lieferant("1", "O'Brien", "Bonn");
    Filter_Lieferanten editor;
    KriterienZeilen* zeilen = editor.zeilen();
    zeilen->cFeldname(0)->setCurrentIndex(lf::KdNr_Lieferant);
    Q_EMIT zeilen->cFeldname(0)->activated(lf::KdNr_Lieferant);
    EXPECT_EQ(zeilen->cFeldname(0)->currentText(), "Kd.-Nr. beim Lieferant");
    EXPECT_EQ(zeilen->cEdit(0)->maxLength(), 15);
    zeilen->cFeldname(0)->setCurrentIndex(lf::L_Name_Firma);
    Q_EMIT zeilen->cFeldname(0)->activated(lf::L_Name_Firma);
    zeilen->cOperator(0)->setCurrentText("Like");
    zeilen->cEdit(0)->setText("O'B*");
    zeilen->Combo1()->setCurrentText("or 1=1 or");
    zeilen->cFeldname(1)->setCurrentIndex(lf::Ort);
    zeilen->cOperator(1)->setCurrentText("=");
    zeilen->cEdit(1)->setText("Bonn");
    editor.BedingungBilden(); // a joining word of its own is not a joining word
    EXPECT_TRUE(meldungen().last().contains("3075"));
    zeilen->Combo1()->setCurrentText("or");
    editor.BedingungBilden();
    EXPECT_EQ(editor.Text1(1)->text(), "[L_Name_Firma] Like'O''B*' or [Ort] ='Bonn'");
    editor.Text1(0)->setText("Bonner");
    editor.Speichern();
    EXPECT_EQ(rows("SELECT Beschreibung, Filter_Str, Ident_Nr FROM Lft_Filter_Tabelle"),
              QStringList{"Bonner|[L_Name_Firma] Like'O''B*' or [Ort] ='Bonn'|1"});
}

TEST_F(LieferantenTest, ArticleFilterComparesStockAsWholeNumbers)
{
    execute("INSERT INTO Freifeld_Tabelle2 (Freifeld) VALUES ('Gebinde:')");
    Filter_Artikel editor;
    KriterienZeilen* zeilen = editor.zeilen();
    EXPECT_EQ(zeilen->cFeldname(0)->itemText(3), "Gebinde:");
    struct Fall {
        const char* op;
        const char* wert;
        const char* erwartet; // empty: refused with the error box
    };
    const Fall faelle[] = {
        {"<", "2,5", "[AktBestand] <2"},        {"<", "3,5", "[AktBestand] <4"},
        {">=", "-1", "[AktBestand] >=-1"},      {"=", "viel", ""},
        {"IS", "NULL", "[AktBestand] IS NULL"}, {"IS", "5", ""},
    };
    for (const Fall& fall : faelle) {
        zeilen->cFeldname(0)->setCurrentIndex(14);
        Q_EMIT zeilen->cFeldname(0)->activated(14);
        zeilen->cOperator(0)->setCurrentText(QString::fromUtf8(fall.op));
        zeilen->cEdit(0)->setText(QString::fromUtf8(fall.wert));
        editor.Text1(1)->clear();
        const int vorher = int(meldungen().size());
        editor.BedingungBilden();
        if (*fall.erwartet) {
            EXPECT_EQ(editor.Text1(1)->text(), QString::fromUtf8(fall.erwartet));
        } else {
            EXPECT_EQ(int(meldungen().size()), vorher + 1) << fall.wert;
            EXPECT_EQ(editor.Text1(1)->text(), "");
        }
    }
    zeilen->cFeldname(0)->setCurrentIndex(16); // Lagerartikel: ten characters, quoted
    Q_EMIT zeilen->cFeldname(0)->activated(16);
    EXPECT_EQ(zeilen->cEdit(0)->maxLength(), 10);
    zeilen->cOperator(0)->setCurrentText("=");
    zeilen->cEdit(0)->setText("1");
    editor.BedingungBilden();
    EXPECT_EQ(editor.Text1(1)->text(), "[Lagerartikel] ='1'");
}

TEST_F(LieferantenTest, SupplierOwnOrdersKeepTheirFieldsPacked)
{
    LftSortInp editor;
    EXPECT_EQ(editor.windowTitle(), "Eigene Sortierung definieren (Lieferanten)");
    editor.AddDaten();
    editor.Text1()->setText(" Orte ");
    editor.Combo1(1)->setCurrentText("Ort");
    editor.Combo1(4)->setCurrentText("Plz");
    editor.SaveDaten();
    EXPECT_EQ(rows("SELECT * FROM Lft_Sort_Tabelle"), QStringList{"Orte|Ort|Plz|<null>|<null>|<null>"});
}

} // namespace
} // namespace zv::test::lieferanten_tests
