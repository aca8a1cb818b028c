#include "platform/runtime/runtime_error.h"
#include "platform/runtime/shared_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace zv::runtime
{
namespace
{

// A library loaded on first use gives its functions typed as declared; a library or function that
// is not there is "File not found" naming it, every time it is asked for.
TEST(SharedLibrary, GivesTheLibrarysFunctionsAndNamesWhatIsMissing)
{
    const SharedLibrary zlib("libz.so.1");
    const auto version = ZV_SHARED_FUNCTION(zlib, zlibVersion);
    EXPECT_EQ(QByteArray(version()).left(2), QByteArray("1."));
    EXPECT_EQ(ZV_SHARED_FUNCTION(zlib, zlibVersion), version);

    const auto expectMissing = [](const SharedLibrary& library, const char* symbol, const char* named) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                library.function<void (*)()>(symbol);
                ADD_FAILURE() << symbol << " found";
            } catch (const RuntimeError& error) {
                EXPECT_EQ(error.number(), runtime_err::FileNotFound);
                EXPECT_TRUE(error.text().contains(QLatin1String(named))) << error.text().toStdString();
            }
        }
    };
    expectMissing(zlib, "zv_no_such_function", "zv_no_such_function");
    expectMissing(SharedLibrary("libzv-no-such-library.so.1"), "zlibVersion", "libzv-no-such-library.so.1");
}

} // namespace
} // namespace zv::runtime
