/*
 * Writes the records of an import source into the table of a master-data kind and turns the
 * outcome into a text. Field pairs become an assignment of one source position per target; with it
 * runImport reads, converts and checks each record, lets deriveBankData replace old bank data and
 * adds the row, while an ImportReport collects counts, notes and changed values for reportText. A
 * missing number, a value too long for its field or a duplicate key costs just that record. Other
 * exceptions end the run, and the rows written before are still committed.
 */
#include "exchange/import_run.h"

#include "exchange/import_bank_step.h"
#include "platform/bank/iban_calculation.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/value_text.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zv::exchange
{

namespace
{

// The notes of a run: each kept in the report, and told until the user leaves out the others of its
// kind at the first of them.
class Notices
{
  public:
    // Both are held as references, so the report and the dialogue must outlive this object.
    Notices(ImportReport& report, const ImportDialogue& dialogue) : report_(report), dialogue_(dialogue) {}

    void add(ImportNotice notice)
    {
        // Stored before the dialogue is considered: the report also keeps notices the user chose
        // not to see, and those of a run without a tell callback.
        report_.notices.push_back(notice);
        Told& told = notice.kind == ImportNotice::Kind::Duplicate ? duplicates_ : bank_;
        if (told.leftOut || !dialogue_.tell)
            return;
        // Only the answer to the first notice of a kind is kept. With three duplicates, "Yes" at
        // the first means one box, "No" means three.
        const bool first = !told.asked;
        told.asked = true;
        const bool leaveOut = dialogue_.tell(notice, first);
        if (first)
            told.leftOut = leaveOut;
    }

  private:
    // Kept once per kind, so leaving out the duplicates does not silence the bank notices.
    struct Told {
        bool asked = false;
        bool leftOut = false;
    };
    ImportReport& report_;
    const ImportDialogue& dialogue_;
    Told duplicates_;
    Told bank_;
};

// How many values of a field and kind the report shows: three of the cut ones, every other.
std::size_t shownValues(ValueChange change)
{
    return change == ValueChange::Cut ? 3 : std::numeric_limits<std::size_t>::max();
}

// Adds the changes of one written row to the report, each to its field's list.
void addChanges(std::vector<FieldChanges>& changes, const std::vector<std::pair<int, ConvertedValue>>& row,
                const std::vector<QString>& texts, const MasterDataKind& kind, const QString& place)
{
    for (const auto& entry : row) {
        // Named copies, not a structured binding: clang 14 lets no lambda capture one.
        const int position = entry.first;
        const ConvertedValue& converted = entry.second;
        // The lists stay sorted by position, then by the order of ValueChange, and the search
        // stops at the first one not below the wanted pair: the list itself or the place to insert
        // it. With lists for (2, Cut) and (5, Emptied), a new (3, Cut) goes between them and a new
        // (5, Cut) to the end.
        auto list = std::find_if(changes.begin(), changes.end(), [&](const FieldChanges& c) {
            return c.position > position || (c.position == position && c.change >= converted.change);
        });
        if (list == changes.end() || list->position != position || list->change != converted.change)
            list = changes.insert(
                list, {converted.change, position, kind.fieldName(position), kind.size(position), 0, {}});
        // Goes on counting when no more values are kept: five cut values give a count of 5 and
        // three samples, a difference changesText points out.
        ++list->count;
        if (list->values.size() < shownValues(converted.change))
            list->values.push_back({place, texts[std::size_t(position)], format::ToText(converted.value)});
    }
}

// A value between quotes, its line breaks shown as one sign so that it stays on its line.
QString quoted(QString text)
{
    // The pair must be replaced first, or a single "\r\n" would end up as two signs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', u'↵');
    return u'"' + text + u'"';
}

QString changeHeading(ValueChange change)
{
    switch (change) {
    case ValueChange::Emptied:
        return QStringLiteral("Leer gespeichert, weil nicht lesbar oder nicht bekannt:");
    case ValueChange::Cut:
        return QStringLiteral("Auf die Feldlänge gekürzt:");
    case ValueChange::PointAsThousands:
        return QStringLiteral("Punkt als Tausenderpunkt gelesen:");
    case ValueChange::None:
        break;
    }
    return {};
}

// Grouped by change first and by field second, so a field with both cut and emptied values appears
// under two headings. A heading without fields is left out.
QString changesText(const std::vector<FieldChanges>& changes)
{
    QString text;
    for (const ValueChange change : {ValueChange::Emptied, ValueChange::Cut, ValueChange::PointAsThousands}) {
        QString part;
        for (const FieldChanges& field : changes) {
            if (field.change != change)
                continue;
            part += QStringLiteral("\n") + field.field;
            if (change == ValueChange::Cut)
                part += QStringLiteral(" (%1 Zeichen)").arg(field.size);
            part += QStringLiteral(": %1 %2")
                        .arg(field.count)
                        .arg(field.count == 1 ? QStringLiteral("Wert") : QStringLiteral("Werte"));
            // Five cut values in a field of 30 characters give " (30 Zeichen): 5 Werte, die ersten
            // 3:". Up to three are all listed, so the addition is dropped.
            if (change == ValueChange::Cut && field.count > int(field.values.size()))
                part += QStringLiteral(", die ersten %1:").arg(field.values.size());
            for (const ChangedValue& value : field.values) {
                part += QStringLiteral("\n    ") + value.place + QStringLiteral(": ") + quoted(value.before);
                // An emptied value has nothing to show behind an arrow. A cut text is quoted so
                // that its new end is visible, a number is not.
                if (change != ValueChange::Emptied)
                    part += QStringLiteral(" → ") +
                            (change == ValueChange::Cut ? quoted(value.after) : value.after);
            }
        }
        if (!part.isEmpty())
            text += QStringLiteral("\n\n") + changeHeading(change) + part;
    }
    return text;
}

} // namespace

std::optional<QString> unpairedNumberQuestion(const MasterDataKind& kind, const std::vector<FieldPair>& pairs)
{
    // Target 0 is the record's number, without which runImport skips a record. No value returned
    // means there is nothing to ask.
    if (std::any_of(pairs.begin(), pairs.end(), [](const FieldPair& pair) { return pair.target == 0; }))
        return std::nullopt;
    const QString& number = kind.importRules.numberName;
    return QStringLiteral("Kein Feld der Quelle ist der %1 zugeordnet.\n"
                          "Datensätze ohne %1 werden übersprungen, so wird kein Datensatz übernommen.\n\n"
                          "Zurück zur Zuordnung?")
        .arg(number);
}

int changedValueCount(const ImportReport& report)
{
    int count = 0;
    // Counts values, not records: a row with two changed fields adds 2.
    for (const FieldChanges& field : report.changes)
        count += field.count;
    return count;
}

std::vector<int> fieldAssignment(const std::vector<FieldPair>& pairs, int targetCount)
{
    // A target left at -1 has no source and is read as empty text. Pairs outside the range are
    // dropped, and of two pairs for one target the later wins. With three targets, target 0 from
    // source 2 and target 2 from source 0 give {2, -1, 0}.
    std::vector<int> assignment(std::size_t(targetCount), -1);
    for (const FieldPair& pair : pairs) {
        if (pair.target >= 0 && pair.target < targetCount)
            assignment[std::size_t(pair.target)] = pair.source;
    }
    return assignment;
}

ImportReport runImport(db::Database& db, const MasterDataKind& kind, ImportRecords& records,
                       const std::vector<int>& assignment, const ConversionContext& context,
                       const ImportDialogue& dialogue)
{
    const ImportRules& rules = kind.importRules;
    // Limits the loops over positions to what both the kind and the assignment cover; fields
    // beyond a shorter assignment are not written.
    const int count = std::min(kind.fieldCount(), int(assignment.size()));
    ImportReport report;
    Notices notices(report, dialogue);
    db::Transaction transaction(db);
    try {
        const std::unique_ptr<db::Recordset> rows = db.openTable(kind.table);
        const int bicPosition = kind.positionOf(QStringLiteral("BIC"));
        const int ibanPosition = kind.positionOf(QStringLiteral("IBAN"));
        std::vector<int> columns;
        std::vector<int> zeroedColumns;
        // Every row sets each of these anew: one set of lists for all rows.
        std::vector<QVariant> values(static_cast<std::size_t>(count));
        std::vector<QString> texts(static_cast<std::size_t>(count));
        std::vector<std::pair<int, ConvertedValue>> changed;
        while (records.next()) {
            const auto textOf = [&](int position) {
                const int source = assignment[std::size_t(position)];
                if (source < 0)
                    return QString();
                const QString text = records.text(source);
                return rules.trimsTexts ? text.trimmed() : text;
            };
            changed.clear();
            bool tooLong = false;
            QString tooLongField;
            for (int position = 0; position < count; ++position) {
                // The source text is kept beside the converted value because the report shows a
                // changed value before and after.
                const QString& text = texts[std::size_t(position)] = textOf(position);
                ConvertedValue converted = convertValue(kind, position, text, context);
                // Just the first field that is too long gets named. The record is not refused yet,
                // because the test for a missing number comes first: a record with both problems
                // counts as one without a number.
                if (converted.tooLong && !tooLong) {
                    tooLong = true;
                    tooLongField = kind.fieldName(position);
                }
                // Filled in order of position, so a change to the number, position 0, is always
                // the front entry. The note on duplicates below relies on that.
                if (converted.change != ValueChange::None)
                    changed.emplace_back(position, converted);
                values[std::size_t(position)] = std::move(converted.value);
            }
            const QVariant& number = values[0];
            // Trimmed here because texts are trimmed at reading only if the kind's rules say so; a
            // number of blanks alone counts as missing.
            if (number.isNull() || number.toString().trimmed().isEmpty()) {
                ++report.withoutNumber;
                if (rules.namesRecordsWithoutNumber)
                    report.notes << records.place() + QStringLiteral(": ohne Nummer");
                continue;
            }
            if (tooLong) {
                ++report.refused;
                report.notes << records.place() + QStringLiteral(" (") + number.toString() +
                                    QStringLiteral("): ") + tooLongField +
                                    QStringLiteral(" passt nicht ins Feld");
                continue;
            }
            QString withoutIban; // the record's line in the list of those left without an IBAN
            bool withoutIbanRules = false;
            // Needs a kind with both fields and a value in each. When deriveBankData neither
            // replaces the pair nor gives an answer code, the values are stored as converted and
            // no notice appears.
            if (bicPosition >= 0 && ibanPosition >= 0 && !values[std::size_t(bicPosition)].isNull() &&
                !values[std::size_t(ibanPosition)].isNull()) {
                const QString bankCode = values[std::size_t(bicPosition)].toString();
                const QString account = values[std::size_t(ibanPosition)].toString();
                const BankStepResult bank = deriveBankData(bankCode, account);
                if (bank.replaced) {
                    values[std::size_t(bicPosition)] = bank.bic;
                    values[std::size_t(ibanPosition)] = bank.iban;
                } else if (bank.answer != 0) {
                    notices.add({ImportNotice::Kind::Bank, bank.message, bank.warning});
                    // Only prepared here: it enters the report after a successful Update, so a
                    // duplicate is not listed among the stored records without an IBAN. The notice
                    // has been given either way.
                    withoutIban = records.place() + QStringLiteral(" (") + number.toString() +
                                  QStringLiteral("): Bankleitzahl ") + bankCode +
                                  QStringLiteral(", Kontonummer ") + account;
                    withoutIbanRules = bank.withoutIbanRules;
                }
            }
            // The table's columns of the kind's fields, looked up by name once, at the first row
            // written (a field the table lacks ends the run there, as a write by name would).
            if (columns.empty()) {
                for (int position = 0; position < count; ++position)
                    columns.push_back(rows->fieldIndex(kind.fieldName(position)));
                for (const QString& field : rules.zeroedFields)
                    zeroedColumns.push_back(rows->fieldIndex(field));
            }
            rows->AddNew();
            for (int position = 0; position < count; ++position)
                rows->setField(columns[std::size_t(position)], values[std::size_t(position)]);
            // Set after the assigned fields, so the zero wins if an imported field names the same
            // column.
            for (const int column : zeroedColumns)
                rows->setField(column, 0);
            // The inner try keeps a duplicate key from ending the run: CancelUpdate drops the
            // pending row and the loop goes on with the next record. A database error with another
            // number is thrown on.
            try {
                rows->Update();
                ++report.imported;
                if (!withoutIban.isEmpty()) {
                    report.withoutIban << withoutIban;
                    report.withoutIbanRules = report.withoutIbanRules || withoutIbanRules;
                }
                // Comes after Update, so the changed values of a duplicate do not enter the
                // report.
                addChanges(report.changes, changed, texts, kind, records.place());
            } catch (const db::DbError& error) {
                rows->CancelUpdate();
                if (error.number() != db::err::DuplicateKey)
                    throw;
                ++report.duplicates;
                // A number that exists only as cut to its field's size says so.
                if (!changed.empty() && changed.front().first == 0 &&
                    changed.front().second.change == ValueChange::Cut)
                    report.notes << records.place() + QStringLiteral(": ") + kind.fieldName(0) + u' ' +
                                        quoted(texts[0]) +
                                        QStringLiteral(" auf %1 Zeichen gekürzt, ").arg(kind.size(0)) +
                                        quoted(number.toString()) + QStringLiteral(" existiert schon");
                notices.add({ImportNotice::Kind::Duplicate, rules.duplicateText.arg(number.toString())});
            }
        }
        // Reached only when the records ran out without an exception; reportText chooses its
        // opening words by it.
        report.completed = true;
    } catch (const std::exception& error) {
        report.failedAt = records.place();
        if (dialogue.failed)
            dialogue.failed(error);
        report.failure = QString::fromUtf8(error.what());
    }
    // Runs after a caught exception too, which keeps the rows updated before it, as the report
    // tells the user.
    transaction.commit();
    return report;
}

QString reportText(const ImportReport& report)
{
    QString text = QStringLiteral("Daten übertragen");
    if (!report.completed) {
        text = QStringLiteral("Der Import wurde abgebrochen");
        text += report.failedAt.isEmpty() ? QStringLiteral(".")
                                          : QStringLiteral(" bei ") + report.failedAt + u':';
        if (!report.failure.isEmpty())
            text += u'\n' + report.failure;
        if (!report.failedAt.isEmpty())
            text += QStringLiteral("\nDie Datensätze davor sind übernommen.");
    }
    text += QStringLiteral("\n\nÜbernommen: %1\nÜbersprungen (Nummer schon vorhanden): %2\n"
                           "Ohne Nummer, nicht übernommen: %3\nAbgelehnt: %4\nGeänderte Werte: %5")
                .arg(report.imported)
                .arg(report.duplicates)
                .arg(report.withoutNumber)
                .arg(report.refused)
                .arg(changedValueCount(report));
    // Empty parts are left out with their blank lines, so a run without notes goes straight on to
    // the next part.
    if (!report.notes.isEmpty())
        text += QStringLiteral("\n\n") + report.notes.join(u'\n');
    if (!report.withoutIban.isEmpty()) {
        text += QStringLiteral("\n\nOhne IBAN (aus Bankleitzahl und Kontonummer nicht berechnet): %1\n")
                    .arg(report.withoutIban.size()) +
                report.withoutIban.join(u'\n');
        // Added once below the list, even if several of its records lacked the rules.
        if (report.withoutIbanRules)
            text += u'\n' + bank::currentBankCodeFileHint(false);
    }
    return text + changesText(report.changes);
}

} // namespace zv::exchange
