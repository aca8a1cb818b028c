/*
 * Sends a typed country, postal code and place through eingegebenePlz and fuegePlzHinzu into a new
 * database for each case, then reads the stored row back with a plain query.
 */
#include "app/state/postal_code_database.h"
#include "masterdata/customers/plz_import.h"
#include "platform/db/database/database.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

// A null alsZahl means the number column has to stay NULL for this text.
struct EingabeFall {
    const char* postleitzahl;
    QVariant alsZahl;
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be shown as
// raw bytes; the quotes make blanks at the ends visible.
void PrintTo(const EingabeFall& fall, std::ostream* out)
{
    *out << '\'' << fall.postleitzahl << '\'';
}

class EingegebenePlz : public ::testing::TestWithParam<EingabeFall>
{
};

// A typed postal code is stored trimmed, and also as a whole number where it is a number.
TEST_P(EingegebenePlz, WirdGetrimmtUndAlsZahlGelesenWoSieEineIst)
{
    TempFolder ordner;
    db::Database plzDB = db::Database::create(ordner.file(QStringLiteral("Postlz.mdb")));
    plzDB.createTable(plzTabellendefinition());
    fuegePlzHinzu(plzDB, eingegebenePlz(QStringLiteral(" DE "), QString::fromUtf8(GetParam().postleitzahl),
                                        QStringLiteral("  Köln ")));
    const auto zeilen =
        plzDB.query(QStringLiteral("SELECT Land, Postleitzahl, Ort, Postleitzahl_Long FROM Plz_Tabelle"));
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].value(0).toString(), "DE");
    EXPECT_EQ(zeilen[0].value(1).toString(), QString::fromUtf8(GetParam().postleitzahl).trimmed());
    EXPECT_EQ(zeilen[0].value(2).toString(), "Köln");
    if (GetParam().alsZahl.isNull()) {
        EXPECT_TRUE(zeilen[0].value(3).isNull());
    } else {
        EXPECT_EQ(zeilen[0].value(3).toLongLong(), GetParam().alsZahl.toLongLong());
    }
}

// The text keeps its leading zero while the number drops it: 01067 is stored beside 1067. One
// letter or a hyphen is enough to leave the number empty.
INSTANTIATE_TEST_SUITE_P(Faelle, EingegebenePlz,
                         ::testing::Values(EingabeFall{"01067", 1067}, EingabeFall{" 53111 ", 53111},
                                           EingabeFall{"SW1A", QVariant()}, EingabeFall{"1010", 1010},
                                           EingabeFall{"A-1010", QVariant()}));

} // namespace
} // namespace zv::test
