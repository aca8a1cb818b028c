#include "masterdata/druckmarkierung.h"

#include "platform/db/database.h"
#include "platform/db/sql_name.h"

namespace zv
{

const Markierart& kundenMarkierung()
{
    static const Markierart art{QStringLiteral("Kunden_Tabelle"),
                                QStringLiteral("Kundennummer"),
                                QStringLiteral("Datensätze auswählen"),
                                QStringLiteral("Auswahl nicht möglich, Datensatz besitzt keine Kundennummer"),
                                {{QStringLiteral("Kundennummer"), 1200},
                                 {QStringLiteral("Name_Firma"), 2500},
                                 {QStringLiteral("Vorname"), 2000},
                                 {QStringLiteral("Strasse"), 2300},
                                 {QStringLiteral("Land"), 600},
                                 {QStringLiteral("Plz"), 600},
                                 {QStringLiteral("Ort"), 2500},
                                 {QStringLiteral("Telefon"), 1500},
                                 {QStringLiteral("Telefax"), 1500},
                                 {QStringLiteral("LBestellung"), 1200},
                                 {QStringLiteral("Gruppe"), 2000},
                                 {QStringLiteral("Stichwort"), 2000}}};
    return art;
}

const Markierart& artikelMarkierung()
{
    static const Markierart art{QStringLiteral("Artikel_Tabelle"),
                                QStringLiteral("Bestellnummer"),
                                QStringLiteral("Artikel auswählen"),
                                QStringLiteral("Auswahl nicht möglich, Artikel besitzt keine Bestellnummer"),
                                {{QStringLiteral("Bestellnummer"), 2000},
                                 {QStringLiteral("Bezeichnung"), 3500},
                                 {QStringLiteral("Zusatz"), 4500},
                                 {QStringLiteral("Abmessungen"), 1600},
                                 {QStringLiteral("Grösse"), 1600},
                                 {QStringLiteral("Farbe"), 1600},
                                 {QStringLiteral("Artikelgruppe"), 2500},
                                 {QStringLiteral("Untergruppe"), 1600},
                                 {QStringLiteral("AktBestand"), 1100},
                                 {QStringLiteral("Mindestbestand"), 1500}},
                                true};
    return art;
}

const Markierart& lieferantenMarkierung()
{
    static const Markierart art{
        QStringLiteral("Lieferanten_Tabelle"),
        QStringLiteral("Lieferantennummer"),
        QStringLiteral("Lieferanten auswählen"),
        QStringLiteral("Auswahl nicht möglich, Datensatz besitzt keine Lieferantennummer"),
        {{QStringLiteral("Lieferantennummer"), 1800},
         {QStringLiteral("Name_Firma"), 3500},
         {QStringLiteral("Vorname"), 1800},
         {QStringLiteral("Strasse"), 3000},
         {QStringLiteral("Land"), 800},
         {QStringLiteral("Plz"), 1000},
         {QStringLiteral("Ort"), 2800}}};
    return art;
}

const Markierart& mitarbeiterMarkierung()
{
    static const Markierart art{
        QStringLiteral("Mitarbeiter_Tabelle"),
        QStringLiteral("Mitarbeiternummer"),
        QStringLiteral("Mitarbeiter/Verkäufer auswählen"),
        QStringLiteral("Auswahl nicht möglich, Datensatz besitzt keine Mitarbeiternummer"),
        {{QStringLiteral("Mitarbeiternummer"), 1800},
         {QStringLiteral("Name"), 2900},
         {QStringLiteral("Vorname"), 1900},
         {QStringLiteral("Strasse"), 3500},
         {QStringLiteral("Land"), 600},
         {QStringLiteral("Plz"), 800},
         {QStringLiteral("Ort"), 3500}}};
    return art;
}

int markiere(db::Database& firma, const Markierart& art, const QStringList& schluessel)
{
    const QString tabelle = db::quotedName(art.tabelle);
    db::Transaction transaktion(firma);
    firma.execute(QStringLiteral("UPDATE ") + tabelle +
                  QStringLiteral(" SET \"Statist1\" = 0 WHERE \"Statist1\" IS NULL OR \"Statist1\" <> 0"));
    int markiert = 0;
    const QString setzen = QStringLiteral("UPDATE ") + tabelle +
                           QStringLiteral(" SET \"Statist1\" = 1 WHERE ") + db::quotedName(art.schluessel) +
                           QStringLiteral(" = ?");
    for (const QString& nummer : schluessel) {
        if (!nummer.isEmpty())
            markiert += firma.execute(setzen, {nummer});
    }
    transaktion.commit();
    return markiert;
}

} // namespace zv
