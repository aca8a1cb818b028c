#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace zv::db
{
class Database;
}

// Steps that folders after the app run on every firm file once it is open (the document editor
// gives back the stock that a stopped program left taken). Registered at start-up under a name; a
// second registration under the same name replaces the first.
namespace zv
{

using Oeffnungsschritt = std::function<void(db::Database& firma)>;

// A step with what it does, in the words of the message about a step left undone ("den
// Lagerbestand abgebrochener Belegeingaben zurückbuchen").
struct Oeffnungsarbeit {
    QString arbeit;
    Oeffnungsschritt schritt;
};

void registriereOeffnungsschritt(const QString& name, const QString& arbeit, Oeffnungsschritt schritt);

// Runs the steps `zuerst` (the app's own), then the registered ones in the order of their names. A
// step that fails with a database error is left for the next opening and does not keep the file
// from opening. Once a step found another program writing the file, the steps after it wait no
// more: one that must write is left at once, one that only reads runs. Returns the message that
// names the work left for the next opening and why; empty when every step ran.
QString fuehreOeffnungsschritteAus(db::Database& firma, const std::vector<Oeffnungsarbeit>& zuerst = {});

} // namespace zv
