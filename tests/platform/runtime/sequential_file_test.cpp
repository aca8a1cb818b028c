#include "platform/runtime/runtime_error.h"
#include "platform/runtime/sequential_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zv::runtime
{
namespace
{

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

int runtimeErrorNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

TEST(SequentialFile, WritesStatementsAsTheRuntimeDid)
{
    test::TempFolder folder;
    SequentialFileWriter writer(folder.file("farbe.cnf"));
    writer.write({192, 192, 192, 224, 224, 224});
    writer.write({QString("C:/Daten/Firma Müller.mdb")});
    writer.write({true, false, 1.5, QVariant(), QString()});
    writer.commit();
    EXPECT_EQ(bytesOf(folder.file("farbe.cnf")), QString("192,192,192,224,224,224\r\n"
                                                         "\"C:/Daten/Firma Müller.mdb\"\r\n"
                                                         "#TRUE#,#FALSE#,1.5,,\"\"\r\n")
                                                     .toUtf8());
}

TEST(SequentialFile, RoundTripsTextsWithCommasQuotesAndLineEnds)
{
    test::TempFolder folder;
    const QString tricky[] = {"Nord, Süd", "Firma \"Nord\"", "Zeile 1\r\nZeile 2", "\"", " blanks kept "};
    SequentialFileWriter writer(folder.file("texte.cnf"));
    for (const QString& text : tricky) {
        writer.write({text, -7});
    }
    writer.commit();

    auto reader = SequentialFileReader::open(folder.file("texte.cnf"));
    ASSERT_TRUE(reader);
    for (const QString& text : tricky) {
        EXPECT_EQ(reader->readText(), text);
        EXPECT_EQ(reader->readInt(), -7);
    }
    EXPECT_TRUE(reader->atEnd());
}

TEST(SequentialFile, ReadsItemsOfAnOldFile)
{
    test::TempFolder folder;
    // Windows-1252, blanks around bare items, a quoted text with a comma, an item after a quote.
    const QString path = folder.write("k_sort.cnf", "\"M\xfcller, Hans\" , 12 ,  bare text  ,#TRUE#\r\n"
                                                    "\"x\"junk,3.25\r\n"
                                                    "-1\r\n"
                                                    ".5,\r\n");
    auto reader = SequentialFileReader::open(path);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readText(), "Müller, Hans");
    EXPECT_EQ(reader->readInt(), 12);
    EXPECT_EQ(reader->readText(), "bare text");
    EXPECT_TRUE(reader->readBool());
    EXPECT_EQ(reader->readLine(), (QStringList{"x", "3.25"}));
    EXPECT_EQ(reader->readInt(), -1);
    EXPECT_EQ(reader->readLine(), (QStringList{".5", ""}));
    EXPECT_TRUE(reader->atEnd());
}

TEST(SequentialFile, ConvertsNumbersAsTheRuntimeDid)
{
    SequentialFileReader reader("2.5,3.5,,#FALSE#,abc,99999999999,1e3,0\n");
    EXPECT_EQ(reader.readInt(), 2); // halves to the even number
    EXPECT_EQ(reader.readInt(), 4);
    EXPECT_EQ(reader.readInt(), 0);
    EXPECT_EQ(reader.readInt(), 0);
    EXPECT_EQ(runtimeErrorNumber([&] { reader.readInt(); }), runtime_err::TypeMismatch);
    EXPECT_EQ(runtimeErrorNumber([&] { reader.readInt(); }), runtime_err::Overflow);
    EXPECT_DOUBLE_EQ(reader.readDouble(), 1000.0);
    EXPECT_FALSE(reader.readBool());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(runtimeErrorNumber([&] { reader.readText(); }), runtime_err::InputPastEndOfFile);
}

TEST(SequentialFile, AMissingFileIsNoError)
{
    test::TempFolder folder;
    EXPECT_FALSE(SequentialFileReader::open(folder.file("fname.cnf")));
}

TEST(SequentialFile, ExportsInWindows1252)
{
    test::TempFolder folder;
    SequentialFileWriter writer(folder.file("export.txt"), TextEncoding::Windows1252);
    writer.write({QString("Größe 5 €"), QString("Łódź")});
    writer.commit();
    EXPECT_EQ(bytesOf(folder.file("export.txt")), QByteArray("\"Gr\xf6\xdf"
                                                             "e 5 \x80\",\"?\xf3"
                                                             "d?\"\r\n"));
}

TEST(SequentialFile, FailedWriteKeepsTheOldFile)
{
    test::TempFolder folder;
    const QString path = folder.write("spfad.cnf", "\"alt\"\r\n");
    {
        SequentialFileWriter abandoned(path);
        abandoned.write({QString("neu")});
    } // never committed
    EXPECT_EQ(bytesOf(path), QByteArray("\"alt\"\r\n"));

    SequentialFileWriter nowhere(folder.file("fehlt/spfad.cnf"));
    nowhere.write({QString("neu")});
    EXPECT_EQ(runtimeErrorNumber([&] { nowhere.commit(); }), runtime_err::PathFileAccessError);
}

TEST(SequentialFile, RefusesItemsOfOtherTypes)
{
    EXPECT_THROW(SequentialFileWriter::formatStatement({QByteArray("x")}), std::invalid_argument);
}

} // namespace
} // namespace zv::runtime
