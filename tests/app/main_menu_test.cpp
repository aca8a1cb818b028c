#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/main_menu.h"
#include "app/main_toolbar.h"
#include "platform/foreign/foreign_table.h"
#include "support/menu_lines.h"

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

namespace zv
{
namespace
{

using test::MainWindowTest;

const char* const Erwartetes_Menue = R"(mnuDatei &Datei
  mnuDateiLoad &Datenbank/Firma laden
  -
  mnuDateiCreate &Neue Datenbank/Firma
  -
  mnuDateiNeuJahr Neues Jahr/Daten übernehmen
  -
  mnuDateiCompact Entrümpeln/Reparieren
  -
  mnuDateiEnd &Beenden
mnuKunden &Kunden
  mnuWorkAddKunde Hinzufügen
  mnuWorkEditKunde Ändern
  mnuWorkDelKunde Löschen
  mniWorkSeekKunde Suchen
  mnuWorkSortKunde Sortieren
  -
  mnuWorkViewKunden Überblick
  -
  mnuWorkBriefe1 &Briefe
  mnuWorkWordpad Wordpad
  -
  mnuWorkEtk Etiketten
  -
  mnuWorkListen Listen
  -
  mnuWorkGut SEPA-Überweisung
  mnuDateiMaster1 Master-Überweisung
  -
  mnuWorkEmpfaenger Empfänger-Adressen
  mnuWorkVendrakgeber Vendrakgeber-Adressen
  mnuWorkBankverb Bankverbindungen
  -
  mnuWorkGrNamen1 Gruppennamen eingeben
  mnuWorkStichworte1 Stichworte eingeben
  mnuWorkFreifeld1 Freifeld-Namen
  mnuWorkAusbl1 Felder ausblenden
  -
  mnuWorkKunImp Import
    mnuKunImp1 MS-Access
    -
    mnuKunImp2 dBase III
    mnuKunImp3 dBase IV
    mnuKunImp4 dBase 5.0
    -
    mnuKunImpExcel3 Excel 3.0
    mnuKunImpExcel4 Excel 4.0
    mnuKunImpExcel5 Excel 5.0
    mnuKunImpExcel97 Excel 97
    -
    mnuKunImp5 Foxpro 2.0
    mnuKunImp6 Foxpro 2.5
    mnuKunImp7 Foxpro 2.6
    mnuKunImp8 Foxpro 3.0
    -
    mnuKunImp9 Paradox 3.x
    mnuKunImp10 Paradox 4.x
    mnuKunImp11 Paradox 5.x
    -
    mnuKunImp12 Textdatei (;)
  -
  mnuWorkKunExp Export
    mnuWorkKunExp1 Textdatei (;)
    mnuWorkKunExp2 Textdatei (Tab)
  -
  mnuKundeKontaktInp Kontakte
  mnuKontakteDel Kontakte löschen bis
  mnuKonStichworte Stichworte
mnuArtikel Artikel
mnuLieferant Lieferanten
mnuKasse Kassenbuch
mnuStamm Stammdaten
  mnuWorkAnreden Anreden
  mnuWorkBriefAnreden Briefanreden
  -
  mnuWorkBank Banknamen
  -
  mnuStammFirma Firmendaten
  -
  mnuStammLiefer Lieferbedingungen
  mnuStammVersandart Versandart
  mnuStammVerkäufer Mitarbeiter/Verkäufer
  mnuStammWerbung Werbetext
  -
  mnuVendrakZahlart Zahlungsbedingungen
  mnuVendrakZahlweg Zahlungsweg
  -
  mnuWorkUmsatz Steuersätze
  -
  mnuVendrakKosten Nebenkosten
  -
  mnuStammTextbausteine Textbausteine
  -
  mnuStammReNummer Nummernkreise
  -
  mnuStammKonten Sachkonten
  mnuStammViewKonten Überblick
  -
  mnuStammPlzImport Postleitzahlen/Orte importieren
  mnuStammPlzInp Postleitzahl hinzufügen
  -
  mnuStammMailversand Stammdaten Mailversand (Formulare)
  mnuStammMailText E-Mail-Text (Formulare)
  -
  mnuStammSMTP Stammdaten (SMTP)
mnuVendrak &Vendrak
  mnuVendrakBestell Bestellung/Vendrak
  -
  mnuVendrakSammelNeu Sammelvendrak neu
  mnuVendrakSammelView Sammelvendrak-Überblick
  -
  mnuVendrakAng Angebot
  mnuVendrakView Angebot-Überblick/Angebot übernehmen
  -
  mnuVendrakView1 Rechnungen-Überblick
  -
  mnuVendrakEingang Zahlungseingänge
  -
  mnuVendrakFormulare Voreinstellungen Formulare
  -
  mnuVendrakFormDesign Formular-Designer für Angebote und Rechnungen
  -
  mnuVendrakDesign2 Listen-Designer für Angebote und Rechnungen
  mnuVendrakPrint2 Liste drucken
  -
  mnuVendrakMahnung Mahnungen
  mnuVendrakVorein Voreinstellungen
  mnuVendrakDesign3 Formular-Designer für Mahnungen
  -
  mnuVendrakDTA Belegloser Datenträgeraustausch
  -
  mnuVendrakSerienMail Serien- E-Mail
mnuList Listen
  mnuListDesigner1 Listendesigner
  mnuListArt1 Artikelbewegung
  mnuListArt3 Artikel-Umsatzliste
  mnuListArt7 Artikelgruppen-Umsatzliste
  mnuListArt4 Artikel-Lieferantenliste1
  mnuListArt5 Artikel-Lieferantenliste2
  mnuListArt6 Artikel-Bestandliste
  -
  mnuListKunde1 Kunden-Adressenliste
  mnuListKunde2 Kunden-Telefonliste
  -
  mnuListLiefer1 Lieferanten-Adressenliste
  mnuListLiefer2 Lieferanten-Telefonliste
  -
  mnuListVendrak3 Vendräke von/bis
  -
  mnuListVendrak4 Vendräke mit Mehrwertsteuer
  mnuListVendrakMwstDetail Vendräke mit Mehrwertsteuer (Detail)
  -
  mnuListVendrak1 Offene Vendräke (nach Artikel sortiert)
  mnuListVendak2 Offene Vendräke (nach Kunden sortiert)
  -
  mnuListVendrak5 Vendräke des aktuellen Kunden
  mnuListKunden Kunden eines Artikels
  -
  mnuListVendrak6 Umsätze der Kunden von/bis
  -
  mnuListAng1 Angebote von/bis
  -
  mnuListProvision1 Provision Mitarbeiter
mnuStatistik S&tatistik
  mnuStat1 Kunden
    mnuStat1Gruppen Gruppennamen
    mnuStat1Stichworte Stichworte
    mnuStat1Bund Bundesländer
    mnuStat1Plz Postleitzahlen
    mnuStat1Land Länder
  mnuStat2 Artikel
    mnuStat2Umsatz1 Netto-Umsatz pro Quartal
    mnuStat2Umsatz2 Netto-Umsatz pro Monat
    mnuStatMenge1 Menge pro Quartal
    mnuStat2Menge2 Menge pro Monat
  mnuStat3 Lieferanten
    mnuStat3Plz Postleitzahlen
    mnuStat3Land Länder
  -
  mnuStatMonat Monatumsatz
  mnuStatQuartal Quartalumsatz
  mnuStatJahr Jahresumsatz
mnuSonst Sonstiges
  mnuSonstAktiv &Aktive Datei
  mnuSonstDel &Pfad löschen
  -
  mnuSonstKal &Kalender
  -
  mnuSonstHand &Handbuch
  -
  mnuSonstDesigner Hilfe zum &Designer
  -
  mnuSonstCopyright &Copyright
  -
  mnuSonstTastatur &Tastaturbelegung
  -
  mnuSonstFarbe Hintergrundfarbe)";

TEST_F(MainWindowTest, MenuTreeHasEveryCaptionNameAndSeparator)
{
    KundenInp& w = starte();
    const QStringList zeilen = test::menuLines(w.menuBar()->actions());
    const QStringList erwartet = QString::fromUtf8(Erwartetes_Menue).split('\n');
    EXPECT_EQ(zeilen.size(), erwartet.size());
    for (qsizetype i = 0; i < std::min(zeilen.size(), erwartet.size()); ++i)
        EXPECT_EQ(zeilen.at(i).toStdString(), erwartet.at(i).toStdString()) << "line " << i;
}

TEST_F(MainWindowTest, ToolbarPicturesComeFromTheIconThemeAndDifferFromEachOther)
{
    KundenInp& w = starte();
    std::vector<std::pair<QString, QImage>> bilder;
    for (QAction* aktion : w.Toolbar1->actions()) {
        if (aktion->isSeparator())
            continue;
        SCOPED_TRACE(aktion->objectName().toStdString());
        EXPECT_FALSE(aktion->toolTip().isEmpty());
        EXPECT_FALSE(aktion->icon().name().isEmpty()); // a named icon of the theme
        const QImage bild = aktion->icon().pixmap(24, 24).toImage();
        EXPECT_FALSE(bild.isNull());
        for (const auto& [name, anderes] : bilder)
            EXPECT_NE(bild, anderes) << "same picture as " << name.toStdString();
        bilder.emplace_back(aktion->objectName(), bild);
    }
    EXPECT_EQ(bilder.size(), 18u);
}

TEST_F(MainWindowTest, ToolbarHasItsEighteenKeysWithBreakKeyHidden)
{
    KundenInp& w = starte();
    QStringList knoepfe;
    for (QAction* aktion : w.Toolbar1->actions()) {
        if (!aktion->isSeparator())
            knoepfe << aktion->objectName() + " " + aktion->toolTip() +
                           (aktion->isVisible() ? "" : " (hidden)");
    }
    EXPECT_EQ(knoepfe,
              QStringList(
                  {"AddKey Datensatz hinzufügen", "EditKey Datensatz ändern", "DelKey Datensatz löschen",
                   "SeekKey Datensatz suchen", "SortKey Daten sortieren nach...", "ViewKey Überblick",
                   "EtikettKey Etikett drucken", "GutschriftKey Überweisung drucken", "KontaktKey Kontakte",
                   "DatumKey Kalender einblenden", "FirstKey Erster Datensatz",
                   "PrevKey Vorheriger Datensatz", "NextKey Nächster Datensatz", "LastKey Letzter Datensatz",
                   "BreakKey Suche beenden (hidden)", "BestellKey Bestellung (aktueller Kunde)",
                   "AngebotKey Angebot an aktuellen Kunden", "EndKey Programm beenden"}));

    w.suchmodusAnzeigen(true);
    EXPECT_TRUE(w.Aktion("BreakKey")->isVisible());
    EXPECT_EQ(w.InfoPanel->text(), "Suche nach Datensätzen");
    w.Aktion("BreakKey")->trigger();
    EXPECT_FALSE(w.Aktion("BreakKey")->isVisible());
    EXPECT_EQ(w.InfoPanel->text(), "");
    EXPECT_FALSE(G().Suchmodus_Kunden);
}

TEST_F(MainWindowTest, CommandsOfWindowsNotBuiltStayDisabledUntilRegistered)
{
    KundenInp& w = starte();
    EXPECT_FALSE(w.Aktion("mnuStammFirma")->isEnabled());
    // The record half runs the customer commands: they are there from the start.
    EXPECT_TRUE(w.Aktion("AddKey")->isEnabled());
    EXPECT_TRUE(w.Aktion("mnuWorkAddKunde")->isEnabled());
    EXPECT_FALSE(w.Aktion("mnuDateiNeuJahr")->isEnabled()); // needs the carry-over procedure
    EXPECT_FALSE(w.Aktion("mnuStammMailversand")->isEnabled());
    EXPECT_FALSE(w.Aktion("mnuListDesigner1")->isEnabled());
    EXPECT_TRUE(w.Aktion("mnuDateiLoad")->isEnabled());

    registriere("mnuStammFirma");
    registerAltdatenImport(Altversion::V24,
                           [](foreign::ForeignSource&, QWidget*) { return Uebernahmeausgang{}; });
    Q_EMIT w.menuBar()->findChild<QMenu*>("mnuStamm")->aboutToShow();

    EXPECT_TRUE(w.Aktion("mnuStammFirma")->isEnabled());
    EXPECT_TRUE(w.Aktion("AddKey")->isEnabled());
    EXPECT_TRUE(w.Aktion("mnuWorkAddKunde")->isEnabled());
    EXPECT_TRUE(w.Aktion("mnuDateiNeuJahr")->isEnabled());
}

TEST_F(MainWindowTest, CommandsThatNeedADatabaseOnlySaySoWithoutOne)
{
    // Menu items and toolbar buttons marked as needing data, and one of each that does not.
    const QStringList mitDatenbank = {"mnuStammFirma",  "mnuArtikel",   "mnuWorkAddKunde",
                                      "AddKey",         "EtikettKey",   "mnuVendrakBestell",
                                      "mnuWorkBriefe1", "mnuStammSMTP", "mnuDateiCompact"};
    const QStringList ohneDatenbank = {"mnuStammMailText", "mnuSonstFarbe", "GutschriftKey",
                                       "mnuDateiMaster1"};
    KundenInp& w = starte();
    std::map<QString, int*> aufrufe;
    for (const QString& name : mitDatenbank + ohneDatenbank) {
        const Menuepunkt* punkt = findeMenuepunkt(name);
        const Werkzeugknopf* knopf = findeWerkzeugknopf(name);
        const QString fenster = punkt ? punkt->fenster : knopf->fenster;
        if (!fenster.isEmpty())
            aufrufe[name] = &registriere(fenster);
    }
    w.befehleAktualisieren();

    for (const QString& name : mitDatenbank) {
        boxes.clearShown();
        w.Aktion(name)->trigger();
        ASSERT_EQ(boxes.shownTexts(), QStringList{"Noch keine Datenbank geladen"}) << name.toStdString();
        EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Information);
        if (aufrufe.count(name)) {
            EXPECT_EQ(*aufrufe[name], 0) << name.toStdString();
        }
    }
    for (const QString& name : ohneDatenbank) {
        boxes.clearShown();
        w.Aktion(name)->trigger();
        EXPECT_TRUE(boxes.shown().isEmpty()) << name.toStdString();
        EXPECT_EQ(*aufrufe[name], 1) << name.toStdString();
    }
}

TEST_F(MainWindowTest, EveryCommandStartsWithoutADialogResult)
{
    KundenInp& w = starte();
    int gesehen = -1;
    registerWindow("mnuStammMailText", [&](QWidget*) { gesehen = G().Dialog_Ergebnis; });
    w.befehleAktualisieren();
    G().Dialog_Ergebnis = 1;

    w.Aktion("mnuStammMailText")->trigger();

    EXPECT_EQ(gesehen, 0);
}

TEST_F(MainWindowTest, HelpWindowsNeedNoDatabaseAndOpenModally)
{
    KundenInp& w = starte();
    QStringList geoeffnet;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            geoeffnet << dialog->metaObject()->className();
            dialog->reject();
        }
    });
    schliesser.start(5);

    for (const char* befehl : {"mnuSonstKal", "DatumKey", "mnuSonstCopyright", "mnuSonstTastatur"})
        w.Aktion(befehl)->trigger();

    EXPECT_EQ(geoeffnet,
              QStringList({"zv::frmKalender", "zv::frmKalender", "zv::Copyright", "zv::Tastatur"}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

class KeyTest : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        startdatei(firma("Firma.mdb", {"Ahrens"}));
        starte();
        fenster->show();
        artikel = &registriere("mnuArtikel");
        fenster->befehleAktualisieren();
    }
    void taste(Qt::Key key, QWidget* ziel = nullptr) { QTest::keyRelease(ziel ? ziel : fenster.get(), key); }

    int* artikel = nullptr;
    // How often the record half ran the procedure since the start.
    qsizetype aufrufe(const char* prozedur) const { return haelfte().aufrufe.count(prozedur); }
};

TEST_F(KeyTest, FunctionAndBrowseKeysRunTheirCommandsFromAnyControl)
{
    ASSERT_TRUE(G().DB_Offen);
    taste(Qt::Key_F2);
    taste(Qt::Key_F6, fenster->Kundenhaelfte());
    taste(Qt::Key_PageDown);
    EXPECT_EQ(aufrufe("AddDaten"), 1);
    EXPECT_EQ(aufrufe("NextDaten"), 1);
    EXPECT_EQ(*artikel, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(KeyTest, KeysDoNothingWhileARecordIsEditedOrWithoutDatabase)
{
    G().Edit_Modus = true;
    fenster->befehleSperren(true);
    taste(Qt::Key_F2);
    taste(Qt::Key_PageDown);
    EXPECT_EQ(aufrufe("AddDaten"), 0);
    EXPECT_EQ(aufrufe("NextDaten"), 0);
    // The ten items of the menu bar and the toolbar are locked; items inside the menus stay as they are.
    for (const char* name : {"mnuDatei", "mnuKunden", "mnuArtikel", "mnuLieferant", "mnuKasse", "mnuStamm",
                             "mnuVendrak", "mnuList", "mnuStatistik", "mnuSonst"})
        EXPECT_FALSE(fenster->Aktion(name)->isEnabled()) << name;
    EXPECT_FALSE(fenster->Toolbar1->isEnabled());

    G().Edit_Modus = false;
    G().Neu_Modus = true;
    taste(Qt::Key_F2);
    EXPECT_EQ(aufrufe("AddDaten"), 0);

    G().Neu_Modus = false;
    fenster->befehleSperren(false);
    EXPECT_TRUE(fenster->Aktion("mnuDatei")->isEnabled());
    EXPECT_TRUE(fenster->Aktion("mnuArtikel")->isEnabled());
    EXPECT_TRUE(fenster->Toolbar1->isEnabled());

    G().DB_Offen = false;
    taste(Qt::Key_F2);
    EXPECT_EQ(aufrufe("AddDaten"), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(KeyTest, OrderCommandsHandOverWhetherTheOrderIsCollective)
{
    haelfte().aufrufe.clear();
    menue("mnuVendrakSammelNeu");
    menue("mnuVendrakBestell");
    G().Beleg_Sammelrechnung = true;
    taste(Qt::Key_F5);
    G().Beleg_Sammelrechnung = true;
    menue("BestellKey");

    // The record half logs a collective invoice as "Sammelrechnung".
    EXPECT_EQ(haelfte().aufrufe,
              QStringList({"Sammelrechnung", "BestellDaten", "BestellDaten", "BestellDaten"}));
}

TEST_F(KeyTest, ContactsNeedACurrentCustomer)
{
    QString kunde;
    registerWindow("KontaktInp", [&](QWidget*) { kunde = G().Kontakt_Kundennummer; });
    fenster->befehleAktualisieren();

    menue("KontaktKey");
    EXPECT_EQ(kunde, "1");

    G().FirmenDB->execute("DELETE FROM Kunden_Tabelle");
    fenster->kundenansichtAktualisieren(false);
    kunde.clear();
    menue("KontaktKey");
    EXPECT_EQ(kunde, "");
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Zuerst einen Datensatz auswählen"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Warning);
}

} // namespace
} // namespace zv
