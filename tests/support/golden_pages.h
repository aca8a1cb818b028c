#pragma once

#include "platform/print/page.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

// Golden pages: a print's pages written as text, one line per drawn item with its position and size
// in whole millimetres, compared with an expected file checked in beside the test. A difference
// fails with the lines that differ ("-" expected, "+" printed). After a deliberate change of a
// layout or of the engine, run the test with ZV_UPDATE_GOLDEN=1: it rewrites the expected file
// instead, and the change is looked at in the version control's diff.
namespace zv::test
{

// The pages as text: a header line per page, then its items in drawing order; today's date
// ("17.03.2025") is written as "<heute>".
QString pagesAsText(const std::vector<print::Page>& pages);

// The pages of a preview file (".LL") as text; a file that cannot be read fails the test.
QString previewFileAsText(const QString& previewFile);

// Compares `printed` with the expected file (rewritten with ZV_UPDATE_GOLDEN=1).
::testing::AssertionResult matchesGoldenFile(const QString& printed, const QString& expectedFile);

} // namespace zv::test
