#pragma once

#include "platform/db/database/database.h"
#include "platform/ui/grid/bound_grid_model.h"
#include "support/temp_folder.h"

#include <QString>
#include <gtest/gtest.h>

namespace zv::ui::test
{

// A customer-like table of 300 rows: Nummer 1..300 in insertion order, Name "Name001".. with a
// few names that show the German order (Adler, Apfel, Ärger, Bach, Zander), Nulls, control
// characters, amounts and dates.
class BoundGridFixture : public ::testing::Test
{
  protected:
    static constexpr int kRows = 300;
    enum Column { Nummer, Name, Vorname, Betrag, Datum, Bemerkung };

    BoundGridFixture()
    {
        db.createTable({"Kunden",
                        {{"Nummer", db::FieldType::Long},
                         {"Name", db::FieldType::Text, 30},
                         {"Vorname", db::FieldType::Text, 30},
                         {"Betrag", db::FieldType::Double},
                         {"Datum", db::FieldType::Date},
                         {"Bemerkung", db::FieldType::Memo}},
                        {}});
        db::Transaction transaction(db);
        for (int i = 1; i <= kRows; ++i)
            db.execute("INSERT INTO Kunden VALUES (?, ?, ?, ?, ?, ?)",
                       {i, nameOf(i), i % 10 == 0 ? QVariant() : QVariant(QString("Vorname %1").arg(i)),
                        1000.5 * i, QString("2024-03-%1 00:00:00").arg(1 + i % 28, 2, 10, QChar('0')),
                        i == 2 ? QVariant(QString("Zeile1\nZeile2\tTab\rCR\x01")) : QVariant()});
        transaction.commit();
    }

    static QString nameOf(int nummer)
    {
        switch (nummer) {
        case 5:
            return "Zander";
        case 50:
            return "Ärger";
        case 100:
            return "Adler";
        case 150:
            return "Apfel";
        case 200:
            return "Bach";
        default:
            return QString("Name%1").arg(nummer, 3, 10, QChar('0'));
        }
    }

    zv::test::TempFolder folder;
    db::Database db = db::Database::create(folder.file("firma.mdb"));
};

} // namespace zv::ui::test
