/*
 * Defines a customer table, generates repeatable rows for it and writes them into a SQLite
 * database. CustomerRows::fill turns a row number into 43 cells by seeding a small random
 * generator and drawing from fixed word lists; insertCustomerRows binds those cells to one
 * prepared INSERT and runs it once per row. What ties them together is position: cell i, field i
 * of customerTable and SQL parameter i + 1 must be the same column. The table has to exist before
 * the insert, since nothing here creates it.
 */
#include "customer_rows.h"
#include "raw_connection.h"

#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace zv::bench
{

using zv::db::FieldType;

// The order of the fields is a contract: fill addresses cells by number, so Kundennummer is cell 0
// and Kunde_Sperren is cell 42. Inserting or moving a field means renumbering there and changing
// the size of 43.
zv::db::TableDef customerTable()
{
    const auto text = [](const char* name, int size) {
        return zv::db::FieldDef{QString::fromUtf8(name), FieldType::Text, size};
    };
    const auto typed = [](const char* name, FieldType type) {
        return zv::db::FieldDef{QString::fromUtf8(name), type, 0};
    };
    return {QStringLiteral("Kunden_Tabelle"),
            {text("Kundennummer", 15),
             text("Name_Firma", 30),
             text("Vorname", 30),
             text("Zusatz", 30),
             text("Strasse", 30),
             text("Land", 5),
             text("Plz", 8),
             text("Ort", 30),
             text("R_Name_Firma", 30),
             text("R_Vorname", 30),
             text("R_Zusatz", 30),
             text("R_Strasse", 30),
             text("R_Land", 5),
             text("R_Plz", 8),
             text("R_Ort", 30),
             text("Telefon", 18),
             text("Telefax", 18),
             text("E_Mail", 50),
             text("Anrede", 18),
             text("Briefanrede", 30),
             text("Bundesland", 20),
             typed("LBestellung", FieldType::Date),
             text("Gruppe", 25),
             text("Stichwort", 25),
             text("Freifeld1", 30),
             text("Freifeld2", 30),
             text("Freifeld3", 30),
             typed("Datum", FieldType::Date),
             text("Preisgruppe", 1),
             text("Rabatt1", 5),
             text("Rabatt2", 5),
             text("Rabatt3", 5),
             text("Kontoinhaber", 35),
             text("IBAN", 34),
             text("BIC", 11),
             text("Bank", 50),
             text("Bemerkung", 200),
             typed("Statist1", FieldType::Double),
             typed("Statist2", FieldType::Double),
             typed("Statist3", FieldType::Double),
             typed("Erfassungsdatum", FieldType::Date),
             typed("Letzte_Aenderung", FieldType::Date),
             typed("Kunde_Sperren", FieldType::Integer)},
            {{QStringLiteral("Name_Vorname_Index"), QStringLiteral("Name_Firma;Vorname"), false},
             {QStringLiteral("Ort_Strasse_Index"), QStringLiteral("Ort;Strasse"), false},
             {QStringLiteral("Kundennummer_Index"), QStringLiteral("Kundennummer"), true},
             {QStringLiteral("Firma_Index"), QStringLiteral("Name_Firma"), false}}};
}

zv::db::IndexDef customerSortIndex()
{
    // The columns and their order mirror kCustomerSort; if the two drift apart, the index no
    // longer matches that sort.
    return {QStringLiteral("Kundensortierung_Index"), QStringLiteral("Name_Firma;Vorname;Ort;Strasse"),
            false};
}

namespace
{

// Draws are taken modulo the list length, so adding or removing an entry changes the generated
// data. Each declared size must equal the number of entries, because a missing one would be a null
// pointer passed on as text. Names here must sort before "Zzz", or the last row loses its place.
const std::array<const char*, 16> kNames = {"Müller", "Schmidt", "Schneider", "Fischer",  "Weber",   "Meyer",
                                            "Wagner", "Becker",  "Schulz",    "Hoffmann", "Schäfer", "Koch",
                                            "Bauer",  "Richter", "Klein",     "Wolf"};
const std::array<const char*, 12> kFirstNames = {"Anna", "Jürgen", "Monika", "Peter",  "Sabine", "Thomas",
                                                 "Ute",  "Klaus",  "Özlem",  "Stefan", "Heike",  "Björn"};
const std::array<const char*, 10> kTowns = {"Berlin", "Hamburg",    "München", "Köln", "Frankfurt",
                                            "Essen",  "Düsseldorf", "Leipzig", "Bonn", "Würzburg"};
const std::array<const char*, 6> kStates = {"Bayern", "Berlin",  "Hamburg",
                                            "Hessen", "Sachsen", "Nordrhein-Westfalen"};
const std::array<const char*, 8> kStreets = {"Hauptstraße", "Bahnhofstraße", "Gartenweg",  "Lindenallee",
                                             "Schulstraße", "Am Markt",      "Dorfstraße", "Bergweg"};

// The text is copied into a QString, which is why fill can reuse one buffer for many cells.
Cell textCell(const char* text)
{
    Cell cell;
    cell.kind = Cell::Kind::Text;
    cell.text = QString::fromUtf8(text);
    return cell;
}

Cell textCell(const QString& text)
{
    Cell cell;
    cell.kind = Cell::Kind::Text;
    cell.text = text;
    return cell;
}

} // namespace

unsigned CustomerRows::next()
{
    // A linear congruential step whose overflow simply wraps, as unsigned arithmetic does. The low
    // bits of such a generator repeat after short periods, so the shift keeps the upper 31 of 64
    // bits, giving 0 to 2147483647.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return unsigned(state_ >> 33);
}

void CustomerRows::fill(long row, std::vector<Cell>& cells)
{
    // Resetting every cell to Null clears what the caller's vector held from the previous row.
    // Zusatz (cell 3) relies on it, as it is set for some rows only.
    cells.assign(43, Cell());
    // The seed depends on the row number alone, so rows can be generated in any order: row 0
    // starts from 17, row 2 from 5308871539. Each draw advances the state, so adding or removing
    // one changes the values drawn after it in the row.
    state_ = static_cast<unsigned long long>(row) * 2654435761ULL + 17;
    const bool last = row == count_ - 1;
    char buffer[64];
    // Numbers start at 1 and are zero-padded, so row 41 becomes "K0000042" and text order equals
    // numeric order up to seven digits.
    std::snprintf(buffer, sizeof buffer, "K%07ld", row + 1);
    cells[0] = textCell(buffer);
    // The last row sorts after every other.
    std::snprintf(buffer, sizeof buffer, "%s %u", kNames[next() % kNames.size()], next() % 1000);
    // The name is drawn for the last row too and then dropped, which keeps its later draws the
    // same whatever the count is.
    cells[1] = textCell(last ? "Zzz Letzte GmbH" : buffer);
    cells[2] = textCell(kFirstNames[next() % kFirstNames.size()]);
    if (next() % 4 == 0)
        cells[3] = textCell("c/o Verwaltung");
    std::snprintf(buffer, sizeof buffer, "%s %u", kStreets[next() % kStreets.size()], next() % 200 + 1);
    cells[4] = textCell(buffer);
    cells[5] = textCell("D");
    // Padding keeps five digits, so a draw of 1067 becomes "01067".
    std::snprintf(buffer, sizeof buffer, "%05u", next() % 100000);
    cells[6] = textCell(buffer);
    cells[7] = textCell(kTowns[next() % kTowns.size()]);
    std::snprintf(buffer, sizeof buffer, "0%u/%u", next() % 9000 + 1000, next() % 900000 + 100000);
    cells[15] = textCell(buffer);
    std::snprintf(buffer, sizeof buffer, "kunde%ld@example.de", row + 1);
    cells[17] = textCell(buffer);
    cells[18] = textCell(next() % 2 ? "Herr" : "Frau");
    cells[19] =
        textCell(cells[18].text == QLatin1String("Herr") ? "Sehr geehrter Herr" : "Sehr geehrte Frau");
    // Drawn day first, as the rows have always been made.
    const int day = int(next() % 28 + 1);
    const int month = int(next() % 12 + 1);
    cells[21].kind = Cell::Kind::Date;
    cells[21].date = QDate(2000 + int(next() % 24), month, day);
    cells[27] = cells[21];
    cells[28] = textCell("1");
    cells[29] = textCell("0");
    // The parts add up to 2 + 2 + 8 + 10 = 22 characters, within the field's 34.
    std::snprintf(buffer, sizeof buffer, "DE%02u%08u%010u", next() % 100, next() % 100000000,
                  next() % 1000000000);
    cells[33] = textCell(buffer);
    cells[34] = textCell("COBADEFFXXX");
    cells[35] = textCell("Commerzbank");
    cells[36] = textCell(last ? kLastRowMark : "Stammkunde");
    // The billing address, fax, state, group, key word, free fields, discounts and account holder.
    for (int i = 8; i <= 14; ++i)
        cells[std::size_t(i)] = cells[std::size_t(i - 7)];
    // Cell 10 was copied from cell 3, which is Null in about three rows of four; the fallback
    // fills the billing field in those rows.
    if (cells[10].kind == Cell::Kind::Null)
        cells[10] = textCell("Buchhaltung");
    std::snprintf(buffer, sizeof buffer, "0%u/%u", next() % 9000 + 1000, next() % 900000 + 100000);
    cells[16] = textCell(buffer);
    cells[20] = textCell(kStates[next() % kStates.size()]);
    cells[22] = textCell(next() % 2 ? "Handel" : "Handwerk");
    cells[23] = textCell(next() % 2 ? "Messe" : "Empfehlung");
    std::snprintf(buffer, sizeof buffer, "Vertreter %u", next() % 40 + 1);
    cells[24] = textCell(buffer);
    cells[25] = textCell(next() % 2 ? "Newsletter" : "kein Newsletter");
    std::snprintf(buffer, sizeof buffer, "Lieferung Tor %u", next() % 9 + 1);
    cells[26] = textCell(buffer);
    cells[30] = textCell("2,5");
    cells[31] = textCell("0");
    // Built from cells 2 and 1, so it must come after both; the last row's holder therefore ends
    // in "Zzz Letzte GmbH".
    cells[32] = textCell(cells[2].text + QLatin1Char(' ') + cells[1].text);
    for (int i = 37; i < 40; ++i) {
        cells[i].kind = Cell::Kind::Real;
        cells[i].real = 0;
    }
    cells[40] = cells[21];
    cells[41] = cells[21];
    // The value stays at the 0 that Cell starts with.
    cells[42].kind = Cell::Kind::Integer;
}

void insertCustomerRows(sqlite3* db, long count)
{
    const auto check = [db](int rc) {
        // ROW and DONE are normal results of sqlite3_step, so one check serves prepare, bind and
        // step. The message is read at once because a later call on the connection may replace it.
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
    };
    CustomerRows rows(count);
    std::vector<Cell> cells;
    std::string sql = "INSERT INTO Kunden_Tabelle (";
    const zv::db::TableDef table = customerTable();
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        sql += (i ? "," : "") + table.fields[i].name.toStdString();
    // The first placeholder is written here and the loop adds one for each remaining field, which
    // gives 43 for 43 columns.
    sql += ") VALUES (?";
    for (std::size_t i = 1; i < table.fields.size(); ++i)
        sql += ",?";
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr));
    // One buffer per column, because SQLITE_STATIC makes SQLite read the bytes in place during the
    // step. A shared buffer would give the text columns the last value written, and resizing this
    // vector inside the loop could move the bytes.
    std::vector<std::string> utf8(table.fields.size());
    // A text bound with its length alone is copied by SQLite at each read of a function or rule.
    const auto bindText = [&](int column, std::size_t size) {
        const char* text = utf8[std::size_t(column)].data();
        if (size == 0)
            return sqlite3_bind_null(insert, column + 1);
        // A length of -1 lets SQLite find the terminator itself. If the text contains a zero byte,
        // that would cut it short, so the exact length is passed instead.
        return sqlite3_bind_text(insert, column + 1, text, std::memchr(text, 0, size) ? int(size) : -1,
                                 SQLITE_STATIC);
    };
    // Keeping the whole loop inside one transaction spares a commit for each row.
    beginRawWriting(db);
    for (long row = 0; row < count; ++row) {
        rows.fill(row, cells);
        for (int i = 0; i < int(cells.size()); ++i) {
            const Cell& cell = cells[std::size_t(i)];
            std::string& buffer = utf8[std::size_t(i)];
            switch (cell.kind) {
            case Cell::Kind::Null:
                // Bindings survive sqlite3_reset, so without this a Null cell would store the
                // previous row's value.
                check(sqlite3_bind_null(insert, i + 1));
                break;
            case Cell::Kind::Text: {
                QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
                // requiredSpace gives an upper bound for the encoded text; the extra byte is for
                // the terminator.
                const auto needed = std::size_t(encoder.requiredSpace(cell.text.size())) + 1;
                // The buffer only grows, so bytes of a longer earlier text may remain behind the
                // terminator. The length therefore comes from the end pointer, not from the
                // buffer's size.
                if (buffer.size() < needed)
                    buffer.resize(needed);
                char* end = encoder.appendToBuffer(buffer.data(), cell.text);
                *end = '\0';
                check(bindText(i, std::size_t(end - buffer.data())));
                break;
            }
            case Cell::Kind::Date: {
                int year = 0, month = 0, day = 0;
                cell.date.getDate(&year, &month, &day);
                // "2007-03-09 00:00:00" has 19 characters, and snprintf needs a twentieth byte for
                // the terminator.
                buffer.resize(std::max<std::size_t>(buffer.size(), 20));
                std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d 00:00:00", year, month, day);
                check(bindText(i, 19));
                break;
            }
            case Cell::Kind::Integer:
                check(sqlite3_bind_int64(insert, i + 1, cell.integer));
                break;
            case Cell::Kind::Real:
                check(sqlite3_bind_double(insert, i + 1, cell.real));
                break;
            }
        }
        check(sqlite3_step(insert));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // has to run before the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    commitRawWriting(db);
}

} // namespace zv::bench
