#pragma once

#include <QString>

// The accompanying note of a SEPA file ("Datenträger-Begleitzettel"): an HTML page with the file's
// header, the firm's account and every payment the file holds (payer or payee, IBAN, BIC, amount,
// purpose), their number and total. It is made by reading the written file back, so it shows what
// the bank gets. Every value is escaped; the page loads nothing from outside and holds no script.
namespace zv::bank
{

// Writes the note of the SEPA file at sepaFilePath to notePath (replaced as a whole). False when the
// file cannot be read as a SEPA file or the note cannot be written; an older note then stays.
bool writeSepaNote(const QString& sepaFilePath, const QString& notePath);

} // namespace zv::bank
