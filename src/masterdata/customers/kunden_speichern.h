#pragma once

#include "masterdata/kinds/kunden_regeln.h"
#include "platform/record/record_hooks.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The save and delete rules of a customer, without a window: what a customer needs before it is
// written, how the box texts go into the row, and the work done with the write in its transaction
// (the customer counter, the number carried into documents and contacts, the contacts deleted).
namespace zv::kunden
{

// The customer as typed: the texts of the 37 boxes and the block mark.
struct Kundeneingabe {
    std::array<QString, Anzahl_Boxen> texte{};
    bool gesperrt = false;
};

// Why a customer cannot be saved: the text to show and the box to go to.
using Ablehnung = record::Refusal;

// A number or name of blanks is refused like an empty one.
std::optional<Ablehnung> pruefeKunde(const Kundeneingabe& eingabe);

// Writes the boxes into the row as they are stored (an empty or blank box as Null, date boxes as
// dates, IBAN and BIC in their electronic form), the block
// mark, and the entry date of a new customer or the change date of an edited one.
void schreibeKunde(db::Recordset& row, const Kundeneingabe& eingabe, bool neu, const QDateTime& jetzt);

// The record rules of customers, with the window's reading of its boxes.
class Kundenregeln : public record::RecordHooks
{
  public:
    explicit Kundenregeln(std::function<Kundeneingabe()> eingabe);

    // The number of the customer when edit began: a changed number is carried along at the save.
    void bearbeitungBeginnt(const QString& nummer) { alteNummer_ = nummer.trimmed(); }
    // The number last given to a save (kept after a failed one): cancel and save return to it.
    const QString& gespeicherteNummer() const { return gespeicherteNummer_; }

    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;
    void beforeWrite(db::Database& db, bool adding) override;
    void beforeDelete(db::Database& db, const db::Recordset& row) override;
    bool positionAfterSave(db::Recordset& rows) override;
    bool positionAfterCancel(db::Recordset& rows) override;

  private:
    std::function<Kundeneingabe()> eingabe_;
    QString alteNummer_;
    QString gespeicherteNummer_;
};

// Goes to the customer with `nummer`, or to the first customer when there is none with it.
void springeZuKundennummer(db::Recordset& rows, const QString& nummer);

} // namespace zv::kunden
