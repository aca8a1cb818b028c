/*
 * Puts a layer between SQLite and the system's file functions that joins small journal writes into
 * larger ones. openFile wraps main database files and their rollback journals and links the two
 * objects, so that calls on the database can first push out what its journal still holds.
 * journalWrite fills the block and writeGathered empties it; the other calls pass to the system's
 * file object, which sits behind the wrapper in the same memory. The link is cut by whichever of
 * the two files closes first.
 */
#include "platform/db/core/gathered_journal.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <sqlite3.h>
#include <type_traits>
#include <utility>
#include <vector>

namespace zv::db::detail
{

namespace
{

// The system's file layer writes at most 128 KiB - 1 bytes in one call.
constexpr int kJournalBlockBytes = 64 * 1024;

struct GatheringJournal;

// A database file of a connection, with the journal open for it while a transaction writes.
struct WatchedDatabase {
    // Must stay the first member: SQLite knows only this address, and databaseOf casts it back to
    // the whole struct.
    sqlite3_file base;
    // Not owned; null while no journal is open. openFile sets it and journalClose clears it.
    GatheringJournal* journal;
};

// A rollback journal: the bytes gathered since the last write to the file, which go to `start`.
struct GatheringJournal {
    sqlite3_file base;
    // Not owned; becomes null when the database file is closed before its journal.
    WatchedDatabase* database;
    // Empty until the first gathered write, then kept at its full size of kJournalBlockBytes;
    // `length` tells how much of it counts.
    std::vector<char> block;
    // The place in the file of the block's first byte; it has a meaning only while `length` is
    // above 0.
    sqlite3_int64 start;
    int length;
};

static_assert(std::is_standard_layout_v<WatchedDatabase> && std::is_standard_layout_v<GatheringJournal>,
              "SQLite hands back the address of the first member");

// The system's file object lies behind ours in the memory SQLite gives for a file.
constexpr std::size_t kSystemFileOffset =
    (std::max(sizeof(WatchedDatabase), sizeof(GatheringJournal)) + alignof(std::max_align_t) - 1) /
    alignof(std::max_align_t) * alignof(std::max_align_t);

// The name is looked up once, before our own layer is registered, so this is the default layer of
// that moment.
sqlite3_vfs* systemVfs()
{
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

// Valid only for files that openFile wrapped. The offset is the larger struct rounded up to the
// strictest alignment: 56 bytes at an alignment of 16 give (56 + 15) / 16 * 16 = 64.
sqlite3_file* systemFile(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kSystemFileOffset);
}

// Reads the method table that the system's xOpen filled in, so it may be used only after that open
// succeeded.
const sqlite3_io_methods& systemMethods(sqlite3_file* file)
{
    return *systemFile(file)->pMethods;
}

GatheringJournal& journalOf(sqlite3_file* file)
{
    return *reinterpret_cast<GatheringJournal*>(file);
}

WatchedDatabase& databaseOf(sqlite3_file* file)
{
    return *reinterpret_cast<WatchedDatabase*>(file);
}

int writeGathered(GatheringJournal& journal)
{
    if (journal.length == 0)
        return SQLITE_OK;
    // The block counts as empty from here on, whatever the write returns: an error is reported to
    // this caller, and the same bytes are not written a second time.
    const int length = std::exchange(journal.length, 0);
    return systemMethods(&journal.base)
        .xWrite(systemFile(&journal.base), journal.block.data(), length, journal.start);
}

// Called before a step on the database file that relies on the journal being complete; without an
// open journal there is nothing to do.
int writeJournalOf(sqlite3_file* database)
{
    GatheringJournal* journal = databaseOf(database).journal;
    return journal ? writeGathered(*journal) : SQLITE_OK;
}

// The journal's calls.

int journalClose(sqlite3_file* file)
{
    GatheringJournal& journal = journalOf(file);
    const int written = writeGathered(journal);
    // The system's file is closed even if the last write failed; otherwise its handle would stay
    // open.
    const int closed = systemMethods(file).xClose(systemFile(file));
    if (journal.database)
        journal.database->journal = nullptr;
    // SQLite releases the memory as raw bytes, so the vector's storage has to be freed here.
    journal.~GatheringJournal();
    return written != SQLITE_OK ? written : closed;
}

// Appends to the block while writes follow one another without a gap. With pages of 4096 bytes
// from offset 512, a record's writes of 4, 4096 and 4 bytes go to 512, 516 and 4612, and the next
// record starts at 4616.
int journalWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    GatheringJournal& journal = journalOf(file);
    // A write that would overfill the block is not split. After 15 such records and the next page
    // number, 61564 bytes are held and 3972 are free, so the 4096 bytes of the page start a new
    // block at offset 62076.
    if (journal.length > 0 && offset == journal.start + journal.length &&
        amount <= kJournalBlockBytes - journal.length) {
        std::memcpy(journal.block.data() + journal.length, data, std::size_t(amount));
        journal.length += amount;
        return SQLITE_OK;
    }
    // The older bytes go out before this write is handled, which keeps the order in which SQLite
    // issued them.
    if (const int rc = writeGathered(journal); rc != SQLITE_OK)
        return rc;
    // The header goes to the file at once: after a commit that keeps the journal, its zeroed header
    // is what tells that nothing is to be rolled back, also when no sync follows.
    if (offset == 0 || amount >= kJournalBlockBytes)
        return systemMethods(file).xWrite(systemFile(file), data, amount, offset);
    if (journal.block.empty())
        journal.block.resize(kJournalBlockBytes);
    // The amount is below the block size here, as larger writes have gone straight to the file.
    std::memcpy(journal.block.data(), data, std::size_t(amount));
    journal.start = offset;
    journal.length = amount;
    return SQLITE_OK;
}

int journalRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    // A rollback reads the journal back, and bytes still in memory would be missing from the file.
    if (const int rc = writeGathered(journalOf(file)); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xRead(systemFile(file), data, amount, offset);
}

int journalTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    // Bytes written after the cut could make the file grow again beyond the new size.
    if (const int rc = writeGathered(journalOf(file)); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xTruncate(systemFile(file), size);
}

int journalSync(sqlite3_file* file, int flags)
{
    // A sync covers only what the system has been given, so gathered bytes must be handed over
    // first.
    if (const int rc = writeGathered(journalOf(file)); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xSync(systemFile(file), flags);
}

int journalFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    // The system's size does not count bytes that are still in the block.
    if (const int rc = writeGathered(journalOf(file)); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xFileSize(systemFile(file), size);
}

int journalFileControl(sqlite3_file* file, int op, void* argument)
{
    if (const int rc = writeGathered(journalOf(file)); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xFileControl(systemFile(file), op, argument);
}

// Calls that neither write nor read the journal's bytes.
int passLock(sqlite3_file* file, int level)
{
    return systemMethods(file).xLock(systemFile(file), level);
}

int passUnlock(sqlite3_file* file, int level)
{
    return systemMethods(file).xUnlock(systemFile(file), level);
}

// This and the next two calls stand in both method tables; that works because the system's file
// lies at the same offset behind either struct.
int passCheckReservedLock(sqlite3_file* file, int* reserved)
{
    return systemMethods(file).xCheckReservedLock(systemFile(file), reserved);
}

int passSectorSize(sqlite3_file* file)
{
    return systemMethods(file).xSectorSize(systemFile(file));
}

int passDeviceCharacteristics(sqlite3_file* file)
{
    return systemMethods(file).xDeviceCharacteristics(systemFile(file));
}

// Version 1 tells SQLite that the shared-memory and page-mapping calls do not exist, so the null
// entries are not called.
const sqlite3_io_methods kJournalMethods = {
    1,
    journalClose,
    journalRead,
    journalWrite,
    journalTruncate,
    journalSync,
    journalFileSize,
    passLock,
    passUnlock,
    passCheckReservedLock,
    journalFileControl,
    passSectorSize,
    passDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The database file's calls: the journal's gathered bytes go first where the database changes or
// its lock does.

int databaseClose(sqlite3_file* file)
{
    WatchedDatabase& database = databaseOf(file);
    // The journal may outlive this object; without this its close would write through a dangling
    // pointer.
    if (database.journal)
        database.journal->database = nullptr;
    const int closed = systemMethods(file).xClose(systemFile(file));
    database.~WatchedDatabase();
    return closed;
}

int databaseRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    // Reading changes nothing that the journal protects, so the gathered bytes can stay in memory.
    return systemMethods(file).xRead(systemFile(file), data, amount, offset);
}

int databaseWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    // The old contents of a page must be in the journal before the page is overwritten, or a
    // rollback could not restore it. If that write fails, the database file stays untouched.
    if (const int rc = writeJournalOf(file); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xWrite(systemFile(file), data, amount, offset);
}

int databaseTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (const int rc = writeJournalOf(file); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xTruncate(systemFile(file), size);
}

int databaseSync(sqlite3_file* file, int flags)
{
    if (const int rc = writeJournalOf(file); rc != SQLITE_OK)
        return rc;
    return systemMethods(file).xSync(systemFile(file), flags);
}

int databaseFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return systemMethods(file).xFileSize(systemFile(file), size);
}

int databaseLock(sqlite3_file* file, int level)
{
    if (const int rc = writeJournalOf(file); rc != SQLITE_OK)
        return rc;
    return passLock(file, level);
}

int databaseUnlock(sqlite3_file* file, int level)
{
    // Once the lock is released, other connections may look at the journal, so it must hold its
    // bytes by then.
    if (const int rc = writeJournalOf(file); rc != SQLITE_OK)
        return rc;
    return passUnlock(file, level);
}

int databaseFileControl(sqlite3_file* file, int op, void* argument)
{
    return systemMethods(file).xFileControl(systemFile(file), op, argument);
}

int databaseShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    // Our table offers version 3 whatever the system's has, so these wrappers check its version
    // before using entries that a smaller table lacks.
    if (systemMethods(file).iVersion < 2)
        return SQLITE_IOERR;
    return systemMethods(file).xShmMap(systemFile(file), region, size, extend, memory);
}

int databaseShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    if (systemMethods(file).iVersion < 2)
        return SQLITE_IOERR;
    return systemMethods(file).xShmLock(systemFile(file), offset, n, flags);
}

void databaseShmBarrier(sqlite3_file* file)
{
    if (systemMethods(file).iVersion >= 2)
        systemMethods(file).xShmBarrier(systemFile(file));
}

int databaseShmUnmap(sqlite3_file* file, int deleteFlag)
{
    // Nothing can have been mapped without version 2, so there is nothing to undo and this is a
    // success.
    if (systemMethods(file).iVersion < 2)
        return SQLITE_OK;
    return systemMethods(file).xShmUnmap(systemFile(file), deleteFlag);
}

int databaseFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page)
{
    if (systemMethods(file).iVersion < 3) {
        *page = nullptr; // read through the cache instead
        return SQLITE_OK;
    }
    return systemMethods(file).xFetch(systemFile(file), offset, amount, page);
}

int databaseUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    // databaseFetch gave out no page in this case, so none has to be returned.
    if (systemMethods(file).iVersion < 3)
        return SQLITE_OK;
    return systemMethods(file).xUnfetch(systemFile(file), offset, page);
}

const sqlite3_io_methods kDatabaseMethods = {
    3,
    databaseClose,
    databaseRead,
    databaseWrite,
    databaseTruncate,
    databaseSync,
    databaseFileSize,
    databaseLock,
    databaseUnlock,
    passCheckReservedLock,
    databaseFileControl,
    passSectorSize,
    passDeviceCharacteristics,
    databaseShmMap,
    databaseShmLock,
    databaseShmBarrier,
    databaseShmUnmap,
    databaseFetch,
    databaseUnfetch,
};

// The database file a journal belongs to, when it is one of ours; else null.
WatchedDatabase* ownerOf(const char* journalName)
{
    if (!journalName)
        return nullptr;
    // SQLite accepts here only a name that it passed to xOpen itself, which is why openFile tests
    // the journal flag before calling. Comparing the method table proves that the file is a
    // WatchedDatabase before the cast.
    sqlite3_file* owner = sqlite3_database_file_object(journalName);
    return owner && owner->pMethods == &kDatabaseMethods ? &databaseOf(owner) : nullptr;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    // The system's functions get their own layer object, not the copy that SQLite passes in.
    sqlite3_vfs* const vfs = systemVfs();
    WatchedDatabase* const owner = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 ? ownerOf(name) : nullptr;
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
        // Built in the memory SQLite provides. The method table stays null until the open
        // succeeds, because SQLite calls xClose on a file whose table is set, even after a failed
        // open.
        auto* database = new (file) WatchedDatabase{{nullptr}, nullptr};
        const int rc = vfs->xOpen(vfs, name, systemFile(file), flags, outFlags);
        if (rc != SQLITE_OK) {
            database->~WatchedDatabase();
            return rc;
        }
        database->base.pMethods = &kDatabaseMethods;
        return SQLITE_OK;
    }
    if (owner) {
        auto* journal = new (file) GatheringJournal{{nullptr}, owner, {}, 0, 0};
        const int rc = vfs->xOpen(vfs, name, systemFile(file), flags, outFlags);
        if (rc != SQLITE_OK) {
            journal->~GatheringJournal();
            return rc;
        }
        journal->base.pMethods = &kJournalMethods;
        // From here on, calls on the database file push out this journal's bytes; linking only
        // after success keeps a destroyed journal from being reached.
        owner->journal = journal;
        return SQLITE_OK;
    }
    // Other files (temporary ones, a journal of no database of ours) are the system's alone.
    return vfs->xOpen(vfs, name, file, flags, outFlags);
}

} // namespace

// The local static registers the layer once, even when several threads make the first call
// together.
const char* gatheredJournalVfs()
{
    static const char* const name = [] {
        // A copy, so deleting files, resolving paths and the other calls stay the system's. It is
        // static because SQLite keeps the pointer after registration.
        static sqlite3_vfs vfs = *systemVfs();
        vfs.zName = "zv_gathered_journal";
        // SQLite reserves this many bytes for each file: the wrapper's offset plus the system's
        // own size, for example 64 + 120 = 184. Files that are not wrapped use only the front
        // part.
        vfs.szOsFile = std::max(systemVfs()->szOsFile, int(kSystemFileOffset) + systemVfs()->szOsFile);
        vfs.xOpen = openFile;
        vfs.pNext = nullptr;
        // The 0 keeps the system's layer as the default, so a connection uses this one only when
        // it is opened with the returned name.
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

} // namespace zv::db::detail
