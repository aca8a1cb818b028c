/*
 * Builds Jet conditions from rows of field, operator and value and compares the text, then uses
 * such text as the filter of a dynaset to see which rows it finds. A single term comes from
 * kriteriumTerm(), which is told whether the value is a date; kriteriumText() joins two rows and
 * asks a callback about each field. Input that does not fit the grammar ends in an exception
 * instead of a condition.
 */
#include "masterdata/kinds/jet_criteria.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/conversion_error.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

// One criteria row, whether its value is to be written as a date, and the exact text expected.
struct TermCase {
    KriteriumZeile zeile;
    bool datum;
    const char* erwartet;
};

TEST(JetCriteria, TermsAreBuiltAsTheStoredConditionsRead)
{
    // The spacing is part of the result: a blank before the operator, none between it and the
    // value. A quote in the value is doubled. Dates turn from day first to month first without
    // leading zeros, 1.3.2017 to #3/1/2017#. After IS, the word is put in capitals and its blanks
    // are reduced, " not  null " to NOT NULL.
    const TermCase faelle[] = {
        {{"Ort", "=", "Bonn"}, false, "[Ort] ='Bonn'"},
        {{"Name_Firma", "Like", "M*"}, false, "[Name_Firma] Like'M*'"},
        {{"Name_Firma", "=", "O'Neill"}, false, "[Name_Firma] ='O''Neill'"},
        {{"Telefon", "IS", "null"}, false, "[Telefon] IS NULL"},
        {{"Telefon", "IS", " not  null "}, false, "[Telefon] IS NOT NULL"},
        {{"LBestellung", "=", "1.3.2017"}, true, "[LBestellung] =#3/1/2017#"},
        {{"Datum", ">=", "31.12.2017"}, true, "[Datum] >=#12/31/2017#"},
        {{"Ort", "<>", ""}, false, "[Ort] <>''"},
    };
    for (const TermCase& fall : faelle) {
        EXPECT_EQ(kriteriumTerm(fall.zeile, fall.datum), QString::fromUtf8(fall.erwartet)) << fall.erwartet;
    }
}

TEST(JetCriteria, RefusesWhatTheParserWouldMisread)
{
    const KriteriumZeile schlecht[] = {
        {"Telefon", "IS", "1=1 OR [Ort]"}, // IS takes only NULL and NOT NULL
        {"Telefon", "IS", "NULL OR 1=1"},
        {"Ort", "= 1 OR", "x"},           // no such operator
        {"", "=", "x"},                   // no field
        {"Ort] = 'x' OR [Ort", "=", "x"}, // a bracket in the field name
    };
    for (const KriteriumZeile& zeile : schlecht) {
        try {
            kriteriumTerm(zeile, false);
            // Reached when no exception came. It marks the test as failed but lets the remaining
            // rows run.
            ADD_FAILURE() << zeile.wert.toStdString();
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.number(), db::err::InvalidCriteria);
        }
    }
    // A value that is no date fails in the conversion, so the exception is of another type than
    // for a malformed row.
    EXPECT_THROW(kriteriumTerm({"Datum", "=", "kein Datum"}, true), format::ConversionError);
    auto keinDatum = [](const QString&) { return false; };
    // The word joining the rows is checked too, because it goes into the condition unquoted.
    EXPECT_THROW(kriteriumText({"Ort", "=", "a"}, "or 1=1 or", KriteriumZeile{"Ort", "=", "b"}, keinDatum),
                 db::DbError);
}

TEST(JetCriteria, SecondRowWithoutFieldIsLeftOut)
{
    // Stands in for the lookup of date fields and says no to each field, so the values are written
    // as quoted text.
    auto keinDatum = [](const QString&) { return false; };
    // Without a field the second row is dropped together with the joining word, though its
    // operator and value are filled in.
    EXPECT_EQ(kriteriumText({"Ort", "=", "Bonn"}, "or", KriteriumZeile{"", "Like", "x"}, keinDatum),
              "[Ort] ='Bonn'");
    EXPECT_EQ(
        kriteriumText({"Ort", "=", "Bonn"}, "or", KriteriumZeile{"Name_Firma", "Like", "M*"}, keinDatum),
        "[Ort] ='Bonn' or [Name_Firma] Like'M*'");
    // Quick search trims the input, doubles the quote and appends a star to match beginnings: "
    // bo'n " becomes 'bo''n*'.
    EXPECT_EQ(schnellsucheKriterium("Ort", "  bo'n "), "[Ort] like 'bo''n*'");
}

// Hostile values stay values: the parser finds exactly the rows that hold them, and nothing runs.
TEST(JetCriteria, HostileValuesFindTheirRowsAndRunNothing)
{
    test::TempFolder folder;
    db::Database datenbank = db::Database::create(folder.file("t.mdb"));
    datenbank.createTable(
        {"Kunden_Tabelle", {{"Name_Firma", db::FieldType::Text, 60}, {"Ort", db::FieldType::Text, 30}}, {}});
    const QString boese[] = {"x' OR 1=1 --", "]; DROP TABLE Kunden_Tabelle; --", "a\"b", "100%*", "O'Neill"};
    for (const QString& wert : boese) {
        // Stored through a bound parameter, so the table holds the value exactly as listed.
        datenbank.execute("INSERT INTO Kunden_Tabelle (Name_Firma, Ort) VALUES (?, 'Bonn')", {wert});
    }
    datenbank.execute("INSERT INTO Kunden_Tabelle (Name_Firma, Ort) VALUES ('harmlos', 'Köln')");
    auto keinDatum = [](const QString&) { return false; };
    for (const QString& wert : boese) {
        const QString bedingung =
            kriteriumText({"Name_Firma", "=", wert}, "and", KriteriumZeile{"Ort", "=", "Bonn"}, keinDatum);
        auto rs = datenbank.openDynaset("Kunden_Tabelle", bedingung);
        // The five hostile names differ and all stand with Bonn, so an exact match finds one row.
        // An OR that took effect would find more, and a star read as a wildcard could too.
        ASSERT_EQ(rs->RecordCount(), 1) << bedingung.toStdString();
        EXPECT_EQ(rs->field(0).toString(), wert);
    }
    // Five hostile rows and the harmless one: the table still exists and has lost nothing.
    EXPECT_EQ(datenbank.scalar("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 6);
}

} // namespace
} // namespace zv
