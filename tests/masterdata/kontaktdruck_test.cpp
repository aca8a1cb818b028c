/*
 * Prints contact cards and contact lists through the buttons of the real contact window and checks
 * the preview pages, read back as text. The dialogs open while the button click is being handled,
 * so zeitraum and merkeVorschau must set up their answers before klick. The customer travels
 * through the global state, the chosen period through the dialog's boxes, and the page text ends
 * up in vorschau for the checks. The last two tests leave the contact window out: one checks the
 * period dialog by itself, the other only the text of the list title.
 */
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"
#include "support/golden_pages.h"

#include "app/state/global_state.h"
#include "masterdata/contacts/DatumAusw7.h"
#include "masterdata/contacts/KontaktInp.h"
#include "masterdata/contacts/kontaktdruck.h"
#include "platform/report/ui/preview_viewer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zv::test
{
namespace
{

// The captions of the progress boxes shown while it lives.
class Fortschrittstitel : public QObject
{
  public:
    // The progress box comes into being inside the click, so no test can hold a pointer to it. A
    // filter on the application sees the events of its widgets without one.
    Fortschrittstitel() { qApp->installEventFilter(this); }
    ~Fortschrittstitel() override { qApp->removeEventFilter(this); }
    QStringList gezeigt;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The class is matched by its qualified name, which needs no header but breaks silently if
        // the class or namespace is renamed. The match also has to come before the cast below,
        // because the filter receives events for objects that are not widgets.
        if (ereignis->type() == QEvent::Show && objekt->inherits("zv::report::ProgressBox"))
            gezeigt << static_cast<QWidget*>(objekt)->windowTitle();
        // False passes the event on, so watching does not change how the box behaves.
        return false;
    }
};

class KontaktdruckTest : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        // QFile::copy does not overwrite an existing file. A failed assertion here ends SetUp, and
        // the test body is then skipped.
        for (const char* layout : {"Kontakt.crd", "Kontakte.lst"})
            ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath(layout), folder.file(layout)));
        // The doubled quote is SQL for a single one, so the first customer number is K'1. The
        // tests print with it to show that a quote in the key does not break the queries.
        execute(
            "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort) VALUES ('K''1', 'Meier', 'Kassel'), "
            "('K2', 'Schulz', 'Fulda')");
        // The period dialog test counts on exactly these two entries, with Messe at index 1.
        execute("INSERT INTO KonStichw_Tabelle (Stichwort) VALUES ('Anruf'), ('Messe')");
    }
    void TearDown() override
    {
        // The window goes before the base class tears down what SetUp prepared for it.
        fenster.reset();
        FirmTest::TearDown();
    }
    void kontakt(int nummer, const QString& kunde, const QString& datum, const QString& von,
                 const QString& bis, const QString& betreff, const QString& stichwort = {},
                 const QString& text = {})
    {
        // Times, keyword and text left empty are stored as NULL rather than as empty strings. The
        // day is stored with midnight, so "2017-02-10" becomes "2017-02-10 00:00:00".
        execute(
            "INSERT INTO Kontakte_Tabelle (Kontakt_IdentNr, Datensatz_IdentNr, Datum, von_Zeit, bis_Zeit, "
            "Betreff, Stichwort, Text) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {nummer, kunde, datum + " 00:00:00", von.isEmpty() ? QVariant() : von,
             bis.isEmpty() ? QVariant() : bis, betreff, stichwort.isEmpty() ? QVariant() : stichwort,
             text.isEmpty() ? QVariant() : text});
    }
    void oeffne(const QString& kunde)
    {
        // KontaktInp takes no argument, so the customer number has to be in the global state
        // before the window is built.
        G().Kontakt_Kundennummer = kunde;
        fenster = std::make_unique<KontaktInp>();
        fenster->show();
        QApplication::processEvents();
    }
    // The next preview's pages as text (empty when none is shown).
    void merkeVorschau()
    {
        // Clearing first means that text from an earlier print cannot pass for a new preview when
        // none opens.
        vorschau.clear();
        // The pages are read before the reject, because the file behind the preview is deleted
        // when it closes.
        answerNextDialog<report::PreviewDialog>([this](report::PreviewDialog& dialog) {
            vorschau = previewFileAsText(dialog.viewer()->file());
            dialog.reject();
            return true;
        });
    }
    // The period dialog answered; an empty keyword chooses none.
    void zeitraum(const QString& von, const QString& bis, const QString& stichwort = {})
    {
        // The answer runs after zeitraum has returned, so the texts are captured by value.
        answerNextDialog<DatumAusw7>([=](DatumAusw7& dialog) {
            dialog.Text1[0]->setText(von);
            dialog.Text1[1]->setText(bis);
            if (!stichwort.isEmpty())
                dialog.Combo1->setCurrentText(stichwort);
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
            return true;
        });
    }
    // The lines of the preview that hold one of the subjects, in their order on the page.
    QStringList betreffe(const QStringList& alle) const
    {
        QStringList gefunden;
        // The page lines form the outer loop, so the result follows the printed order and not the
        // order of alle. A line counts only if it ends with the subject in quotes, such as
        // "Morgens".
        for (const QString& zeile : vorschau.split('\n'))
            for (const QString& betreff : alle)
                if (zeile.endsWith('"' + betreff + '"'))
                    gefunden << betreff;
        return gefunden;
    }
    void klick(const char* knopf)
    {
        QTest::mouseClick(fenster->knopf(QString::fromLatin1(knopf)), Qt::LeftButton);
    }

    std::unique_ptr<KontaktInp> fenster;
    QString vorschau;
};

TEST_F(KontaktdruckTest, ACardNeedsAContactAndShowsItsValuesAndDurationInThePreview)
{
    // K2 has no contacts yet, so there is no record to print and the click must end in the
    // message.
    oeffne("K2");
    merkeVorschau();
    klick("PrintButton2");
    EXPECT_EQ(meldungen(), QStringList{"Zuerst einen Datensatz auswählen"});
    EXPECT_TRUE(vorschau.isEmpty());

    // 09:00 to 10:30 gives the 90 minutes expected on the card.
    kontakt(1, "K'1", "2017-03-05", "09:00", "10:30", "Angebot besprochen", "Anruf", "Erste Zeile\r\nZweite");
    oeffne("K'1");
    merkeVorschau();
    klick("PrintButton2");
    // The messages add up over the test, so a size of one means the card itself raised none.
    EXPECT_EQ(meldungen().size(), 1) << meldungen().join('|').toStdString();
    for (const char* erwartet : {"05.03.2017", "09:00", "90 Minuten", "Angebot besprochen", "Anruf",
                                 "Kontakt mit Meier", "Erste Zeile"})
        EXPECT_TRUE(vorschau.contains(QString::fromUtf8(erwartet))) << erwartet << "\n"
                                                                    << vorschau.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file("Kontakt.LL"))) << "the preview's file goes when it closes";
}

TEST_F(KontaktdruckTest, TheListPrintsTheCustomersContactsOfThePeriodAndKeywordInDateAndTimeOrder)
{
    // The afternoon contact is inserted before the morning one of the same day, so insertion order
    // cannot pass for time order. Contact 2 has no end time and must still be listed, contact 3
    // lies before the period, contact 4 belongs to another customer, and contact 6 falls on the
    // last day, which counts as inside.
    kontakt(1, "K'1", "2017-02-10", "14:00", "14:30", "Nachmittag");
    kontakt(2, "K'1", "2017-02-05", "09:00", "", "Fruehjahr");
    kontakt(3, "K'1", "2016-12-31", "10:00", "11:00", "Vorjahr");
    kontakt(4, "K2", "2017-02-06", "10:00", "11:00", "Anderer Kunde");
    kontakt(5, "K'1", "2017-02-10", "08:00", "09:15", "Morgens", "Messe");
    kontakt(6, "K'1", "2017-02-28", "16:00", "16:05", "Monatsende");
    // The list also names the subjects that must stay out, so a wrongly printed one makes the
    // comparison fail.
    const QStringList alle{"Nachmittag", "Fruehjahr", "Vorjahr", "Anderer Kunde", "Morgens", "Monatsende"};
    oeffne("K'1");

    zeitraum("01.02.2017", "28.02.2017");
    merkeVorschau();
    Fortschrittstitel titel;
    klick("PrintButton1");
    EXPECT_EQ(titel.gezeigt, QStringList{"Terminliste wird gedruckt..."});
    EXPECT_EQ(betreffe(alle), (QStringList{"Fruehjahr", "Morgens", "Nachmittag", "Monatsende"}))
        << vorschau.toStdString();
    EXPECT_TRUE(vorschau.contains("vom 01.02.2017 bis zum 28.02.2017")) << vorschau.toStdString();
    // 08:00 to 09:15 is 75 minutes.
    EXPECT_TRUE(vorschau.contains("\"75\"")) << "the minutes of the morning contact";

    zeitraum("01.02.2017", "28.02.2017", "Messe");
    merkeVorschau();
    klick("PrintButton1");
    EXPECT_EQ(betreffe(alle), QStringList{"Morgens"});
    EXPECT_TRUE(vorschau.contains("Stichwort: Messe"));

    // Neither print so far raised a message, so the one expected below comes from the empty period
    // in March.
    EXPECT_EQ(meldungen(), QStringList());
    zeitraum("01.03.2017", "31.03.2017");
    merkeVorschau();
    klick("PrintButton1");
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
    EXPECT_TRUE(vorschau.isEmpty());
}

TEST_F(KontaktdruckTest, ClosingThePeriodDialogPrintsNothing)
{
    kontakt(1, "K'1", "2017-02-10", "14:00", "14:30", "Nachmittag");
    oeffne("K'1");
    answerNextDialog<DatumAusw7>([](DatumAusw7& dialog) {
        dialog.reject();
        return true;
    });
    merkeVorschau();
    klick("PrintButton1");
    EXPECT_TRUE(vorschau.isEmpty());
    // Not even the message about missing records appears, so closing the dialog ends the print
    // before a result is reported.
    EXPECT_EQ(meldungen(), QStringList());
}

TEST_F(KontaktdruckTest, ThePeriodDialogChecksBothDaysAndHandsOverTheKeyword)
{
    // A fixed day makes the defaults predictable: the period runs from 1 January of that year to
    // the day itself.
    DatumAusw7 dialog(firmenDB(), nullptr, QDate(2017, 6, 15));
    EXPECT_EQ(dialog.Text1[0]->text(), "01.01.2017");
    EXPECT_EQ(dialog.Text1[1]->text(), "15.06.2017");
    EXPECT_EQ(dialog.Combo1->count(), 2);
    EXPECT_EQ(dialog.Combo1->currentIndex(), -1);
    EXPECT_FALSE(dialog.CancelButton->isVisibleTo(&dialog));
    dialog.Text1[1]->clear();
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Zuerst ein Datum eingegeben"});
    // A refused OK leaves the result at 0; it becomes 1 only once both days are filled in.
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    // Commas are accepted as separators, and the month is padded: 30,6,2017 is handed over as
    // 30.06.2017.
    dialog.Text1[1]->setText("30,6,2017");
    dialog.Combo1->setCurrentIndex(1);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    EXPECT_EQ(G().Datum_Von, "01.01.2017");
    EXPECT_EQ(G().Datum_Bis, "30.06.2017");
    EXPECT_EQ(G().Auswahl_Stichwort, "Messe");
}

TEST(KontaktListentitel, NamesThePeriodAndKeywordThatWereChosen)
{
    const QString kopf = QString::fromUtf8("Kontakt mit Meier");
    // The three blanks after the period stay even when no keyword follows them.
    EXPECT_EQ(kontaktdruck::listenTitel(kopf, {"K1", QDate(2017, 2, 1), QDate(2017, 2, 28), {}}),
              kopf + "\r\nvom 01.02.2017 bis zum 28.02.2017   ");
    EXPECT_EQ(kontaktdruck::listenTitel(kopf, {"K1", QDate(2017, 2, 1), QDate(2017, 2, 28), "Messe"}),
              kopf + "\r\nvom 01.02.2017 bis zum 28.02.2017   Stichwort: Messe");
    // Without dates the period is left out, but the line break after the heading remains.
    EXPECT_EQ(kontaktdruck::listenTitel(kopf, {"K1", {}, {}, {}}), kopf + "\r\n");
}

} // namespace
} // namespace zv::test
