#pragma once

#include "schema/creation_lock.h"

#include <QString>

namespace zv::schema
{

// A new file built beside its target under a name of its own and put in place only when it is
// complete, so the target never holds a half-made file, not even after the program was killed.
// The building name starts with a dot and ends in ".tmp": hidden, and never offered by a file
// dialog for the target's kind. A building file left by a killed creation is removed and built
// anew; a lock beside it keeps two creations of one target apart (the lock of a killed creation is
// taken over).
class FileUnderConstruction
{
  public:
    // Throws zv::db::DbError: 3204 when the target exists, 3000 when the folder cannot be
    // written or another creation of the same target is under way.
    explicit FileUnderConstruction(QString target);
    // Removes the building file with its side files unless it was put in place.
    ~FileUnderConstruction();
    FileUnderConstruction(const FileUnderConstruction&) = delete;
    FileUnderConstruction& operator=(const FileUnderConstruction&) = delete;

    const QString& buildingPath() const { return building_; }
    // Renames the closed, complete building file to the target (never over an existing file)
    // and makes the new name durable. Throws zv::db::DbError.
    void putInPlace();

    // The name under which `target` is built.
    static QString buildingPathOf(const QString& target);
    // Removes the building file `building` (a buildingPathOf) of a creation that was killed, with
    // its side files and its lock file, when no creation holds its lock; false, with everything
    // kept, while one does (or the lock cannot be taken).
    static bool removeAbandoned(const QString& building);

  private:
    static void removeBuildingFiles(const QString& building);

    QString target_;
    QString building_;
    CreationLock lock_;
    bool placed_ = false;
};

} // namespace zv::schema
