// The mail command of the supplier-order windows and the supplier-order mail text "L_Mail.txt".
#include "app/state/path_helpers.h"
#include "mail/MailInp.h"
#include "mail/MailText.h"
#include "mail/lft_bestellung_mail.h"
#include "mail/mail_texte.h"
#include "mail_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace zv::test
{
namespace
{

// Three orders cover the supplier cases: B-1 belongs to L1, who has an address; B-2 to L2, whose
// E_Mail stays NULL; B-3 names no supplier at all.
class LftBestellungMailTest : public MailTest
{
  protected:
    void SetUp() override
    {
        MailTest::SetUp();
        execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma, E_Mail) VALUES ('L1', "
                "'Stahlhandel Nord', 'einkauf@stahl.example')");
        execute(
            "INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma) VALUES ('L2', 'Ohne Adresse')");
        execute("INSERT INTO Bestellungen_Lieferanten_Tabelle (Laufende_Bestellnummer, Lft_Kundennummer) "
                "VALUES ('B-1', 'L1')");
        execute("INSERT INTO Bestellungen_Lieferanten_Tabelle (Laufende_Bestellnummer, Lft_Kundennummer) "
                "VALUES ('B-2', 'L2')");
        execute("INSERT INTO Bestellungen_Lieferanten_Tabelle (Laufende_Bestellnummer) VALUES ('B-3')");
        // Two quoted items, each closed by CR LF: the first becomes the subject, the second the
        // body.
        folder.write("L_Mail.txt", "\"Unsere Bestellung\"\r\n\"Anbei unsere Bestellung.\"\r\n");
        // MailTest::SetUp leaves the sender alone, so it is set here; the case without a sender
        // empties it again.
        G().SMTP_Versender = Versender;
    }

    // An export that writes the file, or fails, and records the layout path it got.
    Mailexport exportMit(bool gelingt)
    {
        // The lambda runs after exportMit has returned, so gelingt is captured by value. The
        // layout is noted before the outcome is decided, so a failing export leaves its trace in
        // layouts too.
        return [this, gelingt](const QString& layout) -> std::optional<QString> {
            layouts << layout;
            if (!gelingt)
                return std::nullopt;
            return folder.write("B-1.pdf", "%PDF-1.4 Bestellung");
        };
    }

    // Grows with each call of the export; an empty list proves that the export was not reached.
    QStringList layouts;
};

struct Pruefung {
    const char* name;
    QString versender;
    const char* bestellung;
    const char* layout;
    const char* meldung;
};

TEST_F(LftBestellungMailTest, ChecksSenderRecipientAndLayoutBeforeAnyExport)
{
    // Each row breaks one condition and keeps the others valid, so the message tells which check
    // stopped the command. B-2 and B-3 end in the same message: a supplier without address and no
    // supplier are treated alike.
    const Pruefung faelle[] = {
        {"ohne Versender", "", "B-1", "Bestellung1.lst", "Zuerst SMTP-Stammdaten eingeben"},
        {"Lieferant ohne Adresse", Versender, "B-2", "Bestellung1.lst", "Lieferant hat keine eMail-Adresse"},
        {"Bestellung ohne Lieferant", Versender, "B-3", "Bestellung1.lst",
         "Lieferant hat keine eMail-Adresse"},
        {"ohne Layout", Versender, "B-1", "", "Zuerst eine Bestellung auswählen"},
        // A stored name that leaves the program folder is no layout.
        {"Layout darüber", Versender, "B-1", "../Bestellung1.lst", "Zuerst eine Bestellung auswählen"},
        {"absoluter Pfad", Versender, "B-1", "/tmp/Bestellung1.lst", "Zuerst eine Bestellung auswählen"},
    };
    for (const Pruefung& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.clearShown();
        // Set anew for each row, because the first one empties it. The last row leaves a valid
        // sender behind, so the call after the loop is not stopped by that check.
        G().SMTP_Versender = fall.versender;
        // This export would succeed, so only a check made before it can keep layouts empty.
        Lft_Bestellung_Mailen(nullptr, fall.bestellung, fall.layout, exportMit(true));
        EXPECT_EQ(meldungen(), QStringList{fall.meldung});
    }
    boxes.clearShown();
    Lft_Bestellung_Mailen(nullptr, {}, "Bestellung1.lst", exportMit(true));
    EXPECT_TRUE(meldungen().isEmpty()) << "without an order the command does nothing";
    // The list is not cleared between the rows, so this covers the whole loop as well as the call
    // without an order.
    EXPECT_TRUE(layouts.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LftBestellungMailTest, AFailedOrCancelledExportIsNeverMailed)
{
    // Both globals get values that differ from the untouched state, so the test can tell a reset
    // from no change: Dialog_Ergebnis must fall from 1 to 0, while the old attachment must stay.
    G().Mail_Anhang = "alt.pdf";
    G().Dialog_Ergebnis = 1;
    Lft_Bestellung_Mailen(nullptr, "B-1", "Bestellung1.lst", exportMit(false));
    // The export receives the full path in the program folder, not the bare layout name that was
    // passed in.
    EXPECT_EQ(layouts, QStringList{ProgrammDatei("Bestellung1.lst")});
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    EXPECT_EQ(G().Mail_Anhang, "alt.pdf");
}

TEST_F(LftBestellungMailTest, TheExportedOrderGoesToItsSupplierWithTheTextReadAtTheClick)
{
    // The text changed after any preview: the click reads it anew.
    folder.write("L_Mail.txt", "\"Bestellung \"\"eilig\"\"\"\r\n\"Zeile 1\r\nZeile 2\"\r\n");
    // The answer is queued before the command runs, because the dialog opens inside that call. The
    // cast to a reference throws if another kind of dialog appears.
    dialogs.next([](QDialog& dialog) {
        auto& mail = dynamic_cast<MailInp&>(dialog);
        EXPECT_EQ(mail.Text3->text(), "einkauf@stahl.example");
        EXPECT_EQ(mail.Text1->text(), "Bestellung \"eilig\"");
        dialog.reject();
    });
    Lft_Bestellung_Mailen(nullptr, "B-1", "Bestellung1.lst", exportMit(true));
    EXPECT_EQ(dialogs.shown().size(), 1);
    // The result is 1 although the mail window was rejected, so closing it without sending does
    // not count as a failed command.
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    EXPECT_EQ(G().Mail_Anhang, folder.file("B-1.pdf"));
    EXPECT_EQ(G().Mail_Empfaenger, "einkauf@stahl.example");
    // The CR LF inside the quoted body arrives as a plain line feed.
    EXPECT_EQ(G().Mail_Text, "Zeile 1\nZeile 2");
}

TEST_F(LftBestellungMailTest, TheSupplierOrderMailTextWindowKeepsItsOwnFile)
{
    // A second text file lies next to the one being edited, to show that saving leaves it alone.
    folder.write("F_Mail.txt", "\"Rechnung\"\r\n\"Text\"\r\n");
    {
        MailText w(nullptr, LieferMailTextDatei);
        EXPECT_EQ(w.Text1->text(), "Unsere Bestellung");
        EXPECT_EQ(w.Text2->toPlainText(), "Anbei unsere Bestellung.");
        w.Text1->setText("Bestellung \"B-1\"");
        w.Text2->setPlainText("Guten Tag,\nbitte liefern Sie.");
        QTest::mouseClick(w.SaveButton, Qt::LeftButton);
    }
    // Quotes inside an item are doubled and line feeds become CR LF: "B-1" in the subject is
    // stored as ""B-1"" within the outer quotes.
    EXPECT_EQ(programmdatei(LieferMailTextDatei),
              "\"Bestellung \"\"B-1\"\"\"\r\n\"Guten Tag,\r\nbitte liefern Sie.\"\r\n");
    EXPECT_EQ(programmdatei(FormMailTextDatei), "\"Rechnung\"\r\n\"Text\"\r\n");
    // A new window has to take its content from the file, which shows that the doubled quotes are
    // undone on reading.
    MailText w(nullptr, LieferMailTextDatei);
    EXPECT_EQ(w.Text1->text(), "Bestellung \"B-1\"");
    EXPECT_EQ(w.Text2->toPlainText(), "Guten Tag,\nbitte liefern Sie.");
    // A text without a double quote stays in the old form.
    w.Text1->setText("Bestellung");
    w.Text2->setPlainText("Text");
    QTest::mouseClick(w.SaveButton, Qt::LeftButton);
    EXPECT_EQ(programmdatei(LieferMailTextDatei), "\"Bestellung\"\r\n\"Text\"\r\n");
}

} // namespace
} // namespace zv::test
