#pragma once

namespace zv::db::detail
{

// The name of the file layer every connection opens its files through (registered at the first
// call): the system's own, except that the writes to a database's rollback journal are gathered in
// memory and reach the journal in blocks of 64 KiB, instead of as three writes for every page saved
// (its number, its contents, its checksum); the journal's header is written at once. The gathered
// bytes are written before the journal is synced, read, measured, cut or closed, and before its
// database file is written, synced, cut, locked or unlocked: the system sees the same writes in the
// same order against every sync and lock as without the gathering, in fewer calls.
const char* gatheredJournalVfs();

} // namespace zv::db::detail
