/*
 * Tests a buffer that collects small writes and hands them to a file in pieces, with a QBuffer
 * standing in as the file. One test compares the bytes that arrive with those written, and the
 * other lets the file refuse everything and follows the error up to an XML writer on top. In both,
 * writePiece() comes last, to hand over what is still held back.
 */
#include "platform/bank/piece_buffer.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

using zv::bank::PieceBuffer;

namespace
{

constexpr qint64 kPiece = PieceBuffer::kPieceSize;

// `count` bytes counting up from `first`, so that a lost, doubled or moved byte shows.
QByteArray bytes(qint64 count, int first)
{
    // 251 is prime, so the pattern does not start afresh at a power-of-two boundary, where a moved
    // block would otherwise look right.
    QByteArray data(count, Qt::Uninitialized);
    for (qint64 i = 0; i < count; ++i)
        data[i] = char((first + i) % 251);
    return data;
}

} // namespace

TEST(PieceBuffer, HandsTheFileEveryByteInOrder)
{
    struct Case {
        const char* what;
        std::vector<qint64> writes;
    };
    const Case cases[] = {
        {"small writes across several pieces", {1000, 30000, 40000, 1, 65000, 7}},
        {"a write filling a piece exactly", {kPiece, 3}},
        {"a write larger than a piece after small ones", {10, kPiece * 3 + 5, 20}},
        {"a write just over what a piece has left", {kPiece - 1, 2, kPiece}},
    };
    for (const Case& c : cases) {
        QByteArray written;
        QBuffer file(&written);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray expected;
        {
            PieceBuffer pieces(file);
            int first = 0;
            for (const qint64 size : c.writes) {
                // Each write starts one value higher, so that two writes swapped in order do not
                // look the same.
                const QByteArray data = bytes(size, first++);
                EXPECT_EQ(pieces.write(data), size) << c.what;
                expected += data;
            }
            // Before the last piece is handed over, the file may lag behind the writes but must
            // not be ahead of them.
            EXPECT_LE(written.size(), expected.size()) << c.what;
            EXPECT_TRUE(pieces.writePiece()) << c.what;
        }
        EXPECT_EQ(written.size(), expected.size()) << c.what;
        EXPECT_TRUE(written == expected) << c.what;
    }
}

TEST(PieceBuffer, AFileThatRefusesAPieceFailsTheWriterOnTop)
{
    QByteArray kept = "older";
    QBuffer file(&kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)); // every write refused
    PieceBuffer pieces(file);
    QXmlStreamWriter xml(&pieces);
    xml.writeStartElement(QStringLiteral("Payments"));
    EXPECT_FALSE(xml.hasError()); // still collected
    // The refusal shows only once a piece is full and goes to the file. The limit of two pieces
    // keeps the loop from running on if the error is not reported.
    while (!xml.hasError() && pieces.pos() <= kPiece * 2)
        xml.writeTextElement(QStringLiteral("Ustrd"), QStringLiteral("Rechnung 4711"));
    EXPECT_TRUE(xml.hasError());
    // The failure lasts: after one refused piece, later calls fail as well.
    EXPECT_FALSE(pieces.writePiece());
    EXPECT_EQ(pieces.write("more"), -1);
    EXPECT_FALSE(pieces.errorString().isEmpty());
    EXPECT_EQ(kept, QByteArray("older"));
}
