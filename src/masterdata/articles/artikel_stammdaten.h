#pragma once

#include "platform/ui/editing/command_table.h"

#include <QString>
#include <QStringList>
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

// What a window showing articles shows anew after an editor of the menu "&Stammdaten".
struct Stammdatenanzeige {
    std::function<void()> beschriftungen;                             // the free captions
    std::function<void(int box, const QStringList& eintraege)> liste; // the edited code list's box
    std::function<void()> artikel;                                    // the article shown
};

// The menu "&Stammdaten" of the editors above: an item runs its editor over `parent` and has the
// window show anew what it changed: the captions; or the edited list, now in the order of its index,
// and the article. New formats take effect at the next display; the boxes keep what they show.
// Errors are shown.
ui::CommandEntry stammdatenmenue(QWidget* parent, Stammdatenanzeige anzeige);

} // namespace zv::artikel
