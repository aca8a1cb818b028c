#pragma once

#include "schema/field_descriptors.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the shared master-data machinery (search and criteria dialogs, saved-filter editor, sort
// dialogs, hidden fields) needs to know of one kind of master data: its table, the fields it offers
// in their fixed positions, which of them the firm may rename, and its filter and sort tables.
namespace zv
{

struct MasterDataKind {
    QString table;
    std::vector<FeldDef> fields; // the offered fields, position = index
    // Renameable fields: renameablePositions[k] is the field position that takes free caption k.
    std::vector<int> renameablePositions;
    QString captionTable; // the table of the free captions, one row per renameable field
    QString filterTable;  // saved filters (Beschreibung, Filter_Str, Ident_Nr)
    QString sortTable;    // own sort orders (Beschreibung, Name1..Name5)

    int fieldCount() const { return int(fields.size()); }
    // The position of a field name (case-insensitive), -1 when the kind has no such field.
    int positionOf(const QString& fieldName) const;
    bool isDateField(const QString& fieldName) const;
};

// The customers: Kunden_Tabelle, fields 0..36, captions 3, 10, 22..27 renameable.
const MasterDataKind& customerKind();

// The suppliers: Lieferanten_Tabelle, fields 0..30, no renameable captions.
const MasterDataKind& supplierKind();

// The captions a chooser shows: each field's Titel, a renameable field's free caption where that
// is not empty.
QStringList offeredCaptions(const MasterDataKind& kind, const QStringList& freeCaptions);

} // namespace zv
