// The pages of an invoice printed through a shipped layout, item by item against the expected pages
// beside this test.
#include "beleg_fixture.h"
#include "support/golden_pages.h"

#include "printing/beleg_vorschau.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

using namespace testbeleg;

TEST_F(DokumentDruck, AnInvoiceOfThirtyFourPositionsPrintsTheExpectedPages)
{
    legeBelegAn(34);
    const QString pfad = layout(QStringLiteral("Rechnung1.lst"));
    const Vorschauergebnis ergebnis = belegVorschau(control, firmenDB(), auftrag(), pfad);

    ASSERT_EQ(ergebnis.datei, folder.file(QStringLiteral("Rechnung1.LL")));
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    EXPECT_TRUE(test::matchesGoldenFile(test::previewFileAsText(ergebnis.datei),
                                        QDir(QStringLiteral(ZV_GOLDEN_DIR)).filePath("rechnung1_34.txt")));
}

} // namespace
} // namespace zv::druck
