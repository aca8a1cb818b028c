#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv
{
namespace
{

using A = Menueart;

// A command that a registered window runs, under its own control name.
Menuepunkt fenster(const char* name, const char* titel, int gruppe, bool db = true)
{
    return {QString::fromUtf8(name),
            QString::fromUtf8(titel),
            gruppe,
            db,
            A::Befehl,
            QString::fromUtf8(name),
            {}};
}

// A command of a customer procedure of the main window, registered under the procedure's name.
Menuepunkt prozedur(const char* name, const char* titel, int gruppe, const char* prozedurname)
{
    return {QString::fromUtf8(name),
            QString::fromUtf8(titel),
            gruppe,
            true,
            A::Befehl,
            QString::fromUtf8(prozedurname),
            {}};
}

// A command that the main window runs itself.
Menuepunkt eigen(const char* name, const char* titel, int gruppe, bool db = false)
{
    return {QString::fromUtf8(name), QString::fromUtf8(titel), gruppe, db, A::Befehl, {}, {}};
}

Menuepunkt besonders(const char* name, const char* titel, int gruppe, Menueart art)
{
    return {QString::fromUtf8(name), QString::fromUtf8(titel), gruppe, false, art, {}, {}};
}

Menuepunkt untermenue(const char* name, const char* titel, int gruppe, std::vector<Menuepunkt> punkte)
{
    return {QString::fromUtf8(name), QString::fromUtf8(titel), gruppe, false, A::Untermenue, {},
            std::move(punkte)};
}

std::vector<Menuepunkt> Menue_Datei()
{
    return {
        eigen("mnuDateiLoad", "&Datenbank/Firma laden", 1),
        eigen("mnuDateiCreate", "&Neue Datenbank/Firma", 2),
        eigen("mnuDateiNeuJahr", "Neues Jahr/Daten übernehmen", 3, true),
        eigen("mnuDateiCompact", "Entrümpeln/Reparieren", 4, true),
        eigen("mnuDateiEnd", "&Beenden", 5),
    };
}

std::vector<Menuepunkt> Menue_Kunden_Import()
{
    return {
        fenster("mnuKunImp1", "MS-Access", 1, false),      fenster("mnuKunImp2", "dBase III", 2, false),
        fenster("mnuKunImp3", "dBase IV", 2, false),       fenster("mnuKunImp4", "dBase 5.0", 2, false),
        fenster("mnuKunImpExcel3", "Excel 3.0", 3, false), fenster("mnuKunImpExcel4", "Excel 4.0", 3, false),
        fenster("mnuKunImpExcel5", "Excel 5.0", 3, false), fenster("mnuKunImpExcel97", "Excel 97", 3, false),
        fenster("mnuKunImp5", "Foxpro 2.0", 4, false),     fenster("mnuKunImp6", "Foxpro 2.5", 4, false),
        fenster("mnuKunImp7", "Foxpro 2.6", 4, false),     fenster("mnuKunImp8", "Foxpro 3.0", 4, false),
        fenster("mnuKunImp9", "Paradox 3.x", 5, false),    fenster("mnuKunImp10", "Paradox 4.x", 5, false),
        fenster("mnuKunImp11", "Paradox 5.x", 5, false),   fenster("mnuKunImp12", "Textdatei (;)", 6, false),
    };
}

std::vector<Menuepunkt> Menue_Kunden()
{
    return {
        prozedur("mnuWorkAddKunde", "Hinzufügen", 1, "AddDaten"),
        prozedur("mnuWorkEditKunde", "Ändern", 1, "EditDaten"),
        prozedur("mnuWorkDelKunde", "Löschen", 1, "DelDaten"),
        prozedur("mniWorkSeekKunde", "Suchen", 1, "SeekDaten"),
        prozedur("mnuWorkSortKunde", "Sortieren", 1, "SortDaten"),
        prozedur("mnuWorkViewKunden", "Überblick", 2, "ViewDaten"),
        fenster("mnuWorkBriefe1", "&Briefe", 3),
        eigen("mnuWorkWordpad", "Wordpad", 3),
        fenster("mnuWorkEtk", "Etiketten", 4),
        fenster("mnuWorkListen", "Listen", 5),
        fenster("mnuWorkGut", "SEPA-Überweisung", 6),
        fenster("mnuDateiMaster1", "Master-Überweisung", 6, false),
        fenster("mnuWorkEmpfaenger", "Empfänger-Adressen", 7),
        fenster("mnuWorkVendrakgeber", "Vendrakgeber-Adressen", 7),
        fenster("mnuWorkBankverb", "Bankverbindungen", 7),
        fenster("mnuWorkGrNamen1", "Gruppennamen eingeben", 8),
        fenster("mnuWorkStichworte1", "Stichworte eingeben", 8),
        fenster("mnuWorkFreifeld1", "Freifeld-Namen", 8),
        fenster("mnuWorkAusbl1", "Felder ausblenden", 8),
        untermenue("mnuWorkKunImp", "Import", 9, Menue_Kunden_Import()),
        untermenue(
            "mnuWorkKunExp", "Export", 10,
            {fenster("mnuWorkKunExp1", "Textdatei (;)", 1), fenster("mnuWorkKunExp2", "Textdatei (Tab)", 1)}),
        prozedur("mnuKundeKontaktInp", "Kontakte", 11, "KontaktInp"),
        fenster("mnuKontakteDel", "Kontakte löschen bis", 11),
        fenster("mnuKonStichworte", "Stichworte", 11),
    };
}

std::vector<Menuepunkt> Menue_Stammdaten()
{
    return {
        fenster("mnuWorkAnreden", "Anreden", 1),
        fenster("mnuWorkBriefAnreden", "Briefanreden", 1),
        fenster("mnuWorkBank", "Banknamen", 2),
        fenster("mnuStammFirma", "Firmendaten", 3),
        fenster("mnuStammLiefer", "Lieferbedingungen", 4),
        fenster("mnuStammVersandart", "Versandart", 4),
        fenster("mnuStammVerkäufer", "Mitarbeiter/Verkäufer", 4),
        fenster("mnuStammWerbung", "Werbetext", 4),
        fenster("mnuVendrakZahlart", "Zahlungsbedingungen", 5),
        fenster("mnuVendrakZahlweg", "Zahlungsweg", 5),
        fenster("mnuWorkUmsatz", "Steuersätze", 6),
        fenster("mnuVendrakKosten", "Nebenkosten", 7),
        fenster("mnuStammTextbausteine", "Textbausteine", 8),
        fenster("mnuStammReNummer", "Nummernkreise", 9),
        fenster("mnuStammKonten", "Sachkonten", 10),
        fenster("mnuStammViewKonten", "Überblick", 10),
        fenster("mnuStammPlzImport", "Postleitzahlen/Orte importieren", 11),
        fenster("mnuStammPlzInp", "Postleitzahl hinzufügen", 11),
        besonders("mnuStammMailversand", "Stammdaten Mailversand (Formulare)", 12, A::Abgeschaltet),
        fenster("mnuStammMailText", "E-Mail-Text (Formulare)", 12, false),
        fenster("mnuStammSMTP", "Stammdaten (SMTP)", 13),
    };
}

std::vector<Menuepunkt> Menue_Vendrak()
{
    return {
        prozedur("mnuVendrakBestell", "Bestellung/Vendrak", 1, "BestellDaten"),
        prozedur("mnuVendrakSammelNeu", "Sammelvendrak neu", 2, "BestellDaten"),
        fenster("mnuVendrakSammelView", "Sammelvendrak-Überblick", 2),
        prozedur("mnuVendrakAng", "Angebot", 3, "AngebotDaten"),
        fenster("mnuVendrakView", "Angebot-Überblick/Angebot übernehmen", 3),
        fenster("mnuVendrakView1", "Rechnungen-Überblick", 4),
        fenster("mnuVendrakEingang", "Zahlungseingänge", 5),
        fenster("mnuVendrakFormulare", "Voreinstellungen Formulare", 6),
        fenster("mnuVendrakFormDesign", "Formular-Designer für Angebote und Rechnungen", 7),
        fenster("mnuVendrakDesign2", "Listen-Designer für Angebote und Rechnungen", 8),
        fenster("mnuVendrakPrint2", "Liste drucken", 8),
        fenster("mnuVendrakMahnung", "Mahnungen", 9),
        fenster("mnuVendrakVorein", "Voreinstellungen", 9),
        fenster("mnuVendrakDesign3", "Formular-Designer für Mahnungen", 9),
        fenster("mnuVendrakDTA", "Belegloser Datenträgeraustausch", 10),
        fenster("mnuVendrakSerienMail", "Serien- E-Mail", 11),
    };
}

std::vector<Menuepunkt> Menue_Listen()
{
    return {
        besonders("mnuListDesigner1", "Listendesigner", 1, A::Abgeschaltet),
        fenster("mnuListArt1", "Artikelbewegung", 1),
        fenster("mnuListArt3", "Artikel-Umsatzliste", 1),
        fenster("mnuListArt7", "Artikelgruppen-Umsatzliste", 1),
        fenster("mnuListArt4", "Artikel-Lieferantenliste1", 1),
        fenster("mnuListArt5", "Artikel-Lieferantenliste2", 1),
        fenster("mnuListArt6", "Artikel-Bestandliste", 1),
        fenster("mnuListKunde1", "Kunden-Adressenliste", 2),
        fenster("mnuListKunde2", "Kunden-Telefonliste", 2),
        fenster("mnuListLiefer1", "Lieferanten-Adressenliste", 3),
        fenster("mnuListLiefer2", "Lieferanten-Telefonliste", 3),
        fenster("mnuListVendrak3", "Vendräke von/bis", 4),
        fenster("mnuListVendrak4", "Vendräke mit Mehrwertsteuer", 5),
        fenster("mnuListVendrakMwstDetail", "Vendräke mit Mehrwertsteuer (Detail)", 5),
        fenster("mnuListVendrak1", "Offene Vendräke (nach Artikel sortiert)", 6),
        fenster("mnuListVendak2", "Offene Vendräke (nach Kunden sortiert)", 6),
        fenster("mnuListVendrak5", "Vendräke des aktuellen Kunden", 7),
        fenster("mnuListKunden", "Kunden eines Artikels", 7),
        fenster("mnuListVendrak6", "Umsätze der Kunden von/bis", 8),
        fenster("mnuListAng1", "Angebote von/bis", 9),
        fenster("mnuListProvision1", "Provision Mitarbeiter", 10),
    };
}

// The charts of customers, articles and suppliers each in a menu of their own, then the revenue.
std::vector<Menuepunkt> Menue_Statistik()
{
    return {
        untermenue("mnuStat1", "Kunden", 1,
                   {fenster("mnuStat1Gruppen", "Gruppennamen", 1),
                    fenster("mnuStat1Stichworte", "Stichworte", 1),
                    fenster("mnuStat1Bund", "Bundesländer", 1), fenster("mnuStat1Plz", "Postleitzahlen", 1),
                    fenster("mnuStat1Land", "Länder", 1)}),
        untermenue("mnuStat2", "Artikel", 1,
                   {fenster("mnuStat2Umsatz1", "Netto-Umsatz pro Quartal", 1),
                    fenster("mnuStat2Umsatz2", "Netto-Umsatz pro Monat", 1),
                    fenster("mnuStatMenge1", "Menge pro Quartal", 1),
                    fenster("mnuStat2Menge2", "Menge pro Monat", 1)}),
        untermenue("mnuStat3", "Lieferanten", 1,
                   {fenster("mnuStat3Plz", "Postleitzahlen", 1), fenster("mnuStat3Land", "Länder", 1)}),
        fenster("mnuStatMonat", "Monatumsatz", 2),
        fenster("mnuStatQuartal", "Quartalumsatz", 2),
        fenster("mnuStatJahr", "Jahresumsatz", 2),
    };
}

std::vector<Menuepunkt> Menue_Sonstiges()
{
    return {
        eigen("mnuSonstAktiv", "&Aktive Datei", 1),
        eigen("mnuSonstDel", "&Pfad löschen", 1),
        eigen("mnuSonstKal", "&Kalender", 2),
        eigen("mnuSonstHand", "&Handbuch", 3),
        eigen("mnuSonstDesigner", "Hilfe zum &Designer", 4),
        eigen("mnuSonstCopyright", "&Copyright", 5),
        eigen("mnuSonstTastatur", "&Tastaturbelegung", 6),
        fenster("mnuSonstFarbe", "Hintergrundfarbe", 7, false),
    };
}

void Sammle_Befehle(const std::vector<Menuepunkt>& punkte, std::vector<const Menuepunkt*>& befehle)
{
    for (const Menuepunkt& punkt : punkte) {
        if (punkt.art == Menueart::Untermenue)
            Sammle_Befehle(punkt.unterpunkte, befehle);
        else
            befehle.push_back(&punkt);
    }
}

// Adds the item to a menu or to the menu bar.
void Fuege_Hinzu(QWidget* ziel, const Menuepunkt& punkt, const std::function<void(const QString&)>& ausloesen)
{
    if (punkt.art == Menueart::Untermenue) {
        auto* menue = new QMenu(punkt.titel, ziel);
        menue->setObjectName(punkt.name);
        menue->menuAction()->setObjectName(punkt.name);
        ziel->addAction(menue->menuAction());
        int gruppe = punkt.unterpunkte.empty() ? 0 : punkt.unterpunkte.front().gruppe;
        for (const Menuepunkt& unterpunkt : punkt.unterpunkte) {
            if (unterpunkt.gruppe != gruppe)
                menue->addSeparator();
            gruppe = unterpunkt.gruppe;
            Fuege_Hinzu(menue, unterpunkt, ausloesen);
        }
        return;
    }
    auto* aktion = new QAction(punkt.titel, ziel);
    aktion->setObjectName(punkt.name);
    aktion->setEnabled(punkt.art != Menueart::Abgeschaltet);
    ziel->addAction(aktion);
    const QString name = punkt.name;
    QObject::connect(aktion, &QAction::triggered, ziel, [ausloesen, name] { ausloesen(name); });
}

} // namespace

const std::vector<Menuepunkt>& Hauptmenue()
{
    static const std::vector<Menuepunkt> leiste = {
        untermenue("mnuDatei", "&Datei", 1, Menue_Datei()),
        untermenue("mnuKunden", "&Kunden", 1, Menue_Kunden()),
        fenster("mnuArtikel", "Artikel", 1),
        fenster("mnuLieferant", "Lieferanten", 1),
        fenster("mnuKasse", "Kassenbuch", 1),
        untermenue("mnuStamm", "Stammdaten", 1, Menue_Stammdaten()),
        untermenue("mnuVendrak", "&Vendrak", 1, Menue_Vendrak()),
        untermenue("mnuList", "Listen", 1, Menue_Listen()),
        // Alt+S saves the customer being edited: the charts take Alt+T.
        untermenue("mnuStatistik", "S&tatistik", 1, Menue_Statistik()),
        untermenue("mnuSonst", "Sonstiges", 1, Menue_Sonstiges()),
    };
    return leiste;
}

std::vector<const Menuepunkt*> alleMenuebefehle()
{
    std::vector<const Menuepunkt*> befehle;
    Sammle_Befehle(Hauptmenue(), befehle);
    return befehle;
}

const Menuepunkt* findeMenuepunkt(const QString& name)
{
    for (const Menuepunkt* punkt : alleMenuebefehle()) {
        if (punkt->name == name)
            return punkt;
    }
    return nullptr;
}

void baueHauptmenue(QMenuBar* leiste, const std::function<void(const QString& name)>& ausloesen)
{
    for (const Menuepunkt& punkt : Hauptmenue())
        Fuege_Hinzu(leiste, punkt, ausloesen);
}

} // namespace zv
