#pragma once

#include <QString>
#include <functional>
#include <vector>

class QMenuBar;

// The menu bar of the main window as data: every item with its caption (a "&" marks the access
// key), its control name, its group (a separator stands between two groups), whether it needs an
// open firm database and what runs it.
namespace zv
{

enum class Menueart {
    Befehl,       // a command
    Untermenue,   // opens its items and does nothing itself
    Abgeschaltet, // switched off in the design; cannot be chosen
};

struct Menuepunkt {
    QString name;  // control name, also the object name of its QAction ("mnuDateiLoad")
    QString titel; // caption
    int gruppe = 1;
    bool db = false; // needs an open firm database
    Menueart art = Menueart::Befehl;
    // The registered window or procedure that runs the command (window_registry.h); empty when
    // the main window runs it alone. Items of the customer procedures name the procedure
    // ("AddDaten"), all others their own control name.
    QString fenster;
    std::vector<Menuepunkt> unterpunkte;
};

// The ten items of the menu bar, in order, with everything below them.
const std::vector<Menuepunkt>& Hauptmenue();

// Every command item of the tree (no submenus), in menu order.
std::vector<const Menuepunkt*> alleMenuebefehle();

// The item of that control name; nullptr when there is none.
const Menuepunkt* findeMenuepunkt(const QString& name);

// Builds the menu bar: one QMenu (object name = control name) for each submenu, one QAction
// (object name = control name) for each item, separators between groups. Items switched off in
// the design are disabled. Choosing an item sends its control name to `ausloesen`.
void baueHauptmenue(QMenuBar* leiste, const std::function<void(const QString& name)>& ausloesen);

} // namespace zv
