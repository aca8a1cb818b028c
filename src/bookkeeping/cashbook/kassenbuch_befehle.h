#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace zv::db
{
class Database;
}

// The commands of the cash book that other windows bring (transfer, invoice takeover, booking
// print, export, Elster, year-end bookings, evaluations), registered by the name of their menu item
// or toolbar key. The cash book offers a command while one is registered and runs it with the year it
// holds; a command that changed bookings asks for the window to be built anew.
namespace zv::kasse
{

class Buchungsmaske;
class Kassenbuchjahr;

// What a command finds when it runs: the open year (held by the cash book alone), the firm, the
// booking shown (its boxes and its Ident_Nr, nothing while none is shown) and the window as parent.
struct Kassenbuchlage {
    Kassenbuchjahr& jahr;
    db::Database& firmenDB;
    const Buchungsmaske& maske;
    std::optional<std::int32_t> identNr;
    QWidget* fenster = nullptr;
};

// What the cash book does afterwards: nothing, or balances, count and bookings read again with the
// booking shown before (found by its Ident_Nr) shown again, else the first.
enum class Nachher { Nichts, Neuaufbau };

using Kassenbefehl = std::function<Nachher(Kassenbuchlage&)>;

// What a command needs before it runs: nothing, the firm open, or the cash-book year open. Without
// it the command says "Noch keine Datenbank geladen" and does not run. The cash book runs a command
// only while it holds its year ("Noch keine Konto-Datenbank geladen"), except one that needs the
// firm alone (FirmaOhneJahr, checked as Firma) or nothing at all (OhneJahr, such as the Elster
// program's start and path, which touch no database): it runs without a year too and then finds no
// booking shown.
enum class Kassenbedarf { Nichts, Firma, Jahr, FirmaOhneJahr, OhneJahr };

// The one guard of the cash book's commands: true when the need is met, else it says why.
bool bedarfErfuellt(Kassenbedarf bedarf, const Kassenbuchjahr& jahr);

// Registers a command under its menu item's or key's name, run only when its need is met; a second
// registration replaces the first.
void registriereKassenbefehl(const QString& name, Kassenbefehl befehl,
                             Kassenbedarf bedarf = Kassenbedarf::Nichts);
// The command registered under the name, or nothing.
const Kassenbefehl* kassenbefehl(const QString& name);
// Whether the cash book runs the command registered under the name only while it holds its year
// (every command but one of Kassenbedarf::FirmaOhneJahr or Kassenbedarf::OhneJahr).
bool brauchtKassenjahr(const QString& name);
// Forgets every command; for tests.
void vergissKassenbefehle();

} // namespace zv::kasse
