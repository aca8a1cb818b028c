#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

// The printed files of a benchmark kept to be looked at: with ZV_BENCH_SEITEN set to a folder, each
// side's PDF is copied there under the case's name after its last run ("<case>.pdf" for the program,
// "<case>_raw.pdf" for the raw side), so that both can be turned into pictures and compared.
namespace zv::bench
{

inline void behalteSeiten(const QString& pdf, const QString& name)
{
    const QString ordner = qEnvironmentVariable("ZV_BENCH_SEITEN");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    const QString ziel = QDir(ordner).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(ziel);
    if (!QFile::copy(pdf, ziel))
        std::fprintf(stderr, "%s could not be kept as %s\n", qPrintable(pdf), qPrintable(ziel));
}

} // namespace zv::bench
