#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Document numbers: the next number tried when one is taken, and where the counter of the kind
// stands after a save.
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

} // namespace zv::belege
