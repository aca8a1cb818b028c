#include "masterdata/kinds/masterdata_kind.h"

#include "app/firm_database_commands.h"
#include "app/state/global_state.h"
#include "app/state/nummernzaehler.h"
#include "app/state/settings_files.h"
#include "masterdata/kinds/artikel_regeln.h"

#include <algorithm>
#include <iterator>

namespace zv
{

namespace
{
// How the customers' import reads each field: dates, the group and the keyword the firm knows, texts.
std::vector<ImportRead> customerReads(const MasterDataKind& k)
{
    std::vector<ImportRead> reads;
    for (int position = 0; position < k.fieldCount(); ++position) {
        const QString& field = k.fieldName(position);
        reads.push_back(k.isDate(position)                    ? ImportRead::Date
                        : field == QLatin1String("Gruppe")    ? ImportRead::KnownGroup
                        : field == QLatin1String("Stichwort") ? ImportRead::KnownKeyword
                                                              : ImportRead::Text);
    }
    return reads;
}

// How the articles' import reads each field: the commission flag, the stock figures, the stock-article
// flag, the price steps (a quantity step, then its price), the purchase prices and delivery times of
// the suppliers, texts.
ImportRead articleRead(int position)
{
    if (position == 13)
        return ImportRead::Provision;
    if (position == 14 || position == 15)
        return ImportRead::Stock;
    if (position == 16)
        return ImportRead::Flag;
    if (position == 18 || position == 82 || position == 84 || position == 88 || position == 90)
        return ImportRead::PurchasePrice;
    if (position >= 19 && position <= 78)
        return position % 2 == 1 ? ImportRead::QuantityStep : ImportRead::Price;
    if (position == 83 || position == 89)
        return ImportRead::DeliveryTime;
    return ImportRead::Text;
}

// The captions of an address: name, first name, addition, street, land (the postal code beside it
// without a caption of its own) and town.
std::vector<QString> anschriftBeschriftungen()
{
    return {QStringLiteral("Name/Firma:"), QStringLiteral("Vorname:"),      QStringLiteral("Zusatz:"),
            QStringLiteral("Strasse:"),    QStringLiteral("Land/Postlz.:"), QString(),
            QStringLiteral("Ort:")};
}
} // namespace

int MasterDataKind::positionOf(const QString& fieldName) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (fields[std::size_t(i)].Feldname.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

bool MasterDataKind::isDateField(const QString& fieldName) const
{
    const int position = positionOf(fieldName);
    return position >= 0 && fields[std::size_t(position)].Typ == 8;
}

bool MasterDataKind::isUpperCase(int position) const
{
    return std::find(upperCasePositions.begin(), upperCasePositions.end(), position) !=
           upperCasePositions.end();
}

const MasterDataKind& customerKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Kunden_Tabelle");
        const auto& all = Felder_Kunden();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Kunden);
        k.renameablePositions = {3, 10, 22, 23, 24, 25, 26, 27};
        k.captionTable = QStringLiteral("Freifeld_Tabelle1");
        k.filterTable = QStringLiteral("Filter_Tabelle");
        k.sortTable = QStringLiteral("Sort_Tabelle");
        k.hideTable = QStringLiteral("KundenAusbl_Tabelle");
        k.upperCasePositions = {5, 12, 33, 34};
        k.quickSearchPositions.assign(std::begin(KundenSchnellsuchfelder), std::end(KundenSchnellsuchfelder));
        k.quickSearchChosen = KundenSchnellsucheStart;
        k.defaultSort = QString::fromLatin1(Kunden_Standardsortierung);
        k.sortFile = QString::fromLatin1(Kunden_Sort_Datei);
        k.sortOrder = &GlobalState::Sortfolge_Kunden;
        k.sortChoice = &GlobalState::Sortierung_Kunden;
        k.quickSearchKept = true;
        // The box captions; the invoice address (8..14) has those of the delivery address (1..7).
        const std::vector<QString> anschrift = anschriftBeschriftungen();
        k.captions = {QStringLiteral("Kunden-Nr.:")};
        k.captions.insert(k.captions.end(), anschrift.begin(), anschrift.end());
        k.captions.insert(k.captions.end(), anschrift.begin(), anschrift.end());
        k.captions.insert(k.captions.end(), {QStringLiteral("Telefon:"),
                                             QStringLiteral("Telefax:"),
                                             QStringLiteral("E-Mail:"),
                                             QStringLiteral("Anrede:"),
                                             QStringLiteral("Briefanrede:"),
                                             QStringLiteral("Bundesland:"),
                                             QStringLiteral("Letzte Bestellung:"),
                                             QStringLiteral("Gruppe:"),
                                             QStringLiteral("Stichwort:"),
                                             QStringLiteral("Freifeld1:"),
                                             QStringLiteral("Freifeld2:"),
                                             QStringLiteral("Freifeld3:"),
                                             QStringLiteral("Datum:"),
                                             QStringLiteral("Preisgruppe:"),
                                             QStringLiteral("Rabatt (%):"),
                                             QString(),
                                             QString(),
                                             QStringLiteral("Kontoinhaber:"),
                                             QStringLiteral("IBAN:"),
                                             QStringLiteral("BIC:"),
                                             QStringLiteral("Bank:"),
                                             QStringLiteral("Bemerkung:")});
        k.keyField = QStringLiteral("Kundennummer");
        k.keyIndex = QStringLiteral("Kundennummer_Index");
        k.keyTaken = QStringLiteral("Kundennummer existiert schon");
        k.counterField = zaehler::feldname(zaehler::Zaehler::Kunde);
        k.overviewWidths = {1500, 2600, 2600, 2000, 2000, 800,  1000, 2000, 2600, 2600, 2000,
                            1600, 800,  1000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 1200,
                            2000, 2000, 2000, 2000, 2000, 0,    0,    0,    0,    0,    0,
                            0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
        k.marking = {QStringLiteral("Datensätze auswählen"),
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
        k.serialMail = {QStringLiteral("Mail.txt"), QStringLiteral("PrintAusw3"),
                        QStringLiteral("Filter_Kunden"),
                        QStringLiteral(" Vendräke konnten nicht versendet werden, da keine oder ungültige "
                                       "E-Mail-Adresse!")};
        k.importRules.windowStem = QStringLiteral("Import");
        k.importRules.numberName = QStringLiteral("Kundennummer");
        k.importRules.duplicateText =
            QStringLiteral("Import eines Datensatzes nicht möglich! Kundennummer %1 existiert schon");
        k.importRules.reads = customerReads(k);
        k.importRules.greyWizard = true;
        k.importRules.zeroedFields = {QStringLiteral("Kunde_Sperren")};
        return k;
    }();
    return kind;
}

const MasterDataKind& supplierKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Lieferanten_Tabelle");
        const auto& all = Felder_Lieferanten();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Lieferanten);
        k.filterTable = QStringLiteral("Lft_Filter_Tabelle");
        k.sortTable = QStringLiteral("Lft_Sort_Tabelle");
        k.hideTable = QStringLiteral("LieferAusbl_Tabelle");
        k.upperCasePositions = {6, 15, 25, 26, 29};
        k.quickSearchPositions = {0, 1, 2, 3, 4, 5, 7, 8};
        k.quickSearchChosen = 2;
        k.defaultSort = QStringLiteral("[Name_Firma],[Vorname],[Ort],[Strasse]");
        k.sortFile = QString::fromLatin1(Lieferanten_Sort_Datei);
        k.sortOrder = &GlobalState::Sortfolge_Lieferanten;
        k.keyboardHelp = {.objectName = QStringLiteral("TastaturLieferant"),
                          .title = {},
                          .keys = {QStringLiteral("<F2>: Lieferant neu hinzufügen"),
                                   QStringLiteral("<F3>: Lieferantendaten ändern (aktueller Lieferant)"),
                                   QStringLiteral("<F4>: Lieferant löschen"),
                                   QStringLiteral("<F5>: Lieferanten-Überblick")},
                          .after = {},
                          .gapsAfter = {}};
        k.keyField = QStringLiteral("Lieferantennummer");
        k.keyIndex = QStringLiteral("Lieferantennummer_Index");
        k.keyTaken = QStringLiteral("Lieferantennummer existiert schon");
        // The alternative address (11 to 19) stands under the captions of the address; the BIC stands
        // beside the IBAN.
        const std::vector<QString> anschrift = anschriftBeschriftungen();
        k.captions = {QStringLiteral("Lieferanten-Nr.:"), QStringLiteral("Kd-Nr. beim Lieferanten:")};
        k.captions.insert(k.captions.end(), anschrift.begin(), anschrift.end());
        k.captions.insert(k.captions.end(), {QStringLiteral("Telefon:"), QStringLiteral("Telefax:")});
        k.captions.resize(20);
        k.captions.insert(k.captions.end(),
                          {QStringLiteral("E-Mail"), QStringLiteral("Internet:"),
                           QStringLiteral("Ansprechpartner:"), QStringLiteral("Anrede:"),
                           QStringLiteral("Kontoinhaber:"), QStringLiteral("IBAN/BIC:"), QString(),
                           QStringLiteral("Bank:"), QStringLiteral("Zahlungsweg:"),
                           QStringLiteral("Währung:"), QStringLiteral("Bemerkung:")});
        // The alternative address, the remark and the print marks are hidden.
        k.overviewWidths = {1800, 2000, 3500, 1800, 2500, 3500, 800, 1000, 2800, 2000, 2000, 0,
                            0,    0,    0,    0,    0,    0,    0,   0,    3500, 3500, 2500, 1500,
                            3000, 2200, 1200, 3000, 1800, 1000, 0,   0,    0,    0};
        k.marking = {QStringLiteral("Lieferanten auswählen"),
                     QStringLiteral("Auswahl nicht möglich, Datensatz besitzt keine Lieferantennummer"),
                     {{QStringLiteral("Lieferantennummer"), 1800},
                      {QStringLiteral("Name_Firma"), 3500},
                      {QStringLiteral("Vorname"), 1800},
                      {QStringLiteral("Strasse"), 3000},
                      {QStringLiteral("Land"), 800},
                      {QStringLiteral("Plz"), 1000},
                      {QStringLiteral("Ort"), 2800}}};
        k.importRules.windowStem = QStringLiteral("ImpLiefer");
        k.importRules.numberName = QStringLiteral("Lieferantennummer");
        k.importRules.duplicateText = QStringLiteral("Lieferantennummer [%1] existiert schon");
        k.importRules.reads = std::vector<ImportRead>(std::size_t(k.fieldCount()), ImportRead::Text);
        return k; // suppliers' numbers are typed: no counter
    }();
    return kind;
}

const MasterDataKind& articleKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Artikel_Tabelle");
        const auto& all = Felder_Artikel();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Artikel);
        k.renameablePositions = {3, 4, 5, 6, 7, 8, 9};
        k.captionTable = QStringLiteral("Freifeld_Tabelle2");
        k.exportOmitsLast = 4; // Statist1..Statist3 and Bildpfad
        k.filterTable = QStringLiteral("Artikel_Filter_Tabelle");
        k.quickSearchPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        k.defaultSort = QStringLiteral("Bezeichnung");
        k.sortFile = QString::fromLatin1(Artikel_Sort_Datei);
        k.sortOrder = &GlobalState::Sortfolge_Artikel;
        // The box captions: the field's name, but for the boxes with a caption of their own and the
        // price steps, which have none; the fields after the boxes have no box.
        const char* const lieferant[] = {"Lieferant:",    "Lieferanten-Nr.:", "Bestell-Nr.:",
                                         "Bestellmenge:", "Lieferzeit:",      "Einkaufspreis:"};
        for (int box = 0; box < k.fieldCount(); ++box) {
            if (box >= artikel::Anzahl_Boxen ||
                (box >= artikel::Erste_Preisbox && box < artikel::Lieferant1)) {
                k.captions.emplace_back();
            } else if (box >= artikel::Lieferant1) {
                k.captions.push_back(
                    QString::fromUtf8(lieferant[(box - artikel::Lieferant1) % std::size(lieferant)]));
            } else if (box == artikel::AktBestand) {
                k.captions.push_back(QStringLiteral("Aktueller Bestand:"));
            } else if (box == artikel::Einkaufspreis) {
                k.captions.push_back(QStringLiteral("Einkaufspreis:"));
            } else {
                k.captions.push_back(k.fieldName(box) + QLatin1Char(':'));
            }
        }
        k.keyboardHelp = {.objectName = QStringLiteral("TastaturArtikel"),
                          .title = QStringLiteral("Tastaturbelegung"),
                          .keys = {QStringLiteral("<F2>: Artikel neu hinzufügen"),
                                   QStringLiteral("<F3>: Artikeldaten ändern (aktueller Artikel)"),
                                   QStringLiteral("<F4>: Artikel löschen"),
                                   QStringLiteral("<F5>: Artikel-Überblick")},
                          .after = {QStringLiteral("<F4>: Lieferant aus Stammdaten auswählen")},
                          .gapsAfter = {5, 11, 13}};
        k.keyField = QStringLiteral("Bestellnummer");
        k.keyIndex = QStringLiteral("Bestellnummer_Index");
        k.keyTaken = QStringLiteral("Bestellnummer existiert schon");
        // The fields 0 to 15; the overview hides every later field.
        k.overviewWidths = {2000, 3500, 4500, 2000, 1600, 1600, 1600, 0, 0, 0, 0, 2500, 1600, 0, 1100, 1500};
        k.marking = {QStringLiteral("Artikel auswählen"),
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
        k.importRules.windowStem = QStringLiteral("ImpArt");
        k.importRules.numberName = QStringLiteral("Artikelnummer");
        k.importRules.duplicateText = QStringLiteral("Artikelnummer [%1] existiert schon");
        k.importRules.trimsTexts = true;
        k.importRules.articleLines = true;
        k.importRules.namesRecordsWithoutNumber = false;
        for (int position = 0; position < k.fieldCount(); ++position)
            k.importRules.reads.push_back(articleRead(position));
        return k;
    }();
    return kind;
}

const MasterDataKind& employeeKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Mitarbeiter_Tabelle");
        const auto& all = Felder_Mitarbeiter();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Mitarbeiter);
        k.renameablePositions = {3, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 27};
        k.captionTable = QStringLiteral("M_Freifeld_Tabelle");
        k.filterTable = QStringLiteral("M_Filter_Tabelle");
        k.sortTable = QStringLiteral("M_Sort_Tabelle");
        k.upperCasePositions = {5, 29, 30};
        k.quickSearchPositions = {1, 4, 7};
        k.defaultSort = QStringLiteral("[Name],[Vorname],[Ort],[Strasse]");
        k.sortFile = QString::fromLatin1(Mitarbeiter_Sort_Datei);
        k.sortOrder = &GlobalState::Sortfolge_Mitarbeiter;
        k.sortChoice = &GlobalState::Sortierung_Mitarbeiter;
        k.keyField = QStringLiteral("Mitarbeiternummer");
        k.keyIndex = QStringLiteral("Mitarbeiter_Index");
        k.keyTaken = QStringLiteral("Mitarbeiternummer existiert schon");
        k.captions = {"Mitarbeiter-Nr.:", "Name:",        "Vorname:",       "Zusatz:",
                      "Strasse:",         "Land /",       "Postlz.:",       "Ort:",
                      "Anrede:",          "Briefanrede:", "Familienstand:", "Geburtsdatum:",
                      "Telefon1:",        "Telefon2:",    "Handy:",         "Telefax:",
                      "E-Mail:",          "Provision:",   "Provision auf:", "Fällig bei:",
                      "Freifeld1:",       "Freifeld2:",   "Gruppe:",        "Stichwort:",
                      "Freifeld3:",       "Freifeld4:",   "Freifeld5:",     "Datum:",
                      "Kontoinhaber:",    "IBAN:",        "BIC:",           "Bank:",
                      "Bemerkung:"};
        k.overviewWidths = {1800, 2800, 1800, 0,    2800, 800,  1000, 2800, 0,    0,    0,    0,    1500,
                            1500, 1500, 1500, 3500, 1000, 1200, 1200, 2000, 2000, 2000, 2000, 2000, 2000,
                            2000, 1200, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
        k.marking = {QStringLiteral("Mitarbeiter/Verkäufer auswählen"),
                     QStringLiteral("Auswahl nicht möglich, Datensatz besitzt keine Mitarbeiternummer"),
                     {{QStringLiteral("Mitarbeiternummer"), 1800},
                      {QStringLiteral("Name"), 2900},
                      {QStringLiteral("Vorname"), 1900},
                      {QStringLiteral("Strasse"), 3500},
                      {QStringLiteral("Land"), 600},
                      {QStringLiteral("Plz"), 800},
                      {QStringLiteral("Ort"), 3500}}};
        k.serialMail = {QStringLiteral("M_Mail.txt"), QStringLiteral("PrintAusw6"),
                        QStringLiteral("Filter_Mitarbeiter"),
                        QStringLiteral(" E-Mails konnten nicht versendet werden, da keine oder ungültige "
                                       "E-Mail-Adresse!")};
        return k;
    }();
    return kind;
}

QStringList offeredCaptions(const MasterDataKind& kind, const QStringList& freeCaptions)
{
    QStringList captions;
    for (const FeldDef& field : kind.fields) {
        captions << field.Titel;
    }
    for (std::size_t k = 0; k < kind.renameablePositions.size(); ++k) {
        const QString caption = freeCaptions.value(int(k));
        if (!caption.isEmpty()) {
            captions[kind.renameablePositions[k]] = caption;
        }
    }
    return captions;
}

} // namespace zv
