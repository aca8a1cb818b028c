#pragma once

#include "schema/field_descriptors.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The description of one kind of master data, for the shared master-data machinery (record window,
// search and criteria dialogs, saved-filter editor, sort dialogs, hidden fields): its table, the
// fields it offers in their fixed positions (name, type, size, caption), which of them the firm may
// rename, which are typed in capitals, its filter, sort, caption and hide tables, its quick search,
// default order and sort file, its key and the counter that proposes the next key, the widths of its
// overview grid, its marking grid, its serial mail and how the import takes records into it.
namespace zv
{

struct GlobalState;

// The grid that sets the print mark Statist1 of a kind's records.
struct MarkingGrid {
    QString title;                                // the grid's caption
    QString withoutKey;                           // the message for a chosen row without key
    std::vector<std::pair<QString, int>> columns; // the columns shown, with their width in twips
    // The articles' grid lists every article in the article window's order (Sortfolge_Artikel); the
    // others take the opener's Druck_Filter and Druck_Sortierung.
    bool windowOrder = false;
};

// The serial mail to a kind's records (customers and employees have one; empty textFile: none).
struct SerialMail {
    QString textFile;      // the default body file of the program folder
    QString markingWindow; // the marking grid that sets Statist1
    QString filterEditor;  // the saved-filter editor
    QString skippedText;   // follows the count of recipients skipped for want of an address
};

// What the record window's keyboard help shows beyond the lines every record window shows: the
// help's object name and title, the lines of the kind's own keys (after the manual's key), the lines
// after the shared ones, and the lines after which a wider gap follows.
struct KeyboardHelpLines {
    QString objectName;
    QString title;
    QStringList keys;
    QStringList after;
    QList<int> gapsAfter;
};

// How the import reads the source text of one field.
enum class ImportRead {
    Text,          // cut to the field's size
    Date,          // read from its first ten characters; unreadable: emptied
    KnownGroup,    // a customer group the firm knows exactly, else emptied
    KnownKeyword,  // a customer keyword the firm knows exactly, else emptied
    Provision,     // "J" or "N" in any case, else emptied
    Flag,          // "1" gives 1, every other text 0, no text 0
    Stock,         // a number stored as the quantity format shows it
    QuantityStep,  // a number in the quantity format
    Price,         // a number in the price format
    PurchasePrice, // a number with two decimals
    DeliveryTime,  // a whole number
};

// How the import takes records into a kind's table (empty windowStem: the kind has no import).
struct ImportRules {
    // The wizard's object name before its 1 (database or spreadsheet source) or 2 (text file).
    QString windowStem;
    QString numberName;                    // the number's name in the question when no field feeds it
    QString duplicateText;                 // the box when a record's number exists already, %1 the number
    std::vector<ImportRead> reads;         // how each field's text is read, by position
    bool trimsTexts = false;               // the source texts are trimmed before they are read
    bool articleLines = false;             // a text file's lines have the articles' limits, closed with ";"
    bool namesRecordsWithoutNumber = true; // the report names each record skipped without a number
    bool greyWizard = false;               // the wizard stands on grey, not on the firm's dialog colour
    QStringList zeroedFields;              // set to 0 in every imported row
};

struct MasterDataKind {
    QString table;
    std::vector<FeldDef> fields; // the offered fields, position = index
    // Renameable fields: renameablePositions[k] is the field position that takes free caption k.
    std::vector<int> renameablePositions;
    QString captionTable;                // the table of the free captions, one row per renameable field
    QString filterTable;                 // saved filters (Beschreibung, Filter_Str, Ident_Nr)
    QString sortTable;                   // own sort orders (Beschreibung, Name1..Name5)
    QString hideTable;                   // the firm's hide mark per field; empty: the kind hides no field
    std::vector<int> upperCasePositions; // fields whose letters are typed in capitals
    // The quick search: the fields offered, by position, and the entry chosen when the window opens.
    std::vector<int> quickSearchPositions;
    int quickSearchChosen = 0;
    QString defaultSort; // the record window's order until the firm's user chooses another
    QString sortFile;    // the settings file that keeps the user's last order
    // The program's global that holds the record window's order.
    QString GlobalState::*sortOrder = nullptr;
    // The program's global of the sort dialog's choice among the fixed orders (none: the kind's dialog
    // keeps no such choice); it is back on the first whenever the order is read from the sort file.
    int GlobalState::*sortChoice = nullptr;
    // Whether the record window keeps its quick-search entry in "fname.cnf".
    bool quickSearchKept = false;
    // The record window's caption of each box, by position (empty: the box has none of its own).
    std::vector<QString> captions;
    KeyboardHelpLines keyboardHelp;
    // The key: its field and unique index, and the text shown when a new key is taken already.
    QString keyField;
    QString keyIndex;
    QString keyTaken;
    QString counterField; // the field of Version_Tabelle proposing the next key; empty: none
    // The overview grid's column widths in twips, column c showing field c; 0 hides the column.
    std::vector<int> overviewWidths;
    MarkingGrid marking;
    SerialMail serialMail;
    // The text export offers every field of the table but this many of its last ones.
    int exportOmitsLast = 0;
    ImportRules importRules;

    int fieldCount() const { return int(fields.size()); }
    int size(int position) const { return fields.at(std::size_t(position)).Groesse; }
    // The name of the field at a position: a window's box is bound to its field by this name.
    const QString& fieldName(int position) const { return fields.at(std::size_t(position)).Feldname; }
    bool isDate(int position) const { return fields.at(std::size_t(position)).Typ == 8; }
    bool isUpperCase(int position) const;
    // The position of a field name (case-insensitive), -1 when the kind has no such field.
    int positionOf(const QString& fieldName) const;
    bool isDateField(const QString& fieldName) const;
};

// The customers: Kunden_Tabelle, fields 0..36, captions 3, 10, 22..27 renameable.
const MasterDataKind& customerKind();

// The suppliers: Lieferanten_Tabelle, fields 0..30, no renameable captions.
const MasterDataKind& supplierKind();

// The articles: Artikel_Tabelle, fields 0..90, captions 3..9 renameable.
const MasterDataKind& articleKind();

// The employees: Mitarbeiter_Tabelle, fields 0..32, thirteen renameable captions.
const MasterDataKind& employeeKind();

// The captions a chooser shows: each field's Titel, a renameable field's free caption where that
// is not empty.
QStringList offeredCaptions(const MasterDataKind& kind, const QStringList& freeCaptions);

} // namespace zv
