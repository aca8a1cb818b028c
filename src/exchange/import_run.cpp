#include "exchange/import_run.h"

#include "exchange/import_bank_step.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"

#include <memory>

namespace zv::exchange
{

namespace
{

// Boxes of one kind (duplicates, bank answers): the first asks whether the rest of its kind are
// to be left out of this run.
class RepeatedBox
{
  public:
    void show(const QString& text, ui::MessageIcon icon = ui::MessageIcon::Information)
    {
        if (silent_)
            return;
        if (!asked_) {
            asked_ = true;
            const ui::MessageButton answer = ui::showMessage(
                {.text =
                     text + QStringLiteral(
                                "\n\nWeitere Meldungen dieser Art bei diesem Import nicht mehr anzeigen?"),
                 .icon = icon,
                 .buttons = ui::MessageButtons::YesNo,
                 .defaultButton = ui::MessageButton::No});
            silent_ = answer == ui::MessageButton::Yes;
            return;
        }
        ui::showMessage({.text = text, .icon = icon, .buttons = ui::MessageButtons::Ok});
    }

  private:
    bool asked_ = false;
    bool silent_ = false;
};

enum class Target { Customers, Suppliers, Articles };

Target targetOf(const MasterDataKind& kind)
{
    if (&kind == &articleKind())
        return Target::Articles;
    if (&kind == &supplierKind())
        return Target::Suppliers;
    return Target::Customers;
}

QString duplicateText(Target target, const QString& number)
{
    switch (target) {
    case Target::Customers:
        return QStringLiteral("Import eines Datensatzes nicht möglich! Kundennummer ") + number +
               QStringLiteral(" existiert schon");
    case Target::Suppliers:
        return QStringLiteral("Lieferantennummer [") + number + QStringLiteral("] existiert schon");
    case Target::Articles:
        break;
    }
    return QStringLiteral("Artikelnummer [") + number + QStringLiteral("] existiert schon");
}

} // namespace

std::vector<int> fieldAssignment(const std::vector<FieldPair>& pairs, int targetCount)
{
    std::vector<int> assignment(std::size_t(targetCount), -1);
    for (const FieldPair& pair : pairs) {
        if (pair.target >= 0 && pair.target < targetCount)
            assignment[std::size_t(pair.target)] = pair.source;
    }
    return assignment;
}

ImportReport runImport(db::Database& db, const MasterDataKind& kind, ImportRecords& records,
                       const std::vector<int>& assignment, const ConversionContext& context)
{
    const Target target = targetOf(kind);
    const int count = std::min(kind.fieldCount(), int(assignment.size()));
    ImportReport report;
    RepeatedBox duplicateBoxes;
    RepeatedBox bankBoxes;
    db::Transaction transaction(db);
    try {
        const std::unique_ptr<db::Recordset> rows = db.openTable(kind.table);
        const int bicPosition = kind.positionOf(QStringLiteral("BIC"));
        const int ibanPosition = kind.positionOf(QStringLiteral("IBAN"));
        while (records.next()) {
            const auto textOf = [&](int position) {
                const int source = assignment[std::size_t(position)];
                if (source < 0)
                    return QString();
                const QString text = records.text(source);
                return target == Target::Articles ? text.trimmed() : text;
            };
            std::vector<QVariant> values(static_cast<std::size_t>(count));
            bool tooLong = false;
            QString tooLongField;
            for (int position = 0; position < count; ++position) {
                if (target == Target::Articles) {
                    const ConvertedValue converted = articleValue(position, textOf(position), context);
                    values[std::size_t(position)] = converted.value;
                    if (converted.tooLong && !tooLong) {
                        tooLong = true;
                        tooLongField = kind.fieldName(position);
                    }
                } else if (target == Target::Suppliers) {
                    values[std::size_t(position)] = supplierValue(position, textOf(position));
                } else {
                    values[std::size_t(position)] = customerValue(position, textOf(position), context);
                }
            }
            const QVariant& number = values[0];
            if (number.isNull() || number.toString().trimmed().isEmpty()) {
                ++report.withoutNumber;
                if (target != Target::Articles)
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
            if (target != Target::Articles && bicPosition >= 0 && ibanPosition >= 0 &&
                !values[std::size_t(bicPosition)].isNull() && !values[std::size_t(ibanPosition)].isNull()) {
                const BankStepResult bank = deriveBankData(values[std::size_t(bicPosition)].toString(),
                                                           values[std::size_t(ibanPosition)].toString());
                if (bank.replaced) {
                    values[std::size_t(bicPosition)] = bank.bic;
                    values[std::size_t(ibanPosition)] = bank.iban;
                } else if (bank.answer != 0) {
                    bankBoxes.show(bankAnswerText(bank.answer), bank.answer == 401 || bank.answer == 402
                                                                    ? ui::MessageIcon::Information
                                                                    : ui::MessageIcon::Warning);
                }
            }
            rows->AddNew();
            for (int position = 0; position < count; ++position)
                rows->setField(position, values[std::size_t(position)]);
            if (target == Target::Customers)
                rows->setField(QStringLiteral("Kunde_Sperren"), 0);
            try {
                rows->Update();
                ++report.imported;
            } catch (const db::DbError& error) {
                rows->CancelUpdate();
                if (error.number() != db::err::DuplicateKey)
                    throw;
                ++report.duplicates;
                duplicateBoxes.show(duplicateText(target, number.toString()));
            }
        }
        report.completed = true;
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        report.failure = QString::fromUtf8(error.what());
    }
    transaction.commit();
    return report;
}

QString reportText(const ImportReport& report)
{
    QString text = report.completed ? QStringLiteral("Daten übertragen")
                                    : QStringLiteral("Der Import wurde abgebrochen.");
    text += QStringLiteral("\n\nÜbernommen: %1\nÜbersprungen (Nummer schon vorhanden): %2\n"
                           "Ohne Nummer, nicht übernommen: %3\nAbgelehnt: %4")
                .arg(report.imported)
                .arg(report.duplicates)
                .arg(report.withoutNumber)
                .arg(report.refused);
    if (!report.notes.isEmpty())
        text += QStringLiteral("\n\n") + report.notes.join(u'\n');
    return text;
}

} // namespace zv::exchange
