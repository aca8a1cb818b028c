#pragma once

#include "platform/ui/command_table.h"

#include <QString>
#include <functional>

class QWidget;

// The editors behind the article window's menu "Stammdaten": the code lists (units, sizes, article
// groups, subgroups), the colours, the VAT groups, the free captions and the decimal places.
namespace zv::artikel
{

// What a window showing articles has to show anew after an editor.
enum class Geaendert {
    Beschriftungen, // the free captions (read into the program's list)
    Formate,        // the number formats (loaded; they take effect at the next display)
    Liste,          // a code list, and with it the article shown
};

// Runs the editor of the menu item `menuepunkt` ("mnuStammEinheit" …) modally over `parent`, or the
// window registered under that name, and reads again what the program keeps of it.
Geaendert bearbeiteStammdaten(const QString& menuepunkt, QWidget* parent);

// The menu "&Stammdaten" of the editors above; an item passes its name to `bearbeiten`.
ui::CommandEntry stammdatenmenue(const std::function<void(const QString& menuepunkt)>& bearbeiten);

} // namespace zv::artikel
