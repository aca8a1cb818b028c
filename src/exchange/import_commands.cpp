/*
 * Connects the import menu items with the import wizard. Registration binds each window name to a
 * master-data kind and, for databases, to a source description; opening the window asks for a
 * file, for a table where needed, checks that there is something to import and shows
 * ImportAssistent modally. A database source hands the wizard an open table and no header line, a
 * text file its header line and a null table. Leaving the file or table choice without a result
 * ends the command silently.
 */
#include "exchange/import_commands.h"

#include "app/dialogs/frmDlgOpen.h"
#include "app/state/window_registry.h"
#include "exchange/ImportAssistent.h"
#include "exchange/import_text_file.h"
#include "exchange/source_pickers.h"
#include "platform/db/core/db_error.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QFile>

namespace zv::exchange
{

namespace
{

const QString kFalschesFormat = QStringLiteral("Datei liegt nicht im erwarteten Format vor");

// The table to import: with the Access picker always, else a picker only when the source holds
// several tables. Empty when none was chosen.
QString waehleTabelle(QWidget* parent, const foreign::ForeignSource& source, bool access)
{
    const QStringList tables = source.userTableNames();
    if (access) {
        TabAusw picker(tables, parent);
        ui::execModal(picker);
        return picker.gewaehlt();
    }
    if (tables.size() == 1)
        return tables.first();
    // Tested before the picker is built, so DBAusw opens from two tables on and never with an
    // empty list.
    if (tables.isEmpty())
        return {};
    DBAusw picker(tables, parent);
    ui::execModal(picker);
    return picker.gewaehlt();
}

// The message is read as UTF-8 because it holds umlauts: fromLatin1 would turn the two bytes of an
// "ä" into two signs. The pattern is plain ASCII.
ImportQuelle quelle(foreign::SourceKind kind, const char* pattern, const char* empty, bool access = false)
{
    return {kind, QString::fromLatin1(pattern), QString::fromUtf8(empty), access};
}

// Built once, at the first call, and shared by the customer, supplier and article commands.
const ImportQuelle& accessQuelle()
{
    static const ImportQuelle q =
        quelle(foreign::SourceKind::Database, "*.mdb", "Keine Datensätze in der Access-Datei gefunden", true);
    return q;
}
const ImportQuelle& dbaseQuelle()
{
    static const ImportQuelle q =
        quelle(foreign::SourceKind::DbaseFolder, "*.dbf", "Keine Datensätze in der dBASE-Datei gefunden");
    return q;
}
const ImportQuelle& excelQuelle()
{
    static const ImportQuelle q =
        quelle(foreign::SourceKind::Excel, "*.xls", "Keine Datensätze in der Datei gefunden");
    return q;
}
const ImportQuelle& paradoxQuelle()
{
    static const ImportQuelle q =
        quelle(foreign::SourceKind::ParadoxFolder, "*.db", "Keine Datensätze in der Datei gefunden");
    return q;
}

// The command runs long after this call has returned. The lambda therefore holds its own copy of
// q, but only a reference to kind, so the kind must live as long as the registration.
void registriere(const QString& name, const MasterDataKind& kind, const ImportQuelle& q)
{
    registerWindow(
        name, [&kind, q](QWidget* parent) { importiereAusDatenbank(parent, kind, q); }, WindowNeeds::Firm);
}

void registriereText(const QString& name, const MasterDataKind& kind)
{
    registerWindow(
        name, [&kind](QWidget* parent) { importiereAusTextdatei(parent, kind); }, WindowNeeds::Firm);
}

} // namespace

void importiereAusDatenbank(QWidget* parent, const MasterDataKind& kind, const ImportQuelle& q)
{
    const std::optional<QString> pfad =
        dateiDialog(parent, QStringLiteral("Öffne Datenbank"), q.pattern, false);
    if (!pfad)
        return;
    try {
        // The order of declarations matters: source, table and wizard are destroyed in reverse, so
        // the wizard goes before the table whose bare pointer it holds, and the table before the
        // source that opened it.
        const std::unique_ptr<foreign::ForeignSource> source = foreign::openForeignSource(q.kind, *pfad);
        const QString tabelle = waehleTabelle(parent, *source, q.access);
        if (tabelle.isEmpty())
            return;
        const std::unique_ptr<foreign::ForeignTable> table = source->openTable(tabelle);
        // Looked at before the wizard opens, so that an empty table ends in the message of its
        // source description.
        if (table->rowCount() == 0) {
            ui::showMessage({.text = q.emptyMessage});
            return;
        }
        ImportAssistent assistent({&kind, table.get(), {}, *pfad}, parent);
        ui::execModal(assistent);
    } catch (const db::DbError& error) {
        // A file of the wrong format gets one fixed text and a damaged file the error's own text,
        // both as plain information. Other database errors go to the error box.
        if (error.number() == db::err::UnrecognizedFormat || error.number() == db::err::ExternalFormat)
            ui::information(kFalschesFormat);
        else if (error.number() == db::err::DamagedFile)
            ui::information(error.text());
        else
            Fehler_Anzeigen(error);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
    }
}

void importiereAusTextdatei(QWidget* parent, const MasterDataKind& kind)
{
    const std::optional<QString> pfad =
        dateiDialog(parent, QStringLiteral("Öffne Datei"), QStringLiteral("*.txt"), false);
    if (!pfad)
        return;
    QString zeile1;
    {
        // The block closes the file before the wizard is shown, which gets the path and the header
        // line, not the open file.
        QFile file(*pfad);
        if (!file.open(QIODevice::ReadOnly)) {
            Fehler_Anzeigen(53, QStringLiteral("File not found"));
            return;
        }
        if (file.atEnd()) {
            Fehler_Anzeigen(62, QStringLiteral("Input past end of file"));
            return;
        }
        zeile1 = ImportTextLines(file).next();
    }
    // Just the first line counts here: when it is empty, the command ends even if further lines
    // follow.
    if (zeile1.isEmpty()) {
        ui::information(QStringLiteral("keine Daten gefunden"));
        return;
    }
    // The header needs at least one separator: "Nummer;Name" passes, a lone "Nummer" is turned
    // away.
    if (!zeile1.contains(u';')) {
        ui::information(QStringLiteral("Kein Feldname gefunden"));
        return;
    }
    ImportAssistent assistent({&kind, nullptr, zeile1, *pfad}, parent);
    ui::execModal(assistent);
}

void registerExchangeWindows()
{
    const MasterDataKind& kunden = customerKind();
    registriere(QStringLiteral("mnuKunImp1"), kunden, accessQuelle());
    // The numbered items of a group differ in name only: mnuKunImp2 to mnuKunImp8 all open the
    // same "*.dbf" import.
    for (const char* name :
         {"mnuKunImp2", "mnuKunImp3", "mnuKunImp4", "mnuKunImp5", "mnuKunImp6", "mnuKunImp7", "mnuKunImp8"})
        registriere(QString::fromLatin1(name), kunden, dbaseQuelle());
    for (const char* name : {"mnuKunImpExcel3", "mnuKunImpExcel4", "mnuKunImpExcel5", "mnuKunImpExcel97"})
        registriere(QString::fromLatin1(name), kunden, excelQuelle());
    for (const char* name : {"mnuKunImp9", "mnuKunImp10", "mnuKunImp11"})
        registriere(QString::fromLatin1(name), kunden, paradoxQuelle());
    registriereText(QStringLiteral("mnuKunImp12"), kunden);

    const MasterDataKind& lieferanten = supplierKind();
    registriere(QStringLiteral("mnuImport1"), lieferanten, accessQuelle());
    for (const char* name :
         {"mnuImport2", "mnuImport3", "mnuImport4", "mnuImport5", "mnuImport6", "mnuImport7", "mnuImport8"})
        registriere(QString::fromLatin1(name), lieferanten, dbaseQuelle());
    for (const char* name : {"mnuImpExcel3", "mnuImpExcel4", "mnuImpExcel5", "mnuImpExcel97"})
        registriere(QString::fromLatin1(name), lieferanten, excelQuelle());
    for (const char* name : {"mnuImport9", "mnuImport10", "mnuImport11"})
        registriere(QString::fromLatin1(name), lieferanten, paradoxQuelle());
    registriereText(QStringLiteral("mnuImport12"), lieferanten);

    // The article window's items carry the supplier items' names; they are registered under names
    // of their own so that an article item never opens the supplier import.
    const MasterDataKind& artikel = articleKind();
    // The numbering differs from the other two kinds: ArtikelImport5 to ArtikelImport8 are Excel
    // items, while mnuImport5 to mnuImport8 are dBASE. Articles have no Paradox items, so 9 to 11
    // stay unused.
    registriere(QStringLiteral("ArtikelImport1"), artikel, accessQuelle());
    for (const char* name : {"ArtikelImport2", "ArtikelImport3", "ArtikelImport4"})
        registriere(QString::fromLatin1(name), artikel, dbaseQuelle());
    for (const char* name : {"ArtikelImport5", "ArtikelImport6", "ArtikelImport7", "ArtikelImport8"})
        registriere(QString::fromLatin1(name), artikel, excelQuelle());
    registriereText(QStringLiteral("ArtikelImport12"), artikel);
}

} // namespace zv::exchange
