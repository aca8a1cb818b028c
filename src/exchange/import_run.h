#pragma once

#include "exchange/import_conversion.h"
#include "exchange/import_records.h"
#include "masterdata/masterdata_kind.h"

#include <QStringList>
#include <vector>

namespace zv::db
{
class Database;
}

namespace zv::exchange
{

// One pair of the wizard: a source position and the target position it feeds.
struct FieldPair {
    int source = 0;
    int target = 0;
};

// The source position of every target position (-1 unpaired); of two pairs with one target the
// later one counts, and one source may feed several targets.
std::vector<int> fieldAssignment(const std::vector<FieldPair>& pairs, int targetCount);

// The account of a run: rows written, records skipped because their number exists already,
// records without a number, records refused (a value that does not fit), with the places of the
// refused and number-less ones; `completed` false when a failure ended the run.
struct ImportReport {
    int imported = 0;
    int duplicates = 0;
    int withoutNumber = 0;
    int refused = 0;
    QStringList notes;
    bool completed = false;
    QString failure; // the error text that ended the run
};

// Imports every record of `records` into the table of `kind` (customers, suppliers or articles) in
// one transaction, committed at the end; a failure commits the rows written before it and ends the
// run. Duplicates and the bank kit's answers are told in boxes, the first box of each kind offering
// to leave out the others of that kind; the run ends with the account of what it did.
ImportReport runImport(db::Database& db, const MasterDataKind& kind, ImportRecords& records,
                       const std::vector<int>& assignment, const ConversionContext& context);

// The closing text of a run: "Daten übertragen" and the counts, or the counts of a broken run.
QString reportText(const ImportReport& report);

} // namespace zv::exchange
