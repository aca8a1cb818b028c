#pragma once

#include <QString>
#include <functional>

// The backup copy of the firm database at exit.
namespace zv
{

// The target of the copy: the folder, a separator when it does not end in one, and the database's
// file name.
QString Sicherungsziel(const QString& ordner, const QString& datenbankPfad);

// Whether two paths name the same existing file: the same device and inode, however the paths
// are written (trailing separators, "./", "..", symbolic and hard links).
bool gleicheDatei(const QString& a, const QString& b);

enum class Sicherungsergebnis {
    Kopiert,
    gleicheDatei, // the target is the database file itself: nothing was done
};

// Copies the database file to Sicherungsziel(ordner, datenbankPfad). The copy is written under a
// temporary name in the target folder and renamed into place when it is complete, so an older
// backup of that name stays until then and survives a copy that fails. Throws runtime::RuntimeError
// when the source cannot be read or the target not written (a missing folder included).
Sicherungsergebnis sichereDatenbank(const QString& datenbankPfad, const QString& ordner);

namespace detail
{
// sichereDatenbank with a hook run after each block written (tests make the copy fail half-way).
Sicherungsergebnis sichereDatenbank(const QString& datenbankPfad, const QString& ordner,
                                    const std::function<void()>& nachBlock);
} // namespace detail

} // namespace zv
