#pragma once

#include "platform/db/condition/jet_ast.h"

#include <QString>

namespace zv::db
{

// A function that stored conditions may call, and the SQL function that carries it out.
struct JetFunction {
    const char* jetName; // Val, Left, Nz, ...
    const char* sqlName; // registered by registerJetFunctions (or built into SQLite)
    int minArgs;
    int maxArgs;
    JetType result; // Unknown: the type of the first argument
    bool takesText; // a date argument is handed over as German date text
};

// The function of that name (case-insensitive), or nullptr when conditions may not call it.
const JetFunction* findJetFunction(const QString& name);

} // namespace zv::db
