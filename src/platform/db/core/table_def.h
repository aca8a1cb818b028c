#pragma once

#include <QString>
#include <vector>

namespace zv::db
{

// The original engine's data-type codes; the firm database uses exactly these six.
enum class FieldType : int {
    Integer = 3, // 16-bit signed
    Long = 4,    // 32-bit signed
    Double = 7,
    Date = 8,  // stored as text "YYYY-MM-DD HH:MM:SS"
    Text = 10, // at most `size` characters; empty text is stored as Null
    Memo = 12,
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters, for Text; ignored otherwise
};

struct IndexDef {
    QString name;   // the original name, unique only within its table ("Bezeichnung_Index")
    QString fields; // "Name_Firma;Vorname", "-" before a field sorts it descending
    bool unique = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields; // in field order: the order is part of the schema
    std::vector<IndexDef> indexes;
};

} // namespace zv::db
