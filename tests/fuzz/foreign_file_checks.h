#pragma once

#include <QByteArray>
#include <QString>

// One foreign file's bytes through one import reader. A reader must neither crash, hang nor throw
// anything but its numbered errors on any bytes. Each check writes the bytes into `scratchFolder`
// (the readers read files) and returns what went wrong, empty when nothing did.
namespace zv::fuzz
{

// The bytes as a dBase table, and the same bytes as its memo files (.dbt, .fpt) beside it.
QString checkDbaseTable(const QByteArray& bytes, const QString& scratchFolder);
// The bytes as a Paradox table, and the same bytes as its memo file (.mb) beside it.
QString checkParadoxTable(const QByteArray& bytes, const QString& scratchFolder);
// The bytes as an Access database (.mdb): its catalog and every row of every table.
QString checkJetDatabase(const QByteArray& bytes, const QString& scratchFolder);
// The bytes as a ";" text file of the import: every line, its names or values, its limits.
QString checkImportText(const QByteArray& bytes);

} // namespace zv::fuzz
