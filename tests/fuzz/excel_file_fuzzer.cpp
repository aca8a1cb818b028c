// Coverage-guided fuzzing of the program's own Excel reader with libFuzzer (built only with
// ZV_LIBFUZZER): ZV_FUZZ_READER names the check, excel_cells or excel_names. A fault aborts with
// its description; a hang ends in libFuzzer's timeout.
#include "excel_file_checks.h"

#include <cstdio>
#include <cstdlib>

namespace
{

#define ZV_FUZZ_TEXT(x) #x
#define ZV_FUZZ_NAME(x) ZV_FUZZ_TEXT(x)
const QString Reader = QStringLiteral(ZV_FUZZ_NAME(ZV_FUZZ_READER));

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString fault = Reader == QLatin1String("excel_names") ? zv::fuzz::checkExcelNames(bytes)
                                                                 : zv::fuzz::checkExcelCells(bytes);
    if (!fault.isEmpty()) {
        std::fprintf(stdout, "%s\n", fault.toLocal8Bit().constData());
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}
