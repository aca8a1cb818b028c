#include "platform/db/core/db_error.h"
#include "platform/format/conversion_error.h"
#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/error_box.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/messages/scripted_responder.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace zv::ui
{
namespace
{

TEST(ErrorBox, ShowsTextAndNumberWithOnlyOkNoIconAndTheApplicationTitle)
{
    ScriptedResponder responder;
    Fehler_Anzeigen(3022, "Doppelter Schlüssel %1");

    ASSERT_EQ(responder.shown().size(), 1);
    const ShownBox& box = responder.shown()[0];
    EXPECT_EQ(box.text, "The following Error occurred:\r\n\r\nDoppelter Schlüssel %1\r\nNumber: 3022");
    EXPECT_EQ(box.caption, "Vendrak");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::None);
}

TEST(ErrorBox, TakesNumberAndTextFromTheException)
{
    struct Case {
        const char* name;
        std::exception_ptr error;
        runtime::ErrorInfo expected;
    };
    const std::vector<Case> cases{
        {"database",
         std::make_exception_ptr(db::DbError(3021, "Kein aktueller Datensatz.")),
         {3021, "Kein aktueller Datensatz."}},
        {"runtime",
         std::make_exception_ptr(runtime::RuntimeError::standard(runtime::runtime_err::FileNotFound)),
         {53, "File not found"}},
        {"conversion",
         std::make_exception_ptr(format::ConversionError(format::err::TypeMismatch)),
         {13, "Typen unverträglich"}},
        {"range", std::make_exception_ptr(std::out_of_range("vector")), {9, "Subscript out of range"}},
        {"memory", std::make_exception_ptr(std::bad_alloc()), {7, "Out of memory"}},
        {"other", std::make_exception_ptr(std::runtime_error("Gerät fehlt")), {51, "Gerät fehlt"}},
        {"no std::exception", std::make_exception_ptr(42), {51, "Internal error"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runtime::errorInfoFrom(c.error), c.expected) << c.name;
    }
}

TEST(ErrorBox, RunTrappedShowsTheErrorAndLeavesTheBody)
{
    ScriptedResponder responder;
    bool reachedEnd = false;
    EXPECT_FALSE(runTrapped([&] {
        throw db::DbError(3163, "Feld zu klein");
        reachedEnd = true;
    }));
    EXPECT_FALSE(reachedEnd);
    EXPECT_TRUE(runTrapped([&] { reachedEnd = true; }));
    EXPECT_TRUE(reachedEnd);
    EXPECT_EQ(responder.shownTexts(), QStringList{errorBoxText({3163, "Feld zu klein"})});
}

TEST(ErrorBox, InsideACatchBlockShowsTheErrorBeingHandled)
{
    ScriptedResponder responder;
    try {
        throw runtime::RuntimeError::standard(runtime::runtime_err::InputPastEndOfFile);
    } catch (...) {
        Fehler_Anzeigen();
    }
    EXPECT_EQ(responder.shownTexts(), QStringList{errorBoxText({62, "Input past end of file"})});
}

TEST(ErrorBox, EndsTheHourglassOfTheProcedureItLeaves)
{
    ScriptedResponder responder;
    QWidget window;
    Mauszeiger_Sanduhr(&window);
    ASSERT_TRUE(BusyGuard::isBusy(&window));
    Fehler_Anzeigen(5, "Invalid procedure call or argument");
    EXPECT_FALSE(BusyGuard::isBusy(&window));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace zv::ui
