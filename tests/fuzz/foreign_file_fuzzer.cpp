// Coverage-guided fuzzing of one import reader of foreign files with libFuzzer (built only with
// ZV_LIBFUZZER): ZV_FUZZ_READER names the reader; ZV_FUZZ_IMPORT_TEXT chooses the import's text
// reader, which lives in the exchange folder, so that the other targets need the foreign readers only. A
// fault aborts with its description; a hang ends in libFuzzer's timeout.
#include "foreign_file_checks.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

#define ZV_FUZZ_TEXT(x) #x
#define ZV_FUZZ_NAME(x) ZV_FUZZ_TEXT(x)
const QString Reader = QStringLiteral(ZV_FUZZ_NAME(ZV_FUZZ_READER));

std::unique_ptr<QTemporaryDir> scratch;

QString check(const QByteArray& bytes)
{
#ifdef ZV_FUZZ_IMPORT_TEXT
    return zv::fuzz::checkImportText(bytes);
#else
    if (Reader == QLatin1String("dbase_table"))
        return zv::fuzz::checkDbaseTable(bytes, scratch->path());
    if (Reader == QLatin1String("paradox_table"))
        return zv::fuzz::checkParadoxTable(bytes, scratch->path());
    if (Reader == QLatin1String("jet_database"))
        return zv::fuzz::checkJetDatabase(bytes, scratch->path());
    return zv::fuzz::checkDbaseTable(bytes, scratch->path());
#endif
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libmdb and pxlib tell their troubles on stderr, millions of lines for some inputs: the runner
    // closes the target's stderr (-close_fd_mask=2), libFuzzer and the sanitizers keep their own.
    scratch = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString fault = check(bytes);
    if (!fault.isEmpty()) {
        std::fprintf(stdout, "%s\n", fault.toLocal8Bit().constData()); // stderr is closed
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}
