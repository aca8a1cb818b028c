#pragma once

// The firm database's tables as data, one list per group of tables, each in creation order
// with every field in its position and every index of the table.

#include "platform/db/core/table_def.h"

#include <QStringList>
#include <vector>

namespace zv::schema
{

// Customers, articles and suppliers; their leading fields come from the field descriptors.
std::vector<zv::db::TableDef> customerArticleSupplierTables();
// Supplier filters, sorts and layout presets, supplier-order positions and headers, order presets.
std::vector<zv::db::TableDef> supplierOrderTables();
// Firm data, salutation, group and keyword lists, field-hiding flags, VAT and article groups.
std::vector<zv::db::TableDef> firmLookupTables();
// Article layout presets and filters, storage locations, units, sizes, colours.
std::vector<zv::db::TableDef> articlePresetTables();
// Bank connections, transfer-form pick lists and archive, renameable captions.
std::vector<zv::db::TableDef> bankTransferTables();
// Document headers, the work table of the document in hand, stored positions.
std::vector<zv::db::TableDef> documentTables();
// VAT rates, delivery terms, shipping kinds, payment terms and ways, extra costs.
std::vector<zv::db::TableDef> vatTermsTables();
// Chart of accounts, fixed assets, booking carry-over, voucher number.
std::vector<zv::db::TableDef> accountAssetTables();
// Contacts, SEPA payment list, statistics, customer filters and sorts, version and number ranges.
std::vector<zv::db::TableDef> contactVersionTables();
// The twenty further tables: customer presets, mail settings, advertising text, text modules,
// currency, dunning, form presets, employees and their side tables, decimals, column widths.
std::vector<zv::db::TableDef> additionalTables();

// All 77 tables in creation order: the first 46, the twenty further tables, the last 11.
std::vector<zv::db::TableDef> firmDatabaseTables();

// The names of a table's fields in their schema positions (empty for a table the schema lacks):
// a window that counts its fields by position reads and writes each by this name.
QStringList fieldNamesOf(const QString& table);

// Indexes of our own for fields that the program filters, sorts or joins on where the
// original schema has none; they change no behaviour.
struct ExtraIndex {
    QString table;
    zv::db::IndexDef index;
};
const std::vector<ExtraIndex>& extraIndexes();

} // namespace zv::schema
