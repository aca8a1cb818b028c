#pragma once

// Building blocks of the firm database's table definitions: the type shorthands used by the
// table lists, and the table shapes that several tables share.

#include "platform/db/core/table_def.h"
#include "schema/field_descriptors.h"

#include <array>
#include <initializer_list>

namespace zv::schema::shapes
{

inline constexpr auto Integer = zv::db::FieldType::Integer;
inline constexpr auto Long = zv::db::FieldType::Long;
inline constexpr auto Double = zv::db::FieldType::Double;
inline constexpr auto Date = zv::db::FieldType::Date;
inline constexpr auto Text = zv::db::FieldType::Text;
inline constexpr auto Memo = zv::db::FieldType::Memo;

inline constexpr bool Unique = true;

// The first `count` descriptors as fields: name, type and the descriptor's size whatever the type.
template <std::size_t N>
std::vector<zv::db::FieldDef> descriptorFields(const std::array<FeldDef, N>& descriptors, int count)
{
    std::vector<zv::db::FieldDef> fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        const FeldDef& d = descriptors.at(i);
        fields.push_back({d.Feldname, static_cast<zv::db::FieldType>(d.Typ), d.Groesse});
    }
    return fields;
}

// A table whose first fields come from descriptors, followed by fields of its own.
template <std::size_t N>
zv::db::TableDef descriptorTable(const QString& name, const std::array<FeldDef, N>& descriptors, int count,
                                 std::initializer_list<zv::db::FieldDef> ownFields,
                                 std::initializer_list<zv::db::IndexDef> indexes)
{
    zv::db::TableDef table{name, descriptorFields(descriptors, count), indexes};
    table.fields.insert(table.fields.end(), ownFields);
    return table;
}

// A layout preset (label, list or card project): description, full path, file name.
zv::db::TableDef layoutPresetTable(const QString& name);
// A print-form preset of documents: form type, description, copies, layout file name.
zv::db::TableDef formPresetTable(const QString& name);
// A saved, named filter: description, condition text, unique number.
zv::db::TableDef savedFilterTable(const QString& name);
// A saved, named sort order: description and up to five field names.
zv::db::TableDef savedSortTable(const QString& name);
// A lookup list of one text field with one index on it, not unique.
zv::db::TableDef lookupListTable(const QString& name, const QString& field, int size, const QString& index);
// The fields 0 to 17 that every position table shares, in their order.
std::vector<zv::db::FieldDef> positionFields();

} // namespace zv::schema::shapes
