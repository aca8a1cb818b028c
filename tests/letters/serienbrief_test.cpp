#include "brief_fixture.h"

#include "app/state/global_state.h"
#include "letters/editor/BriefAusw.h"
#include "letters/editor/HighEdit.h"
#include "letters/editor/seiten_felder.h"
#include "letters/editor/serienbrief.h"
#include "masterdata/selection/PrintAusw.h"
#include "platform/print/paged_output.h"
#include "platform/runtime/uhr.h"
#include "platform/ui/grid/bound_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::test
{
namespace
{

using briefe::BriefAusw;

class SerienbriefTest : public BriefTest
{
  protected:
    void SetUp() override
    {
        BriefTest::SetUp();
        kunde("K-2", "Brett", {{"Ort", "Bonn"}});
        kunde("K-1", "Adler", {{"Ort", "Köln"}});
        kunde("K-3", "Cäsar"); // no town: an empty field
        execute("INSERT INTO Filter_Tabelle (Beschreibung, Filter_Str, Ident_Nr) VALUES ('Kölner', "
                "'[Ort] = ''Köln'' or [Ort] = ''Bonn''', 1)");
        oeffne();
        schreibeBrief();
    }

    // Runs "Serienbriefe" with the dialog answered by `waehle` and the print going to a PDF file.
    QStringList serienbriefe(const std::function<void(BriefAusw&)>& waehle)
    {
        const QString pdf = folder.file("serie.pdf");
        dialogs.next([&](QDialog& dialog) {
            auto& auswahl = dynamic_cast<BriefAusw&>(dialog);
            waehle(auswahl);
            dialogs.next([&](QDialog& dialog) {
                auto& druck = dynamic_cast<QPrintDialog&>(dialog);
                druck.printer()->setOutputFormat(QPrinter::PdfFormat);
                druck.printer()->setOutputFileName(pdf);
                druck.done(QDialog::Accepted);
            });
            QTest::mouseClick(auswahl.PrintButton(), Qt::LeftButton);
        });
        fenster->commands().run("mnuDateiBriefe");
        return pdfSeiten(pdf);
    }
};

void kopien(BriefAusw& auswahl, const QString& anzahl)
{
    QLineEdit* feld = auswahl.felder()->MaskedEdit3();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    feld->home(false);
    QTest::keyClicks(feld, anzahl);
}

TEST_F(SerienbriefTest, EveryCustomerGetsItsCopiesInOnePrintJob)
{
    const QStringList seiten = serienbriefe([](BriefAusw& auswahl) {
        EXPECT_EQ(auswahl.windowTitle(), "Auswahl Sortierung/Filter für Serienbriefe");
        EXPECT_TRUE(auswahl.SortOption(0)->isChecked());
        EXPECT_EQ(auswahl.SortBeschreibungLabel()->text(), "Sortierung nach Name/Vorname/Ort/Strasse");
        EXPECT_EQ(auswahl.FilterBeschreibungLabel()->text(), "Kein Filter/Alle Adressen");
        kopien(auswahl, "2");
    });
    ASSERT_EQ(seiten.size(), 6);
    const char* erwartet[] = {"Kunde: K-1 Adler in Köln", "Kunde: K-1 Adler in Köln",
                              "Kunde: K-2 Brett in Bonn", "Kunde: K-2 Brett in Bonn",
                              "Kunde: K-3 Cäsar in",      "Kunde: K-3 Cäsar in"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(seiten[i].simplified(), QString::fromUtf8(erwartet[i])) << i;
    }
    EXPECT_TRUE(meldungen().isEmpty());
    // The editor shows the last customer printed, in the value view.
    EXPECT_TRUE(fenster->highEdit()->ShowFieldValues());
}

TEST_F(SerienbriefTest, AStoredFilterAndTheTownOrderChooseTheCustomers)
{
    const QStringList seiten = serienbriefe([](BriefAusw& auswahl) {
        auswahl.SortOption(1)->click();
        EXPECT_EQ(auswahl.SortBeschreibungLabel()->text(), "Sortierung nach Ort/Strasse");
        QListWidget* filter = auswahl.FilterList1();
        ASSERT_EQ(filter->count(), 1);
        QTest::mouseClick(filter->viewport(), Qt::LeftButton, {},
                          filter->visualItemRect(filter->item(0)).center());
        EXPECT_EQ(auswahl.FilterBeschreibungLabel()->text(), "Kölner");
        EXPECT_FALSE(auswahl.FilterOption()->isChecked());
    });
    ASSERT_EQ(seiten.size(), 2);
    EXPECT_EQ(seiten[0].simplified(), "Kunde: K-2 Brett in Bonn");
    EXPECT_EQ(seiten[1].simplified(), "Kunde: K-1 Adler in Köln");
}

TEST_F(SerienbriefTest, MarkedCustomersGetLettersInAStoredDescendingOrder)
{
    execute("INSERT INTO Sort_Tabelle (Beschreibung, Name1) VALUES ('Nummer rückwärts', '-Kundennummer')");
    const QStringList seiten = serienbriefe([this](BriefAusw& auswahl) {
        QListWidget* sortierungen = auswahl.SortList();
        ASSERT_EQ(sortierungen->count(), 1);
        QTest::mouseClick(sortierungen->viewport(), Qt::LeftButton, {},
                          sortierungen->visualItemRect(sortierungen->item(0)).center());
        EXPECT_FALSE(auswahl.SortOption(0)->isChecked());
        EXPECT_EQ(auswahl.SortBeschreibungLabel()->text(), "Nummer rückwärts");
        auswahl.Option1(1)->click();
        // The grid lists every customer in the chosen order; K-3 and K-1 are marked.
        dialogs.next([](QDialog& dialog) {
            auto& raster = dynamic_cast<PrintAusw3&>(dialog);
            ui::BoundGrid* grid = raster.sevgrid1;
            ASSERT_EQ(grid->gridModel().rowCount(), 3);
            EXPECT_EQ(grid->cellText(0, 0), "K-3");
            for (const auto& [zeile, taste] :
                 {std::pair{0, Qt::NoModifier}, std::pair{2, Qt::ControlModifier}}) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, taste,
                                  grid->visualRect(grid->model()->index(zeile, 1)).center());
            }
            QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
        });
    });
    ASSERT_EQ(seiten.size(), 2);
    EXPECT_EQ(seiten[0].simplified(), "Kunde: K-3 Cäsar in");
    EXPECT_EQ(seiten[1].simplified(), "Kunde: K-1 Adler in Köln");
    EXPECT_EQ(G().Serienbrief_Auswahl, 2);
}

TEST_F(SerienbriefTest, NothingIsPrintedWhenTheChoiceEndsOrFindsNoCustomer)
{
    // "&Beenden" and a cancelled marking grid print nothing and open no printer.
    dialogs.next([](QDialog& dialog) {
        auto& auswahl = dynamic_cast<BriefAusw&>(dialog);
        auswahl.Option1(1)->click();
        QTest::mouseClick(auswahl.PrintButton(), Qt::LeftButton); // the grid is cancelled
        EXPECT_TRUE(auswahl.isVisible());
        QTest::mouseClick(auswahl.EndButton(), Qt::LeftButton);
    });
    fenster->commands().run("mnuDateiBriefe");
    EXPECT_EQ(dialogs.shown().size(), 2);
    // A filter that matches no customer.
    execute("UPDATE Filter_Tabelle SET Filter_Str = '[Ort] = ''Paris'''");
    dialogs.next([](QDialog& dialog) {
        auto& auswahl = dynamic_cast<BriefAusw&>(dialog);
        auswahl.FilterList1()->setCurrentRow(0);
        Q_EMIT auswahl.FilterList1()->itemClicked(auswahl.FilterList1()->item(0));
        QTest::mouseClick(auswahl.PrintButton(), Qt::LeftButton);
    });
    fenster->commands().run("mnuDateiBriefe");
    EXPECT_EQ(meldungen(), QStringList{"Kein Datensatz gefunden"});
    EXPECT_EQ(dialogs.shown().size(), 3);
}

// The shipped business letter as a serial letter: every letter carries the firm's data of the time
// it is printed and today's date, each with its own customer.
TEST_F(SerienbriefTest, TheShippedBusinessLetterCarriesTheFirmsDataInEveryLetter)
{
    const runtime::GestellteUhr uhr(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort, F_UstIdNr) VALUES "
            "('Tischlerei Holm GmbH', 'Werftstraße 7', '24143', 'Kiel', 'DE123456789')");
    ASSERT_TRUE(fenster->highEdit()->LoadFile(ZV_LAYOUT_DIR "/Geschaeftsbrief.hed", 0));
    const QString pdf = folder.file("serie.pdf");
    {
        QPdfWriter writer(pdf);
        print::PagedOutput ausgabe(writer);
        const briefe::Serienauftrag auftrag{
            RowSelection::filtered(customerKind(), {}, "[Kundennummer]"), {1, 1, 1}, "Geschaeftsbrief.hed"};
        EXPECT_TRUE(
            briefe::druckeSerienbriefe(firmenDB(), *fenster->highEdit(), auftrag, ausgabe).vollstaendig());
        ausgabe.finish();
    }
    const QStringList seiten = pdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 3);
    const char* kunden[] = {"Adler", "Brett", "Cäsar"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kunden[i]);
        const QString seite = seiten[i];
        EXPECT_TRUE(seite.contains(QString::fromUtf8(kunden[i])));
        EXPECT_EQ(seite.count("Tischlerei Holm GmbH"), 4) << "head, sender line, signature, foot";
        EXPECT_TRUE(seite.contains("Kiel, 04.01.2027"));
        EXPECT_TRUE(seite.contains("USt-IdNr. DE123456789"));
        EXPECT_FALSE(seite.contains("Muster"));
        EXPECT_FALSE(seite.contains("IBAN")) << "a firm without a bank prints no bank line";
    }
}

// A PDF writer whose pages run out after a number of pages, as a printer that fails mid-job.
class KurzerDrucker : public QPdfWriter
{
  public:
    KurzerDrucker(const QString& pfad, int seiten) : QPdfWriter(pfad), seiten_(seiten) {}
    bool newPage() override { return --seiten_ > 0 && QPdfWriter::newPage(); }

  private:
    int seiten_;
};

TEST_F(SerienbriefTest, ARunThatStopsSaysForWhichCustomerAndHowManyLettersWerePrinted)
{
    KurzerDrucker drucker(folder.file("kurz.pdf"), 3);
    print::PagedOutput ausgabe(drucker);
    const briefe::Serienauftrag auftrag{
        RowSelection::filtered(customerKind(), {}, "[Kundennummer]"), {1, 1, 2}, "unbenannt"};
    const briefe::Serienergebnis ergebnis =
        briefe::druckeSerienbriefe(firmenDB(), *fenster->highEdit(), auftrag, ausgabe);
    ausgabe.finish();
    EXPECT_FALSE(ergebnis.vollstaendig());
    EXPECT_EQ(ergebnis.briefe, 3); // two of K-1, one of K-2
    EXPECT_EQ(ergebnis.abbruchKunde, "K-2 (Brett)");
    EXPECT_EQ(briefe::abbruchMeldung(ergebnis),
              "Der Serienbriefdruck wurde beim Kunden K-2 (Brett) abgebrochen:\n"
              "Eine neue Seite lässt sich nicht beginnen.\n\nGedruckte Briefe: 3");
}

} // namespace
} // namespace zv::test
