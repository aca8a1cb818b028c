// Import runs into the firm database: duplicates, missing numbers, the bank step, failures.
#include "exchange/import_run.h"
#include "platform/foreign/open_source.h"
#include "support/bank_data.h"
#include "support/column_order.h"
#include "support/firm_fixture.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace zv::exchange
{
namespace
{

class ImportRun : public test::FirmTest
{
  protected:
    // The assignment is sized by the kind's own field count, so one helper serves customers,
    // suppliers and articles. Pass articles as true for article files, since their lines may hold
    // more fields.
    ImportReport importText(const MasterDataKind& kind, const QByteArray& file,
                            const std::vector<FieldPair>& pairs, bool articles = false)
    {
        QBuffer buffer;
        // QBuffer ignores setData() once it is open, so the bytes have to be set before open().
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        TextLineRecords records(buffer, false, articles);
        // Groups and keywords stay empty, so a group named in a file is unknown here and is stored
        // as null.
        ConversionContext context;
        context.quantityFormat = QStringLiteral("#,##0.00");
        context.priceFormat = QStringLiteral("#,##0.00");
        return runImport(firmenDB(), kind, records, fieldAssignment(pairs, kind.fieldCount()), context);
    }
};

TEST(FieldAssignment, TheLaterPairOfATargetCountsAndASourceMayFeedSeveral)
{
    // Each pair is source column, then target position, and the result is indexed by target.
    // Target 1 is given first column 0 and then column 2, and keeps 2; column 0 still feeds target
    // 3; targets without a pair hold -1.
    const std::vector<int> assignment = fieldAssignment({{0, 1}, {2, 1}, {0, 3}}, 5);
    EXPECT_EQ(assignment, (std::vector<int>{-1, 2, -1, 0, -1}));
}

TEST_F(ImportRun, CustomersWithADuplicateAndOneWithoutNumberAreCountedAndTold)
{
    const QByteArray file = "Nr;Name;Ort;\n"
                            "K1;M\xfcller;K\xf6ln\n"
                            "K2;Schmidt;Bonn\n"
                            ";Ohne;Nummer\n"
                            "K1;Zweiter;Versuch\n"
                            "K3;Weiss;Essen\n";
    const ImportReport report = importText(customerKind(), file, {{0, 0}, {1, 1}, {2, 7}});
    EXPECT_TRUE(report.completed);
    EXPECT_EQ(report.imported, 3);
    EXPECT_EQ(report.duplicates, 1);
    EXPECT_EQ(report.withoutNumber, 1);
    EXPECT_EQ(report.notes, QStringList{QStringLiteral("Zeile 4: ohne Nummer")});
    // The first K1 wins and the later row changes nothing in it. Kunde_Sperren is 0 though no
    // column feeds it, while the unassigned Vorname stays null.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT Kundennummer, Name_Firma, Ort, Kunde_Sperren, Vorname FROM Kunden_Tabelle "
                  "ORDER BY Kundennummer")),
              (QStringList{QString::fromUtf8("K1|Müller|Köln|0|<null>"), "K2|Schmidt|Bonn|0|<null>",
                           "K3|Weiss|Essen|0|<null>"}));
    // The row without a number comes before the duplicate, yet the first box is about the
    // duplicate: a missing number is told through the notes.
    ASSERT_FALSE(meldungen().isEmpty());
    EXPECT_TRUE(meldungen().first().startsWith(
        QStringLiteral("Import eines Datensatzes nicht möglich! Kundennummer K1 existiert schon")));
    EXPECT_TRUE(reportText(report).startsWith(QStringLiteral("Daten übertragen")));
}

TEST_F(ImportRun, TheFirstDuplicateBoxMayLeaveOutTheOthersOfItsKind)
{
    // The first run only fills the table, so that both rows of the second run meet numbers already
    // taken.
    importText(supplierKind(), "Nr;Name;\nL1;A\nL2;B\n", {{0, 0}, {1, 2}});
    // The answer has to be set before the run, because the box is asked and answered inside it.
    boxes.answer(ui::MessageButton::Yes);
    const ImportReport report = importText(supplierKind(), "Nr;Name;\nL1;A\nL2;B\n", {{0, 0}, {1, 2}});
    // Answering Yes silences the second box but not the count: L2 is still skipped and counted.
    EXPECT_EQ(report.duplicates, 2);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith(QStringLiteral("Lieferantennummer [L1] existiert schon")));
}

TEST_F(ImportRun, AnOldBankCodeAndAccountBecomeIbanAndBic)
{
    const test::BankData banks;
    // The bank code goes to position 34 and the account to position 33, the fields stored as BIC
    // and IBAN. K2 already carries a BIC in the bank code column, and K3 has a pair for which no
    // IBAN can be worked out.
    const QByteArray file = "Nr;BLZ;Konto;\n"
                            "K1;37040044;532013000\n"
                            "K2;COBADEFFXXX;532013000\n"
                            "K3;50010517;1234567\n";
    const ImportReport report = importText(customerKind(), file, {{0, 0}, {1, 34}, {2, 33}});
    EXPECT_EQ(report.imported, 3);
    // For K1 the account is padded to ten digits behind the bank code: DE89, 37040044, 0532013000.
    // K2 is stored as it came. K3 keeps its old bank code and account in the two fields, so
    // nothing from the file is lost when the calculation fails.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT Kundennummer, IBAN, BIC FROM Kunden_Tabelle ORDER BY Kundennummer")),
        (QStringList{"K1|DE89370400440532013000|COBADEFFXXX", "K2|532013000|COBADEFFXXX",
                     "K3|1234567|50010517"}));
    // Only K3 raises a box, so a BIC in place of the bank code does not count as a failed
    // calculation.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith(
        QStringLiteral("Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden")));
    EXPECT_EQ(report.withoutIban, QStringList{"Zeile 4 (K3): Bankleitzahl 50010517, Kontonummer 1234567"});
    EXPECT_TRUE(reportText(report).endsWith("\n\nOhne IBAN (aus Bankleitzahl und Kontonummer nicht "
                                            "berechnet): 1\nZeile 4 (K3): Bankleitzahl 50010517, Kontonummer "
                                            "1234567"))
        << reportText(report).toStdString();
}

TEST_F(ImportRun, TheReportListsTheCustomersLeftWithoutAnIbanAndWhatMakesTheCalculationWork)
{
    const test::BankData banks;
    // K1 and K3 have bank codes that give no IBAN, while the first K2 has one that does. The
    // second K2 would fail too, but its number is taken by then.
    const QByteArray file = "Nr;BLZ;Konto;\n"
                            "K1;20041111;532013000\n"
                            "K2;37040044;532013000\n"
                            "K2;20041111;1\n" // a duplicate: not written, not listed
                            "K3;99999999;1234567\n";
    const ImportReport report = importText(customerKind(), file, {{0, 0}, {1, 34}, {2, 33}});
    EXPECT_EQ(report.imported, 3);
    // Stops the test when no box was shown, since first() must not be called on an empty list.
    ASSERT_GE(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(
        "Die Bankleitzahlendatei des Programms enthält keine IBAN-Regeln. Eine aktuelle Bankleitzahlendatei "
        "der "
        "Deutschen Bundesbank mit ihren IBAN-Regeln, als \"bankleitzahlen.txt\" neben das Programm gelegt, "
        "ermöglicht die Berechnung."))
        << meldungen().first().toStdString();
    EXPECT_TRUE(
        reportText(report).contains("\n\nOhne IBAN (aus Bankleitzahl und Kontonummer nicht berechnet): 2\n"
                                    "Zeile 2 (K1): Bankleitzahl 20041111, Kontonummer 532013000\n"
                                    "Zeile 5 (K3): Bankleitzahl 99999999, Kontonummer 1234567\n"
                                    "Die Bankleitzahlendatei des Programms enthält keine IBAN-Regeln."))
        << reportText(report).toStdString();
}

TEST_F(ImportRun, AFailureInTheMiddleKeepsTheRowsBeforeItAndEndsTheRun)
{
    QByteArray file = "Nr;Name;\nK1;A\nK2;B\n";
    // Customer lines may hold 99 fields, so 120 separators raise an error while the line is read,
    // before any value is converted.
    file += QByteArray(120, ';') + "\n"; // a line beyond the limits
    file += "K4;D\n";
    const ImportReport report = importText(customerKind(), file, {{0, 0}, {1, 1}});
    EXPECT_FALSE(report.completed);
    EXPECT_EQ(report.imported, 2);
    // The run is not rolled back: K1 and K2 stay, and K4 behind the broken line is not reached.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle")).toInt(), 2);
    EXPECT_FALSE(reportText(report).startsWith(QStringLiteral("Daten übertragen")));
}

TEST_F(ImportRun, ArticlesWithoutNumberAreSkippedAndAPriceTooLongIsRefusedNotCut)
{
    // A1 exercises the rounding and flag rules, the second row has no number, A2 has a price too
    // long for its field, and A3 has texts where numbers belong.
    const QByteArray file = "Nr;Bez;EK;Bestand;Lager;LZ;Prov;\n"
                            "A1;Schraube;12,5;123456,789;10;2,5;Ja\n"
                            ";Ohne;1;1;1;1;J\n"
                            "A2;Mutter;1000000;1;0;3,5;j\n"
                            "A3;Bolzen;frei;viel;1;bald;N\n";
    const ImportReport report =
        importText(articleKind(), file, {{0, 0}, {1, 1}, {2, 18}, {3, 14}, {4, 16}, {5, 83}, {6, 13}}, true);
    EXPECT_TRUE(report.completed);
    EXPECT_EQ(report.imported, 2);
    // Refused and numberless rows are counted apart, and both are missing from the table. The
    // single note belongs to the refused price; a numberless article is counted without a note,
    // unlike a numberless customer.
    EXPECT_EQ(report.withoutNumber, 1);
    EXPECT_EQ(report.refused, 1);
    ASSERT_EQ(report.notes.size(), 1);
    EXPECT_TRUE(report.notes.first().contains(QStringLiteral("Einkaufspreis")));
    // A price that is too long drops the whole of A2, since a cut amount would be a wrong one.
    // Unreadable values only empty their own field, so A3 is stored with null for "frei", "viel"
    // and "bald". In A1 the flag "10" becomes 1, 2,5 becomes 2 and "Ja" becomes null.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT Bestellnummer, Einkaufspreis, AktBestand, Lagerartikel, Lieferzeit1, "
                            "Provision FROM Artikel_Tabelle ORDER BY Bestellnummer")),
        (QStringList{"A1|12,50|123456.79|1|2|<null>", "A3|<null>|<null>|1|<null>|N"}));
}

TEST_F(ImportRun, CustomersFromTheFoxProTableOfTheFixtures)
{
    // Source and table are kept in variables of the test so that they outlive the run, which reads
    // its records from the open table.
    const auto source =
        foreign::openForeignSource(foreign::SourceKind::DbaseFolder, QStringLiteral(ZV_FOREIGN_DATA "/fox2"));
    const auto table = source->openTable(QStringLiteral("kunden"));
    TableRecords records(*table);
    // Targets run from 0 to 36, which is why the assignment is given 37 entries. The context may
    // be empty because the assigned columns need neither number formats nor groups.
    const ImportReport report =
        runImport(firmenDB(), customerKind(), records,
                  fieldAssignment({{0, 0}, {1, 1}, {2, 7}, {4, 27}, {6, 36}}, 37), {});
    EXPECT_EQ(report.imported, 3);
    // A date from the table is stored with midnight as its time, and missing towns and dates
    // arrive as null, not as empty text.
    EXPECT_EQ(
        rows(QStringLiteral(
                 "SELECT Kundennummer, Name_Firma, Ort, CAST(Datum AS TEXT) FROM Kunden_Tabelle ORDER BY 1"))
            .join(u'\n')
            .toStdString(),
        "K-2001|Müller & Söhne|Köln|1970-03-15 00:00:00\n"
        "K-2002|O'Brien|München|<null>\n"
        "K-2003|Weiß|<null>|2000-02-29 00:00:00");
}

// A database error other than a taken number in the middle of a run (here a trigger refusing one
// row): the rows before it stay, the rows after it are not read, and the report names the row.
TEST_F(ImportRun, AWriteFailureKeepsTheRowsBeforeItAndTheReportNamesItsRow)
{
    // SQLite reports RAISE(ABORT) as a constraint error, the same family as a taken key, so the
    // run has to tell the two apart: this one must end the import and not count as a duplicate.
    firmenDB().execute(
        QStringLiteral("CREATE TRIGGER kein_k3 BEFORE INSERT ON Kunden_Tabelle "
                       "WHEN NEW.Kundennummer = 'K3' BEGIN SELECT RAISE(ABORT, 'Platte voll'); END"));
    // K2's name has more than 30 characters, which puts one changed value into the report of a run
    // that fails later.
    const ImportReport report =
        importText(customerKind(), "Nr;Name;\nK1;A\nK2;Germany Trading Company Limited & Co\nK3;C\nK4;D\n",
                   {{0, 0}, {1, 1}});
    EXPECT_FALSE(report.completed);
    EXPECT_EQ(report.failedAt, QStringLiteral("Zeile 4"));
    // K3 is refused by the trigger and K4 is not tried, though nothing is wrong with it.
    EXPECT_EQ(rows(QStringLiteral("SELECT Kundennummer, Name_Firma FROM Kunden_Tabelle ORDER BY 1")),
              (QStringList{"K1|A", "K2|Germany Trading Company Limite"}));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("Platte voll")));
    // The opening line names the failing row in place of "Daten übertragen", but the counts and
    // the list of cut values still follow, as the two rows before the failure were really written.
    EXPECT_EQ(
        reportText(report).toStdString(),
        "Der Import wurde abgebrochen bei Zeile 4:\n" + report.failure.toStdString() +
            "\nDie Datensätze davor sind übernommen.\n\n"
            "Übernommen: 2\nÜbersprungen (Nummer schon vorhanden): 0\nOhne Nummer, nicht übernommen: 0\n"
            "Abgelehnt: 0\nGeänderte Werte: 1\n\n"
            "Auf die Feldlänge gekürzt:\n"
            "Name_Firma (30 Zeichen): 1 Wert\n"
            "    Zeile 3: \"Germany Trading Company Limited & Co\" → \"Germany Trading Company Limite\"");
    EXPECT_TRUE(report.failure.contains(QStringLiteral("Platte voll")));
}

// Every value a run changes is told: cut to its field (per field how many and the first three), a
// number cut into one that exists, a number it could not read, a point read as a thousands point.
TEST_F(ImportRun, TheReportTellsEveryValueCutEmptiedOrReadWithOtherDigits)
{
    // Lines shorter than the header are allowed, and their missing values count as empty. The two
    // long numbers differ only after the fifteenth character, so once cut they are the same
    // number.
    const QByteArray customers = "Nr;Name;Land;Gruppe;Datum;\n"
                                 "K1;M\xfcller;Germany;Versand;morgen\n"
                                 "123456789012345678;A;D\n"
                                 "123456789012345999;B;D\n"
                                 "K4;Weber;Deutschland\n"
                                 "K5;Xaver;\xd6sterreich\n"
                                 "K6;Yvonne;Schweiz\n";
    const ImportReport report =
        importText(customerKind(), customers, {{0, 0}, {1, 1}, {2, 5}, {3, 22}, {4, 27}});
    EXPECT_EQ(report.imported, 5);
    EXPECT_EQ(report.duplicates, 1);
    EXPECT_EQ(reportText(report).toStdString(),
              "Daten übertragen\n\n"
              "Übernommen: 5\nÜbersprungen (Nummer schon vorhanden): 1\nOhne Nummer, nicht übernommen: 0\n"
              "Abgelehnt: 0\nGeänderte Werte: 7\n\n"
              "Zeile 4: Kundennummer \"123456789012345999\" auf 15 Zeichen gekürzt, \"123456789012345\" "
              "existiert schon\n\n"
              "Leer gespeichert, weil nicht lesbar oder nicht bekannt:\n"
              "Gruppe: 1 Wert\n    Zeile 2: \"Versand\"\n"
              "Datum: 1 Wert\n    Zeile 2: \"morgen\"\n\n"
              "Auf die Feldlänge gekürzt:\n"
              "Kundennummer (15 Zeichen): 1 Wert\n"
              "    Zeile 3: \"123456789012345678\" → \"123456789012345\"\n"
              "Land (5 Zeichen): 4 Werte, die ersten 3:\n"
              "    Zeile 2: \"Germany\" → \"Germa\"\n"
              "    Zeile 5: \"Deutschland\" → \"Deuts\"\n"
              "    Zeile 6: \"Österreich\" → \"Öster\"");

    // The point is a thousands point in German numbers, so "12.50" is read as 1250 and "7.5" as
    // 75. A unit behind the number, as in "100 Stk", makes the value unreadable.
    const QByteArray articles = "Nr;Bez;Preis;Bestand;\n"
                                "A1;Schraube;12,50 EUR;100 Stk\n"
                                "A2;Mutter;12.50;5\n"
                                "A3;Bolzen;1.250;7.5\n";
    const ImportReport read = importText(articleKind(), articles, {{0, 0}, {1, 1}, {2, 20}, {3, 14}}, true);
    // A2 and A3 end with the same price, but only A2's text had its point in a place where no
    // thousands point belongs.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT Bestellnummer, Preis1_1, AktBestand FROM Artikel_Tabelle ORDER BY 1")),
        (QStringList{"A1|<null>|<null>", "A2|1.250,00|5", "A3|1.250,00|75"}));
    // Only "12.50" and "7.5" are reported as read with other digits; "1.250" is properly grouped
    // and passes without a word. Fields are listed by position, AktBestand at 14 before Preis1_1
    // at 20, although the file has them the other way round.
    EXPECT_EQ(reportText(read).toStdString(),
              "Daten übertragen\n\n"
              "Übernommen: 3\nÜbersprungen (Nummer schon vorhanden): 0\nOhne Nummer, nicht übernommen: 0\n"
              "Abgelehnt: 0\nGeänderte Werte: 4\n\n"
              "Leer gespeichert, weil nicht lesbar oder nicht bekannt:\n"
              "AktBestand: 1 Wert\n    Zeile 2: \"100 Stk\"\n"
              "Preis1_1: 1 Wert\n    Zeile 2: \"12,50 EUR\"\n\n"
              "Punkt als Tausenderpunkt gelesen:\n"
              "AktBestand: 1 Wert\n    Zeile 4: \"7.5\" → 75\n"
              "Preis1_1: 1 Wert\n    Zeile 3: \"12.50\" → 1.250,00");
}

// A run told through a dialogue of the caller's: no box of its own, each duplicate and bank note
// kept in the report in the order met, the first of each kind asked whether the others of its kind
// are to be left out, and the error that ends the run told to the dialogue.
TEST_F(ImportRun, NotesAreKeptInTheReportAndToldThroughTheCallersDialogue)
{
    const test::BankData banks;
    // The three numbers are taken in advance, so that duplicates and bank notes alternate in the
    // file below.
    execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer) VALUES ('K1'), ('K2'), ('K3')"));
    QStringList told;
    const ImportDialogue dialogue{.tell =
                                      [&](const ImportNotice& notice, bool first) {
                                          told << (first ? QStringLiteral("erste: ") : QString()) +
                                                      notice.text;
                                          // True asks the run to leave out further notes of this
                                          // kind. Returning it for duplicates alone shows that
                                          // each kind is silenced by itself.
                                          return notice.kind == ImportNotice::Kind::Duplicate;
                                      },
                                  .failed = [&](const std::exception&) { told << QStringLiteral("Fehler"); }};
    QBuffer buffer;
    buffer.setData("Nr;BLZ;Konto;\n"
                   "K1;;\n"
                   "K4;50010517;1234567\n"
                   "K2;;\n"
                   "K5;50010517;1234567\n"
                   "K3;;\n");
    buffer.open(QIODevice::ReadOnly);
    TextLineRecords records(buffer, false, false);
    const ImportReport report = runImport(firmenDB(), customerKind(), records,
                                          fieldAssignment({{0, 0}, {1, 34}, {2, 33}}, 37), {}, dialogue);
    EXPECT_TRUE(meldungen().isEmpty());
    const QString bank =
        QStringLiteral("Die IBAN-Kontonummer konnte nicht eindeutig berechnet werden\r\n"
                       "und sollte vom Zahlungsempfänger/Zahlungspflichtigen geprüft werden!");
    // K1 is told and silences K2 and K3. K4 brings the first bank note, and K5 the second, which
    // is still told because its kind was not silenced.
    EXPECT_EQ(told,
              (QStringList{"erste: Import eines Datensatzes nicht möglich! Kundennummer K1 existiert schon",
                           "erste: " + bank, bank}));
    // Silenced notes are kept too: three duplicates and two bank notes in file order, K1, K4, K2,
    // K5, K3. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(report.notices.size(), 5u);
    EXPECT_EQ(report.notices[2].text,
              QStringLiteral("Import eines Datensatzes nicht möglich! Kundennummer K2 existiert schon"));
    EXPECT_EQ(report.notices[3].kind, ImportNotice::Kind::Bank);
    EXPECT_FALSE(report.notices[3].warning);
    EXPECT_EQ(report.notices[4].kind, ImportNotice::Kind::Duplicate);

    // Emptied so that the check below sees only what the second run tells.
    told.clear();
    QBuffer broken;
    broken.setData("Nr;Name;\nK6;A\n" + QByteArray(120, ';') + "\n");
    broken.open(QIODevice::ReadOnly);
    TextLineRecords brokenRecords(broken, false, false);
    const ImportReport failed = runImport(firmenDB(), customerKind(), brokenRecords,
                                          fieldAssignment({{0, 0}, {1, 1}}, 37), {}, dialogue);
    EXPECT_FALSE(failed.completed);
    // The error goes to failed() and not to tell(), and no box is shown beside it.
    EXPECT_EQ(told, QStringList{QStringLiteral("Fehler")});
    EXPECT_TRUE(meldungen().isEmpty());
}

// The wizard's boxes: the first note of a kind asks whether the others are to be left out (No by
// default), every later one is told with OK alone, in its own icon.
TEST_F(ImportRun, TheWizardsBoxesAskAtTheFirstNoteOfAKindOnly)
{
    const ImportDialogue wizard = importBoxes();
    // No answer is prepared, so the box falls back on its default No and the notes go on.
    EXPECT_FALSE(wizard.tell({ImportNotice::Kind::Duplicate, QStringLiteral("Erste"), false}, true));
    // With false for first the box has only OK, so there is nothing to agree to and the result is
    // false.
    EXPECT_FALSE(wizard.tell({ImportNotice::Kind::Duplicate, QStringLiteral("Zweite"), false}, false));
    boxes.answer(ui::MessageButton::Yes);
    // Yes to the question becomes true, the same meaning a caller's own tell() gives its result.
    EXPECT_TRUE(wizard.tell({ImportNotice::Kind::Bank, QStringLiteral("Bank"), true}, true));
    const QString frage =
        QStringLiteral("\n\nWeitere Meldungen dieser Art bei diesem Import nicht mehr anzeigen?");
    // The question is appended to the first note of each kind only. The bank note gets it although
    // two duplicates came before.
    EXPECT_EQ(meldungen(), (QStringList{"Erste" + frage, "Zweite", "Bank" + frage}));
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown()[0].defaultButton, ui::MessageButton::No);
    EXPECT_EQ(boxes.shown()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(boxes.shown()[1].buttons, ui::MessageButtons::Ok);
    EXPECT_EQ(boxes.shown()[2].icon, ui::MessageIcon::Warning);
}

// The rows are written by field name: a table whose columns stand in another order than the
// schema's takes each value into its own field.
TEST_F(ImportRun, RowsAreWrittenByFieldNameIntoATableOfAnotherColumnOrder)
{
    // Both tables are reordered before any import. Values bound by column position would land in
    // the wrong fields here.
    test::kehreSpaltenUm(firmenDB(), QStringLiteral("Lieferanten_Tabelle"));
    test::kehreSpaltenUm(firmenDB(), QStringLiteral("Kunden_Tabelle"));
    const ImportReport suppliers = importText(
        supplierKind(), "Nr;Name;Ort;\nL1;Meier;Bonn\nL1;Zweiter;Versuch\n", {{0, 0}, {1, 2}, {2, 8}});
    // The taken number has to be recognised in the reordered table as well, or the second L1 would
    // be stored or end the run.
    EXPECT_EQ(suppliers.imported, 1);
    EXPECT_EQ(suppliers.duplicates, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT Lieferantennummer, Name_Firma, Ort FROM Lieferanten_Tabelle")),
              QStringList{QStringLiteral("L1|Meier|Bonn")});
    const ImportReport customers = importText(customerKind(), "Nr;Name;\nK1;Weber\n", {{0, 0}, {1, 1}});
    EXPECT_EQ(customers.imported, 1);
    // Kunde_Sperren is 0 although the file has no such column, so this preset must also find its
    // field by name.
    EXPECT_EQ(rows(QStringLiteral("SELECT Kundennummer, Name_Firma, Kunde_Sperren FROM Kunden_Tabelle")),
              QStringList{QStringLiteral("K1|Weber|0")});
}

// LibreOffice's CSV of the fixtures in UTF-8, with and without the byte-order mark, and in
// Windows-1252: each arrives with its letters.
TEST_F(ImportRun, TextFilesOfLibreOfficeInUtf8AndInWindows1252KeepTheirLetters)
{
    for (const char* name : {"kunden_utf8.csv", "kunden_utf8_bom.txt"}) {
        QFile file(QStringLiteral(ZV_FOREIGN_DATA "/text/") + QString::fromLatin1(name));
        // The assertion ends the test when a fixture cannot be opened, with the file's name in the
        // message.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        TextLineRecords records(file, false, false);
        const ImportReport report =
            runImport(firmenDB(), customerKind(), records, fieldAssignment({{0, 0}, {1, 1}, {2, 7}}, 37), {});
        EXPECT_EQ(report.imported, 3) << name;
        EXPECT_EQ(rows(QStringLiteral("SELECT Kundennummer, Name_Firma, Ort FROM Kunden_Tabelle ORDER BY 1"))
                      .join(u'\n')
                      .toStdString(),
                  "K-1001|Müller GmbH|Köln\nK-1002|Bäckerei Weiß|München\nK-1003|O'Brien & Söhne|Düsseldorf")
            << name;
        // Both files hold the same customers. Without emptying the table, the second file would
        // meet only taken numbers and import none.
        firmenDB().execute(QStringLiteral("DELETE FROM Kunden_Tabelle"));
    }
    QFile file(QStringLiteral(ZV_FOREIGN_DATA "/text/artikel_1252.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TextLineRecords records(file, false, true);
    // The assignment covers the 91 article positions. Column 2 goes to a text field, so "12,50 €"
    // is stored as written and not read as an amount.
    const ImportReport report =
        runImport(firmenDB(), articleKind(), records, fieldAssignment({{0, 0}, {1, 1}, {2, 2}}, 91), {});
    EXPECT_EQ(report.imported, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT Bestellnummer, Bezeichnung, Zusatz FROM Artikel_Tabelle "
                                  "ORDER BY 1"))
                  .join(u'\n')
                  .toStdString(),
              "A-100|Lötzinn 100 g|12,50 €\nA-101|Bäckerhaube|3,95");
}

} // namespace
} // namespace zv::exchange
