#pragma once

#include "exchange/import_conversion.h"
#include "exchange/import_records.h"
#include "masterdata/kinds/masterdata_kind.h"

#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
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

// One value of a written row that was not stored as its source gave it.
struct ChangedValue {
    QString place;  // "Zeile 4", "Datensatz 4"
    QString before; // the source text
    QString after;  // the stored value as text; empty when emptied
};

// The values of one field changed in one way, in the order of the rows: how many, and the first
// three of them (a value cut), or every one (emptied, or read with its point as a thousands point).
struct FieldChanges {
    ValueChange change = ValueChange::None;
    int position = 0; // the target position of the field
    QString field;
    int size = 0; // the field's size in characters
    int count = 0;
    std::vector<ChangedValue> values;
};

// The question the wizard asks before a run in which no source field feeds the number (customer,
// supplier or article number): every record is then skipped. Nothing when a field feeds it.
std::optional<QString> unpairedNumberQuestion(const MasterDataKind& kind,
                                              const std::vector<FieldPair>& pairs);

// A note the run tells the user of as it meets it: a record's number that exists already, or the
// bank kit's answer where it computed no IBAN.
struct ImportNotice {
    enum class Kind { Duplicate, Bank };
    Kind kind = Kind::Duplicate;
    QString text;
    bool warning = false; // told as a warning, not as an information
};

// How a run tells the user what it meets. `tell` tells one note; with `first` (the first note of its
// kind in the run) it asks too whether the others of that kind are to be left out, and returns true
// when they are (the return is ignored otherwise). `failed` tells the error that ended the run.
struct ImportDialogue {
    std::function<bool(const ImportNotice&, bool first)> tell;
    std::function<void(const std::exception&)> failed;
};

// The wizard's dialogue: each note in a box, the first of each kind asking "Weitere Meldungen dieser
// Art bei diesem Import nicht mehr anzeigen?", and the error box (import_boxes.cpp).
ImportDialogue importBoxes();

// The account of a run: rows written, records skipped because their number exists already,
// records without a number, records refused (a value that does not fit), with the places of the
// refused and number-less ones, and the values of the written rows that the conversion changed;
// `completed` false when a failure ended the run, at `failedAt`.
struct ImportReport {
    int imported = 0;
    int duplicates = 0;
    int withoutNumber = 0;
    int refused = 0;
    QStringList notes;
    std::vector<ImportNotice> notices; // every duplicate and bank note, those left untold too
    std::vector<FieldChanges> changes; // in the order of the target's fields
    // The written records whose bank code and account number gave no IBAN ("Zeile 4 (K-1):
    // Bankleitzahl 12030000, Kontonummer 1234"); they keep both in BIC and IBAN.
    QStringList withoutIban;
    bool withoutIbanRules = false; // one of them for want of the bank-code file's IBAN rules
    bool completed = false;
    QString failure;  // the error text that ended the run
    QString failedAt; // the record at which it ended ("Zeile 4"), empty before the first
};

// Imports every record of `records` into the table of `kind` (customers, suppliers or articles) by
// the kind's import rules, in one transaction, committed at the end; a failure commits the rows
// written before it and ends the run. Duplicates and the bank kit's answers are gathered in the
// report and told through `dialogue` as they are met, until the user leaves out the others of their
// kind; the run ends with the account of what it did.
ImportReport runImport(db::Database& db, const MasterDataKind& kind, ImportRecords& records,
                       const std::vector<int>& assignment, const ConversionContext& context,
                       const ImportDialogue& dialogue = importBoxes());

// How many values of the written rows the conversion changed.
int changedValueCount(const ImportReport& report);

// The closing text of a run: "Daten übertragen" and the counts, or the counts of a broken run and
// the record it broke at; then the records left without an IBAN and every value changed.
QString reportText(const ImportReport& report);

} // namespace zv::exchange
