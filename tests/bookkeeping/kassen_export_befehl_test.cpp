#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/kassen_export_befehl.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "support/firm_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::kasse
{
namespace
{

class KassenExportBefehlTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        test::FirmTest::SetUp();
        G().Kassenjahr = 2017;
        jahr = Kassenbuchjahr(G().DB_Pfad);
        jahr.oeffne(2017);
        pfad = folder.file(QStringLiteral("buchungen.txt"));
    }

    void buche(const char* datum, int sortDatum)
    {
        jahr.datenbank().execute(
            QStringLiteral(
                "INSERT INTO EinAus_Tabelle (Belegdatum, Buchungstext, Steuersatz, Betrag, Kasse_Bank, "
                "Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES (?, 'Porto; Brief', 0, 12.5, 5, "
                "'A', ?, 20170101, (SELECT COUNT(*) + 1 FROM EinAus_Tabelle))"),
            {QString::fromLatin1(datum), sortDatum});
    }

    // The period dialog answered with the period option `wahl` (or cancelled with -1).
    void periode(int wahl)
    {
        dialogs.next([wahl](QDialog& d) {
            auto& auswahl = dynamic_cast<KassenAuswahl&>(d);
            if (wahl < 0)
                return QTest::mouseClick(auswahl.CancelButton, Qt::LeftButton);
            auswahl.Option1[wahl]->setChecked(true);
            QTest::mouseClick(auswahl.EndButton, Qt::LeftButton);
        });
    }

    // The file dialog answered with the export file (or cancelled).
    void datei(bool annehmen = true)
    {
        dialogs.next([this, annehmen](QDialog& d) {
            auto& dialog = dynamic_cast<frmDlgOpen&>(d);
            if (!annehmen)
                return QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
            dialog.Text1->setText(pfad);
            QTest::mouseClick(dialog.OpenButton, Qt::LeftButton);
        });
    }

    QByteArray inhalt() const
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<keine Datei>");
    }

    Kassenbuchjahr jahr{QString()};
    QString pfad;
};

TEST_F(KassenExportBefehlTest, WritesTheChosenPeriodWithTheChosenSeparator)
{
    buche("03.02.2017", 20170203);
    buche("04.03.2017", 20170304);
    for (const QChar trenner : {QChar(u';'), QChar(u'\t')}) {
        periode(1);
        datei();
        EXPECT_TRUE(exportiereBuchungen({.offen = &jahr, .trenner = trenner}));
        const QList<QByteArray> zeilen = inhalt().split('\n');
        ASSERT_EQ(zeilen.size(), 3) << inhalt().toStdString();
        const QByteArray t = QString(trenner).toLatin1();
        // A text holding the separator is quoted.
        const QByteArray text = trenner == u';' ? "\"Porto; Brief\"" : "Porto; Brief";
        EXPECT_EQ(zeilen[1], "03.02.2017" + t + t + t + t + text + t + "0" + t + "12,50" + t + t + t +
                                 "Kasse" + t + t + t + t + "A" + t + "\r");
    }
    EXPECT_EQ(dialogs.shown(), QStringList({"Bitte auswählen...", "Textdatei speichern unter",
                                            "Bitte auswählen...", "Textdatei speichern unter"}));
    EXPECT_EQ(meldungen(), QStringList({"OK", "OK"}));
}

TEST_F(KassenExportBefehlTest, TheEndSaysWhichBookingsLostCharacters)
{
    jahr.datenbank().execute(QStringLiteral(
        "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Buchungstext, Steuersatz, Betrag, "
        "Kasse_Bank, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES ('03.02.2017', '17', "
        "'Fahrt nach Łódź', 0, 12.5, 5, 'A', 20170203, 20170101, 1)"));
    periode(1);
    datei();
    EXPECT_TRUE(exportiereBuchungen({.offen = &jahr}));
    EXPECT_EQ(meldungen(),
              QStringList{"OK\n\n2 Zeichen außerhalb des Zeichensatzes Windows-1252 wurden durch "
                          "\"?\" ersetzt, in 1 Buchung:\n03.02.2017, Beleg 17: Fahrt nach Łódź"});
    EXPECT_TRUE(inhalt().contains(";Fahrt nach ?\xF3"
                                  "d?;"));
}

TEST_F(KassenExportBefehlTest, StopsBeforeTheFileDialogOrWithoutAFile)
{
    struct Fall {
        const char* wofuer;
        bool mitBuchung;
        int wahl; // period option, -1 cancels the period dialog
        bool dateiDialog;
        QStringList meldungen;
        int dialoge;
    };
    const Fall faelle[] = {
        {"period dialog cancelled", true, -1, false, {}, 1},
        {"year without a booking", false, 16, false, {"Noch kein Datensatz eingegeben oder ausgewählt"}, 1},
        {"period without a booking", true, 0, false, {"Keine Datensätze gefunden"}, 1},
        {"file dialog cancelled", true, 1, true, {}, 2},
    };
    for (const Fall& fall : faelle) {
        jahr.datenbank().execute(QStringLiteral("DELETE FROM EinAus_Tabelle"));
        if (fall.mitBuchung)
            buche("03.02.2017", 20170203);
        boxes.clearShown();
        const auto vorher = dialogs.shown().size();
        periode(fall.wahl);
        if (fall.dateiDialog)
            datei(false);
        EXPECT_FALSE(exportiereBuchungen({.offen = &jahr}));
        EXPECT_EQ(meldungen(), fall.meldungen) << fall.wofuer;
        EXPECT_EQ(dialogs.shown().size() - vorher, fall.dialoge) << fall.wofuer;
        EXPECT_FALSE(QFile::exists(pfad)) << fall.wofuer;
    }
}

TEST_F(KassenExportBefehlTest, AFileThatCannotBeWrittenShowsTheErrorBoxAndNoOk)
{
    buche("03.02.2017", 20170203);
    pfad = folder.file(QStringLiteral("fehlt/buchungen.txt"));
    periode(1);
    datei();
    EXPECT_FALSE(exportiereBuchungen({.offen = &jahr}));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen()[0].startsWith("The following Error occurred:")) << meldungen()[0].toStdString();
}

TEST_F(KassenExportBefehlTest, WithoutAFirmNothingIsAsked)
{
    G().DB_Offen = false;
    EXPECT_FALSE(exportiereBuchungen({.offen = &jahr}));
    EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace zv::kasse
