// Letters: the RTF reader and writer on a letter of 100 pages, each page with paragraphs of
// formatted text, data fields and a table of 12 rows by 4 columns. Prints "MS rtf_write_100p" and
// "MS rtf_read_100p", the median of five runs each (goal: under 500 ms each); then the serial letters
// and the customer export of serienbrief_export.cpp.
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "letters/document/letter_files.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Writes the whole letter through one cursor on the body. The field definitions come first,
// because the paragraphs refer to fields by id; after that each page gets six paragraphs and one
// table.
void fillLetter(zv::briefe::LetterDocument& letter, int pages)
{
    using namespace zv::briefe;
    // The ids run from 1000 to 1036; the field choice further down stays in this range through its
    // modulo 37, so the two numbers have to change together.
    for (int i = 0; i < 37; ++i) {
        letter.fields().define(1000 + i, QStringLiteral("{Feld%1}").arg(i));
        letter.fields().setValue(1000 + i, QStringLiteral("Wert Nr. %1 mit Ümlaut").arg(i));
    }
    QTextCursor cursor(&letter.body());
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    for (int page = 0; page < pages; ++page) {
        // A page break is a property of a block, so a new page starts with a new block in this
        // format. The first page needs none and uses the block that the document already has.
        if (page > 0)
            cursor.insertBlock(pageBreak);
        for (int paragraph = 0; paragraph < 6; ++paragraph) {
            // The empty format is passed on purpose: insertBlock() without one copies the format
            // of the current block, and every paragraph of a later page would then start a page of
            // its own.
            if (paragraph > 0)
                cursor.insertBlock(QTextBlockFormat());
            cursor.insertText(
                QStringLiteral("Sehr geehrte Damen und Herren, wir bestätigen Ihre Bestellung "), plain);
            // Spreads the fields over paragraphs and pages: page 3, paragraph 5 gives (35 + 3) %
            // 37 = 1, so field 1001.
            insertField(cursor, 1000 + (paragraph * 7 + page) % 37, kNewFieldFlags);
            cursor.insertText(QStringLiteral(" über 1.234,56 € "), bold);
            cursor.insertText(QStringLiteral("und liefern die Ware in der nächsten Woche an Ihre Anschrift."),
                              plain);
        }
        QTextTable* table = cursor.insertTable(12, 4, tableFormat);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 4; ++c)
                table->cellAt(r, c).firstCursorPosition().insertText(
                    QStringLiteral("Zelle %1/%2").arg(r).arg(c));
        // This position still lies inside the last cell. Moving on to the next block leaves the
        // table, so that the next page is not written into that cell.
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }
}

// Sorting the five times and taking the middle one keeps a single slow or fast run from shifting
// the figure.
double medianOfFive(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

} // namespace

// The serial letters and the customer export (serienbrief_export.cpp).
void serienbriefUndExport();

int main(int argc, char** argv)
{
    // Must be set before the QApplication is built, as its constructor picks the platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zv::briefe::LetterDocument letter;
    fillLetter(letter, zv::bench::groesse(100, 5));
    std::fprintf(stderr, "letter of %d pages\n", letter.pageCount());

    // Each writing run replaces these bytes, and those of the last run are what the reading below
    // gets.
    QByteArray rtf;
    const double write = medianOfFive([&] { rtf = zv::briefe::letterBytes(letter, 3); });
    zv::bench::zeit("rtf_write_100p", write);

    bool ok = true;
    // Each run reads into a new, empty document. One failure keeps ok false, and the remaining
    // runs then skip the reading.
    const double read = medianOfFive([&] {
        zv::briefe::LetterDocument read;
        ok = ok && zv::briefe::readLetterBytes(read, rtf, 3);
    });
    // Checked before the time is reported, so that a failed read leaves no reading figure and ends
    // the program with 1.
    if (!ok) {
        std::fprintf(stderr, "the letter's RTF did not read back\n");
        return 1;
    }
    zv::bench::zeit("rtf_read_100p", read);
    serienbriefUndExport();
    return 0;
}
