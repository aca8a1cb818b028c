#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// Document numbers: the next number tried when one is taken and the write under a free number (the
// counter of the kind moves in app/state/nummernzaehler.h).
namespace zv::belege
{

// The number after a taken one: its whole value plus one, written plainly ("0815" → "816").
// Nothing when the text is no whole number or the number is the largest one: such a clash is
// reported instead of retried.
std::optional<QString> naechsteFreieNummer(QStringView vergeben);

// Writes a header row under `nummer` and, while the store refuses it as a duplicate key, under the
// next number. The number used; nothing when a taken number is no whole number (reported to the
// user instead of retried). Other errors pass through.
std::optional<QString> schreibeUnterFreierNummer(const QString& nummer,
                                                 const std::function<void(const QString&)>& schreibe);
// The report of that refusal, for the number box.
QString nummerVergebenMeldung(const QString& nummer);

} // namespace zv::belege
