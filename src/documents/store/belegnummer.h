#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// Document numbers: the next number tried when one is taken, the write under a free number, and
// where the counter of the kind stands after a save.
namespace zv::belege
{

// The number after a taken one: its whole value plus one, written plainly ("0815" → "816").
// Nothing when the text is no whole number or the number is the largest one: such a clash is
// reported instead of retried.
std::optional<QString> naechsteFreieNummer(QStringView vergeben);

// The counter after a document was saved under `gespeichert`: at least that number plus one and
// never below where it stood. Nothing (the counter stays) when the text is no number or its value
// exceeds 99999998.
std::optional<int> zaehlerNachSpeichern(QStringView gespeichert, int bisher);

// Writes a header row under `nummer` and, while the store refuses it as a duplicate key, under the
// next number. The number used; nothing when a taken number is no whole number (reported to the
// user instead of retried). Other errors pass through.
std::optional<QString> schreibeUnterFreierNummer(const QString& nummer,
                                                 const std::function<void(const QString&)>& schreibe);
// The report of that refusal, for the number box.
QString nummerVergebenMeldung(const QString& nummer);

// Advances the counter field of Version_Tabelle after a save under `nummer`: never backwards, left
// as it is for a number that is no number. Error 3021 when the table has no row.
void rueckeZaehlerVor(db::Database& db, const QString& zaehlerfeld, const QString& nummer);

} // namespace zv::belege
