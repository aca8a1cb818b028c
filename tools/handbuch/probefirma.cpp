#include "handbuch/probefirma.h"

#include "app/main_module.h"
#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "app/state/settings_files.h"
#include "app/state/window_registry.h"
#include "bookkeeping/store/buchungsablage.h"
#include "bookkeeping/store/kassen_datei.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_speichern.h"
#include "documents/store/positionen_buchen.h"
#include "documents/store/positions_betraege.h"
#include "documents/store/positions_erfassung.h"
#include "platform/db/database/database.h"
#include "platform/format/date_text.h"
#include "program/alle_fenster.h"
#include "schema/firm_database.h"
#include "schema/own_tables.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>

namespace zv::handbuch
{
namespace
{

void kopiereLayouts(const QString& von, const QString& nach)
{
    for (const QString& name : QDir(von).entryList(QDir::Files))
        QFile::copy(QDir(von).filePath(name), QDir(nach).filePath(name));
}

void stammdaten(db::Database& db)
{
    const QString ust = QStringLiteral(
        "INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) VALUES (?, ?, ?, 0)");
    db.execute(ust, {QStringLiteral("voll"), QStringLiteral("19 %"), QStringLiteral("19,00")});
    db.execute(ust, {QStringLiteral("ermäßigt"), QStringLiteral("7 %"), QStringLiteral("7,00")});

    const QString kunde = QStringLiteral(
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, Telefon, E_Mail, "
        "Anrede, Briefanrede, Gruppe) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.execute(kunde, {QStringLiteral("500000"), QStringLiteral("Bäckerei Adler GmbH"), QString(),
                       QStringLiteral("Hafenstraße 12"), QStringLiteral("24103"), QStringLiteral("Kiel"),
                       QStringLiteral("0431 123456"), QStringLiteral("info@baeckerei-adler.de"),
                       QStringLiteral("Firma"), QStringLiteral("Sehr geehrte Damen und Herren,"),
                       QStringLiteral("Handel")});
    db.execute(kunde, {QStringLiteral("500001"), QStringLiteral("Berger"), QStringLiteral("Marion"),
                       QStringLiteral("Lindenweg 4"), QStringLiteral("24937"), QStringLiteral("Flensburg"),
                       QStringLiteral("0461 98765"), QString(), QStringLiteral("Frau"),
                       QStringLiteral("Sehr geehrte Frau Berger,"), QStringLiteral("Privat")});
    db.execute(kunde, {QStringLiteral("500002"), QStringLiteral("Zander Metallbau KG"), QString(),
                       QStringLiteral("Industrieweg 7"), QStringLiteral("23552"), QStringLiteral("Lübeck"),
                       QStringLiteral("0451 55443"), QStringLiteral("kontakt@zander-metall.de"),
                       QStringLiteral("Firma"), QStringLiteral("Sehr geehrte Damen und Herren,"),
                       QStringLiteral("Handwerk")});
    db.execute(QStringLiteral("UPDATE Version_Tabelle SET AktKundenNummer = 500003"));
    const QString kontakt = QStringLiteral(
        "INSERT INTO Kontakte_Tabelle (Datum, von_Zeit, bis_Zeit, Kontakt_mit, Betreff, Stichwort, Kurztext, "
        "Text, Datensatz_IdentNr, Kontakt_IdentNr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '500000', ?)");
    const QDate heute = QDate::currentDate();
    db.execute(kontakt, {heute.addDays(-9).startOfDay(), QStringLiteral("09:30"), QStringLiteral("09:45"),
                         QStringLiteral("Herr Adler"), QStringLiteral("Anfrage Regalbau"),
                         QStringLiteral("Angebot"), QStringLiteral("Regale für den Verkaufsraum"),
                         QStringLiteral("Wünscht ein Angebot über drei Wandregale."), 1});
    db.execute(kontakt, {heute.addDays(-2).startOfDay(), QStringLiteral("14:00"), QStringLiteral("14:20"),
                         QStringLiteral("Frau Adler"), QStringLiteral("Liefertermin"),
                         QStringLiteral("Termin"), QStringLiteral("Lieferung nächste Woche"),
                         QStringLiteral("Lieferung der Winkelverbinder bestätigt."), 2});
    for (const char* gruppe : {"Handel", "Handwerk", "Privat"})
        db.execute(QStringLiteral("INSERT INTO K_Grname_Tabelle (Gruppenname) VALUES (?)"),
                   {QString::fromUtf8(gruppe)});

    const QString artikel = QStringLiteral(
        "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Einheit, Artikelgruppe, Lagerartikel, "
        "AktBestand, Mindestbestand, Einkaufspreis) VALUES (?, ?, ?, ?, 1, ?, ?, ?)");
    db.execute(artikel,
               {QStringLiteral("A-100"), QStringLiteral("Holzschraube 4 x 40, 100 Stück"),
                QStringLiteral("Pck."), QStringLiteral("Befestigung"), 120, 20, QStringLiteral("3,20")});
    db.execute(artikel,
               {QStringLiteral("A-200"), QStringLiteral("Winkelverbinder verzinkt"), QStringLiteral("Stück"),
                QStringLiteral("Befestigung"), 340, 50, QStringLiteral("0,85")});
    db.execute(artikel, {QStringLiteral("B-10"), QStringLiteral("Montagestunde"), QStringLiteral("Std."),
                         QStringLiteral("Dienstleistung"), 0, 0, QString()});

    const QString lieferant = QStringLiteral(
        "INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma, Strasse, Plz, Ort, Telefon, "
        "Ansprechpartner) VALUES (?, ?, ?, ?, ?, ?, ?)");
    db.execute(lieferant, {QStringLiteral("600000"), QStringLiteral("Nordholz Großhandel"),
                           QStringLiteral("Am Kai 3"), QStringLiteral("20457"), QStringLiteral("Hamburg"),
                           QStringLiteral("040 778899"), QStringLiteral("Herr Petersen")});
    db.execute(lieferant,
               {QStringLiteral("600001"), QStringLiteral("Eisenwaren Krüger"),
                QStringLiteral("Bahnhofstraße 21"), QStringLiteral("24534"), QStringLiteral("Neumünster"),
                QStringLiteral("04321 4455"), QStringLiteral("Frau Krüger")});

    db.execute(
        QStringLiteral("INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, Vorname, Ort, Provision, "
                       "GUID_IdentNr) VALUES (?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("1"), QStringLiteral("Hansen"), QStringLiteral("Jens"), QStringLiteral("Kiel"),
         QStringLiteral("5,00"), QStringLiteral("{6A1F7C2E-0B8D-4E55-9B3A-2C4D5E6F7A81}")});

    db.execute(QStringLiteral("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Zusatz1, F_Strasse, F_Plz, F_Ort, "
                              "F_Telefon1, F_EMail, F_Steuernummer, F_Finanzamt, F_Bank1, F_BIC1, F_IBAN1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("Tischlerei Lorenz"), QStringLiteral("Inh. Anna Lorenz"),
                QStringLiteral("Werftstraße 5"), QStringLiteral("24148"), QStringLiteral("Kiel"),
                QStringLiteral("0431 700800"), QStringLiteral("info@tischlerei-lorenz.de"),
                QStringLiteral("19/123/45678"), QStringLiteral("Finanzamt Kiel"),
                QStringLiteral("Förde Sparkasse"), QStringLiteral("NOLADE21KIE"),
                QStringLiteral("DE02210501700012345678")});

    // The firm's bank as the cash book's first bank place.
    db.execute(QStringLiteral("INSERT INTO Bankname_Tabelle (Bank1, BIC1, IBAN1) VALUES (?, ?, ?)"),
               {QStringLiteral("Förde Sparkasse"), QStringLiteral("NOLADE21KIE"),
                QStringLiteral("DE02210501700012345678")});

    const QString konto = QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, "
                                         "Buchungstext, EA_Konto) VALUES (?, ?, ?, ?, ?)");
    db.execute(konto,
               {4930, QStringLiteral("Bürobedarf"), 2, QStringLiteral("Büromaterial"), QStringLiteral("A")});
    db.execute(konto,
               {4210, QStringLiteral("Miete"), 0, QStringLiteral("Miete Werkstatt"), QStringLiteral("A")});
    db.execute(konto,
               {8400, QStringLiteral("Erlöse 19 %"), 2, QStringLiteral("Verkauf"), QStringLiteral("E")});
    db.execute(konto, {1360, QStringLiteral("Geldtransit"), QVariant(), QVariant(), QStringLiteral("N")});
    db.execute(konto,
               {4830, QStringLiteral("Abschreibungen"), 0, QStringLiteral("AfA"), QStringLiteral("A")});
    // Bought in January, linear (the window stores a ticked option as -1): eight full years of 600,00
    // each, as the window's schedule gives them.
    db.execute(
        QStringLiteral("INSERT INTO Anlagen_Tabelle (Anlagenummer, Bezeichnung, gekauft_bei, "
                       "Anschaffungsdatum, Anschaffungswert, Nutzungsdauer, Geringwertig, Linear, "
                       "Degressiv, Afa_Konto, Betrag_1Jahr, Betrag_2Jahr, Betrag_3Jahr, Betrag_4Jahr, "
                       "Betrag_5Jahr, Betrag_6Jahr, Betrag_7Jahr, Betrag_8Jahr) VALUES (1, ?, ?, ?, ?, "
                       "?, 0, -1, 0, 4830, '600,00', '600,00', '600,00', '600,00', '600,00', '600,00', "
                       "'600,00', '600,00')"),
        {QStringLiteral("Formatkreissäge"), QStringLiteral("Nordholz Großhandel"),
         QDate(QDate::currentDate().year(), 1, 10).startOfDay(), QStringLiteral("4800,00"),
         QStringLiteral("8")});
}

// An invoice of two positions at 19 %.
void rechnung(db::Database& db, const QString& nummer, const QString& kunde, const QStringList& anschrift,
              const QDate& datum, const QDate& ziel)
{
    // Each document begins with an empty work table, as in the editor.
    belege::leereArbeitstabelle(db);
    int naechste = 1;
    auto position = [&](const char* artikel, const char* bezeichnung, const char* menge, const char* preis) {
        belege::Stammeingabe e;
        e.felder[0] = QString::fromUtf8(artikel);
        e.felder[1] = QString::fromUtf8(bezeichnung);
        e.felder[3] = QString::fromUtf8(menge);
        e.felder[11] = QString::fromUtf8(preis);
        e.felder[12] = QStringLiteral("19");
        // Prices as the firm states them (its price mode), as the editor takes them.
        const auto erfasst = belege::erfasseStammartikel(e, belege::aktuellerPreismodus());
        if (const auto* p = std::get_if<belege::Position>(&erfasst))
            belege::speicherePosition(db, *p, belege::Platzierung::Anhaengen, 0, naechste);
    };
    position("A-100", "Holzschraube 4 x 40, 100 Stück", "4", "6,90");
    position("A-200", "Winkelverbinder verzinkt", "25", "1,75");
    belege::Belegauftrag auftrag;
    auftrag.art = 2;
    auftrag.kundennummer = kunde;
    belege::Belegkopf kopf;
    kopf.bestelldatum = datum.toString(QStringLiteral("dd.MM.yyyy"));
    kopf.rechnungsdatum = kopf.bestelldatum;
    kopf.zahlungsziel = ziel.toString(QStringLiteral("dd.MM.yyyy"));
    kopf.nummer = nummer;
    for (int i = 0; i < anschrift.size() && i < static_cast<int>(kopf.anschrift.size()); ++i)
        kopf.anschrift[i] = anschrift[i];
    belege::speichereBeleg(db, auftrag, kopf, QStringLiteral("EUR"));
    belege::leereArbeitstabelle(db);
}

// This year's cash book with a few bookings of cash (place 5) and bank (place 1).
void kassenbuch(const QString& firma)
{
    const int jahr = QDate::currentDate().year();
    db::Database datei = kasse::Neue_Konto_Datenbank(kasse::kassenDateiPfad(firma, jahr));
    kasse::Buchungsablage ablage(datei);
    struct Zeile {
        int monat, tag;
        const char* beleg;
        int konto;
        const char* text;
        int satz;
        const char* betrag;
        const char* mwst;
        int ort;
        const char* art;
    };
    const Zeile zeilen[] = {
        {1, 2, "1", 4210, "Miete Werkstatt Januar", 0, "650,00", nullptr, 0, "A"},
        {1, 9, "2", 4930, "Papier und Ordner", 2, "47,60", "7,60", 5, "A"},
        {1, 15, "3", 8400, "Barverkauf Schrauben", 2, "35,70", "5,70", 5, "E"},
        {1, 20, "4", 8400, "Rechnung 399998 Zander", 2, "1190,00", "190,00", 0, "E"},
    };
    for (const Zeile& z : zeilen) {
        kasse::Buchung b;
        const QDate tag(jahr, z.monat, z.tag);
        b.Belegdatum = tag.toString(QStringLiteral("dd.MM.yyyy"));
        b.Belegnummer = QString::fromLatin1(z.beleg);
        b.Afa_Konto = z.konto;
        b.Buchungstext = QString::fromUtf8(z.text);
        b.Steuersatz = z.satz;
        b.Betrag = format::Decimal::fromText(QString::fromLatin1(z.betrag));
        if (z.mwst)
            b.Mwst = format::Decimal::fromText(QString::fromLatin1(z.mwst));
        b.Kasse_Bank = z.ort;
        b.Ein_Aus = QString::fromLatin1(z.art);
        b.Sort_Datum1 = format::ToSortNumber(tag);
        b.Sort_Datum2 = b.Sort_Datum1;
        ablage.fuegeEin(b);
    }
}

} // namespace

Probefirma::Probefirma(const QString& layoutordner, const QString& datenordner)
    : daten_(datenordner.isEmpty() ? temporaer_.path() : datenordner)
{
    if (!datenordner.isEmpty()) {
        QDir(datenordner).removeRecursively();
        QDir().mkpath(datenordner);
    }
    resetGlobalState();
    clearWindowRegistry();
    G().AppPfad = programm_.path();
    kopiereLayouts(layoutordner, programm_.path());
    {
        db::Database db = schema::createFirmDatabase(firmendatei());
        schema::updateOwnTables(db);
        stammdaten(db);
        liesWaehrung(db);
        // Today's invoice of the first customer, and one of the third that is overdue.
        const QDate heute = QDate::currentDate();
        rechnung(db, QString::fromLatin1(Rechnungsnummer), QStringLiteral("500000"),
                 {QStringLiteral("Bäckerei Adler GmbH"), QStringLiteral("Hafenstraße 12"), QString(),
                  QStringLiteral("24103 Kiel")},
                 heute, heute.addDays(14));
        rechnung(db, QStringLiteral("400001"), QStringLiteral("500002"),
                 {QStringLiteral("Zander Metallbau KG"), QStringLiteral("Industrieweg 7"), QString(),
                  QStringLiteral("23552 Lübeck")},
                 heute.addDays(-45), heute.addDays(-31));
    }
    kassenbuch(firmendatei());
    schreibeCopyrightConf(false);
    schreibeStartdatei(firmendatei());
    registriereAlleFenster();
    haupt_ = Start(programm_.path());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

Probefirma::~Probefirma()
{
    haupt_.reset();
    clearWindowRegistry();
    resetGlobalState();
}

QString Probefirma::importdatei() const
{
    const QString pfad = QDir(daten_).filePath(QStringLiteral("Kunden.txt"));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write("Kundennummer;Name;Vorname;Strasse;PLZ;Ort;\r\n"
                    "K-17;Hoffmann;Petra;Marktplatz 2;24534;Neumünster;\r\n"
                    "K-18;Wulf Elektro;;Gartenstraße 9;24768;Rendsburg;\r\n");
    }
    return pfad;
}

QString Probefirma::firmendatei() const
{
    return QDir(daten_).filePath(QStringLiteral("Tischlerei Lorenz.mdb"));
}

} // namespace zv::handbuch
