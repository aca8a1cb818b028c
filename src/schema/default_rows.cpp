#include "schema/firm_database.h"

#include <QVariant>

namespace zv::schema
{

namespace
{

// One layout file of a document form that a new firm starts with (one copy each).
struct FormFile {
    int type;
    const char* description;
    const char* file;
};

// Form types: 1 invoice, 2 quote, 3 delivery note, 4 order confirmation, 5 other (cancellation).
constexpr FormFile StandardForms[] = {
    {1, "Rechnungsformular1", "Rechnung1.lst"},
    {1, "Rechnungsformular2", "Rechnung2.lst"},
    {1, "Rechnungsformular3", "Rechnung3.lst"},
    {1, "Rechnungsformular4", "Rechnung4.lst"},
    {1, "Rechnungsformular5", "Rechnung5.lst"},
    {1, "Rechnungsformular6", "Rechnung6.lst"},
    {2, "Angebotformular1", "Angebot1.lst"},
    {2, "Angebotformular2", "Angebot2.lst"},
    {2, "Angebotformular3", "Angebot3.lst"},
    {3, "Lieferscheinformular1", "Lieferschein1.lst"},
    {3, "Lieferscheinformular2", "Lieferschein2.lst"},
    {3, "Lieferscheinformular3", "Lieferschein3.lst"},
    {4, "Bestätigungsformular1", "Bestätigung1.lst"},
    {4, "Bestätigungsformular2", "Bestätigung2.lst"},
    {4, "Bestätigungsformular3", "Bestätigung3.lst"},
    {5, "Storno-Fomular1", "Storno1.lst"},
    {5, "Storno-Fomular2", "Storno2.lst"},
    {5, "Storno-Fomular3", "Storno3.lst"},
    {9, "Geschäftsbrief", "Geschaeftsbrief.hed"},
};

// Kinds: 1 supplier-order form, 2 other form, 3 the supplier's address label.
constexpr FormFile StandardSupplierForms[] = {
    {1, "Bestellformular1", "Bestellung1.lst"},
    {1, "Bestellformular2", "Bestellung2.lst"},
    {3, "Lieferanten-Etikett", "LftEtikett.lbl"},
};

// The layouts of master-data printing that a new firm starts with: the table, the description and
// the file in the program folder.
struct LayoutPreset {
    const char* table;
    const char* description;
    const char* file;
};

constexpr LayoutPreset StandardLayoutPresets[] = {
    {"Etikettenauswahl_Tabelle", "Adressen 70 x 37 mm (3 x 8)", "Adressetikett.lbl"},
    {"Etikettenauswahl_Tabelle", "Adressen 70 x 36 mm (3 x 8)", "Adressetikett36.lbl"},
    {"Etikettenauswahl_Tabelle", "Adressen 105 x 37 mm (2 x 8)", "Adressetikett105.lbl"},
    {"Listenauswahl_Tabelle", "Kundenliste", "Kundenliste.lst"},
    {"Artikel_Etikettenauswahl_Tabelle", "Artikel mit Preis und Bild", "Artikeletikett.lbl"},
    {"Artikel_Listenauswahl_Tabelle", "Artikelliste", "Artikelliste.lst"},
    {"M_Etikettenauswahl_Tabelle", "Adressen 70 x 36 mm (3 x 8)", "Adressetikett36.lbl"},
    {"M_Etikettenauswahl_Tabelle", "Adressen 105 x 37 mm (2 x 8)", "Adressetikett105.lbl"},
    {"M_Listenauswahl_Tabelle", "Mitarbeiterliste", "Mitarbeiterliste.lst"},
    {"M_Formularauswahl_Tabelle", "Karte A4", "Mitarbeiterkarte.crd"},
    {"M_Formularauswahl_Tabelle", "Karten A6, 4 je Seite", "MitarbeiterkarteA6.crd"},
    {"Lft_Etikettenauswahl_Tabelle", "Adressen 70 x 37 mm (3 x 8)", "Adressetikett.lbl"},
    {"Lft_Etikettenauswahl_Tabelle", "Adressen 70 x 36 mm (3 x 8)", "Adressetikett36.lbl"},
    {"Lft_Etikettenauswahl_Tabelle", "Adressen 105 x 37 mm (2 x 8)", "Adressetikett105.lbl"},
    {"Lft_Listenauswahl_Tabelle", "Lieferantenliste", "Lieferantenliste.lst"},
    {"Lft_Formularauswahl_Tabelle", "Karte A4", "Lieferantenkarte.crd"},
    {"Lft_Formularauswahl_Tabelle", "Karten A6, 4 je Seite", "LieferantenkarteA6.crd"},
};

// Widths in twips of the twelve article-picker columns, in column order.
constexpr int ArticlePickerWidths[] = {1800, 4000, 0, 2000, 2000, 2000, 2000, 2500, 2500, 2500, 2500, 2500};

constexpr int CustomerFieldCount = 37;
constexpr int SupplierFieldCount = 31;
constexpr int BookingItemCount = 10;
constexpr int CustomerCaptionCount = 8;

constexpr int DatabaseVersion = 240;

void appendRows(zv::db::Database& db, const QString& sql, int count, const QVariantList& params)
{
    for (int i = 0; i < count; ++i)
        db.execute(sql, params);
}

void writeCustomerCaptions(zv::db::Database& db, const QStringList& captions)
{
    const QStringList& startup = startupCustomerCaptions();
    for (int k = 0; k < CustomerCaptionCount; ++k) {
        const QString caption = k < captions.size() ? captions.at(k) : startup.at(k);
        db.execute(QStringLiteral("INSERT INTO \"Freifeld_Tabelle1\" (\"Freifeld\") VALUES (?)"), {caption});
    }
}

void writeForms(zv::db::Database& db, const QString& table, const auto& forms)
{
    for (const FormFile& form : forms)
        db.execute(QStringLiteral("INSERT INTO \"%1\" (\"Formulartyp\", \"Beschreibung\", "
                                  "\"Kopien\", \"Dateiname\") VALUES (?, ?, ?, ?)")
                       .arg(table),
                   {form.type, QString::fromUtf8(form.description), 1, QString::fromUtf8(form.file)});
}

// The day counts of the three levels and the payment term stay Null: none is set.
void writeDunning(zv::db::Database& db)
{
    db.execute(
        QStringLiteral("INSERT INTO \"Mahntage_Tabelle\" (\"Beschreibung1\", \"Kopien1\", \"Dateiname1\", "
                       "\"Beschreibung2\", \"Kopien2\", \"Dateiname2\", \"Beschreibung3\", \"Kopien3\", "
                       "\"Dateiname3\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("1. Mahnung"), 1, QStringLiteral("Mahnung1.lst"), QStringLiteral("2. Mahnung"), 1,
         QStringLiteral("Mahnung2.lst"), QStringLiteral("3. Mahnung"), 1, QStringLiteral("Mahnung3.lst")});
}

// VAT index 0 is tax-free, index 1 tax only; the others have no row until the rates are saved.
void writeVatRates(zv::db::Database& db)
{
    const QString sql = QStringLiteral("INSERT INTO \"Ust_Tabelle\" (\"Bezeichnung\", \"Kurzbezeichnung\", "
                                       "\"Steuersatz\", \"In_Hundert\") VALUES (?, ?, ?, ?)");
    db.execute(sql, {QStringLiteral("steuerfrei"), QStringLiteral("steuerfrei"), QStringLiteral("0,00"), 0});
    db.execute(sql,
               {QStringLiteral("nur Steuer"), QStringLiteral("nur Steuer"), QStringLiteral("100,00"), 0});
}

// The fixed Deutsche Mark rate of the euro, computed as the original did (1.9558300000000002).
void writeCurrency(zv::db::Database& db)
{
    const double euroRate = 195583 * 1e-5;
    db.execute(
        QStringLiteral("INSERT INTO \"Währung_Tabelle\" (\"Homewährung\", \"Eurokurs\", \"Fakturierung\") "
                       "VALUES (?, ?, ?)"),
        {QStringLiteral("EUR"), euroRate, QStringLiteral("Brutto")});
}

void writeVersion(zv::db::Database& db)
{
    db.execute(
        QStringLiteral("INSERT INTO \"Version_Tabelle\" (\"Version\", \"AktAngebotNummer\", "
                       "\"AktVendrakbestNummer\", \"AktLieferNummer\", \"AktRechnNummer\", "
                       "\"AktGutschriftNummer\", \"AktBestellNummer\", \"AktKundenNummer\", "
                       "\"AktLftNummer\", \"AktLftBestellnummer\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {DatabaseVersion, 100000, 200000, 300000, 400000, 1, 1, 500000, 600000, 700000});
}

} // namespace

const QStringList& startupCustomerCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Zusatz:"),    QStringLiteral("Zusatz:"),    QStringLiteral("Gruppe:"),
        QStringLiteral("Stichwort:"), QStringLiteral("Freifeld1:"), QStringLiteral("Freifeld2:"),
        QStringLiteral("Freifeld3:"), QStringLiteral("Datum:"),
    };
    return captions;
}

void Init_Standardwerte(zv::db::Database& db, const QStringList& customerCaptions)
{
    zv::db::Transaction transaction(db);
    writeCustomerCaptions(db, customerCaptions);
    appendRows(db, QStringLiteral("INSERT INTO \"KundenAusbl_Tabelle\" (\"Ausblenden\") VALUES (?)"),
               CustomerFieldCount, {0});
    appendRows(db, QStringLiteral("INSERT INTO \"LieferAusbl_Tabelle\" (\"Ausblenden\") VALUES (?)"),
               SupplierFieldCount, {0});
    writeForms(db, QStringLiteral("Formular_Tabelle"), StandardForms);
    writeForms(db, QStringLiteral("Lft_Formular_Tabelle"), StandardSupplierForms);
    for (const LayoutPreset& preset : StandardLayoutPresets)
        db.execute(QStringLiteral("INSERT INTO \"%1\" (\"Beschreibung\", \"Pfad_Dateiname\", \"Dateiname\") "
                                  "VALUES (?, ?, ?)")
                       .arg(QString::fromUtf8(preset.table)),
                   {QString::fromUtf8(preset.description), QString::fromUtf8(preset.file),
                    QString::fromUtf8(preset.file)});
    writeDunning(db);
    writeVatRates(db);
    appendRows(db, QStringLiteral("INSERT INTO \"Konto_DuplAusw_Tabelle\" (\"Duplizieren\") VALUES (?)"),
               BookingItemCount, {0});
    writeCurrency(db);
    db.execute(QStringLiteral("INSERT INTO \"Nachkomma_Tabelle\" (\"Artikel_Menge\", \"Artikel_Preis\") "
                              "VALUES (?, ?)"),
               {2, 2});
    for (int width : ArticlePickerWidths)
        db.execute(QStringLiteral("INSERT INTO \"Artikel_Spalten_Tabelle\" (\"Breite\") VALUES (?)"),
                   {width});
    writeVersion(db);
    transaction.commit();
}

} // namespace zv::schema
