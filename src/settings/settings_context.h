#pragma once

#include "app/dialog_colour.h"
#include "platform/db/database.h"
#include "platform/ui/record_editor.h"

// What the settings windows take from the program's global state.
namespace zv
{

// The open firm database; error 3024 when none is open.
db::Database& firmenDatenbank();

// The program-wide edit flags and remembered position, for the record-editor shell.
ui::RecordEditState programmweiterEditZustand();

} // namespace zv
