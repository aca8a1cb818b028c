#pragma once

#include "platform/ui/editing/command_table.h"

#include <functional>
#include <span>

class QWidget;

// The menu "&Import" of a master-data window: an item per source, each opening the import window
// registered for it (or saying that the import is not available yet); after an import the window
// shows its records anew.
namespace zv
{

// A source: its item's name and text, and the name its import window is registered under where
// that is not the item's name. An entry without a name is a separator.
struct Importquelle {
    const char* name;
    const char* text;
    const char* fenster = nullptr;
};

// The supplier window's sources: MS-Access, dBase, Excel, Foxpro, Paradox and the text file.
std::span<const Importquelle> lieferantenImporte();
// The article window's sources: MS-Access, dBase, Excel and the text file. Its items carry the
// supplier window's item names; their windows are registered as "ArtikelImport<n>", so that an
// article item never opens the supplier import.
std::span<const Importquelle> artikelImporte();

struct Importmenue {
    QWidget* eltern = nullptr; // the window the import opens over
    // Without an open firm an item says so first; else only the import window itself asks for one.
    bool zuerstFirma = false;
    // Runs after an import window has closed while the firm is still open.
    std::function<void()> nachImport{};
};

ui::CommandEntry importmenue(std::span<const Importquelle> quellen, const Importmenue& menue);

} // namespace zv
