// Coverage-guided fuzzing of one stored-file reader with libFuzzer (built only with ZV_LIBFUZZER):
// ZV_FUZZ_READER names the reader. A fault aborts with its description.
#include "stored_file_checks.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

#define ZV_FUZZ_TEXT(x) #x
#define ZV_FUZZ_NAME(x) ZV_FUZZ_TEXT(x)
const QString Reader = QStringLiteral(ZV_FUZZ_NAME(ZV_FUZZ_READER));

QString check(const QByteArray& bytes, const QString& scratch)
{
    if (Reader == QLatin1String("grid_layout"))
        return zv::fuzz::checkGridLayout(bytes);
    if (Reader == QLatin1String("layout_file"))
        return zv::fuzz::checkLayoutFile(bytes);
    if (Reader == QLatin1String("letter_rtf"))
        return zv::fuzz::checkLetterRtf(bytes);
    return zv::fuzz::checkPreviewFile(bytes, scratch);
}

std::unique_ptr<QTemporaryDir> scratch;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and pictures need the application. It is never destroyed: libFuzzer ends the process
    // with exit(), when Qt's plugins are unloaded already.
    [[maybe_unused]] static const QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    scratch = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString fault = check(bytes, scratch->path());
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", fault.toLocal8Bit().constData());
        std::abort();
    }
    return 0;
}
