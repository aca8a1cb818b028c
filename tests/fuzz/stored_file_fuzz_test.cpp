// The readers of stored files under a deterministic mutation loop over seed files: grid layouts,
// report layouts and preview files. Each mutated input goes through its reader's checks.
#include "excel_file_checks.h"
#include "stored_file_checks.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace zv::fuzz
{
namespace
{

// Mutates bytes the way file damage and hostile files do: flipped bits, bytes set to edge values,
// bytes inserted, removed and repeated, binary numbers and number texts replaced by extremes.
class Mutator
{
  public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    QByteArray mutate(QByteArray bytes)
    {
        const int steps = 1 + below(4);
        for (int k = 0; k < steps; ++k)
            step(bytes);
        return bytes;
    }

  private:
    int below(qsizetype n)
    {
        return n <= 0 ? 0 : int(std::uniform_int_distribution<qsizetype>(0, n - 1)(random_));
    }

    void step(QByteArray& b)
    {
        static const std::array<char, 6> edgeBytes = {0, '\x01', '\x7f', '\x80', '\xfe', '\xff'};
        static const std::array<const char*, 12> edgeNumbers = {
            "0",          "-1",         "2.5",        "1e300",  "-1e300", "30018030",
            "6666666663", "4294967297", "2147483648", "1e-300", "NaN",    "99999999999999999999"};
        const int at = below(b.size() + 1);
        switch (below(8)) {
        case 0:
            if (at < b.size())
                b[at] = char(b[at] ^ (1 << below(8)));
            break;
        case 1:
            if (at < b.size())
                b[at] = edgeBytes[std::size_t(below(edgeBytes.size()))];
            break;
        case 2:
            b.insert(at, QByteArray(1 + below(8), char(below(256))));
            break;
        case 3:
            b.remove(at, 1 + below(16));
            break;
        case 4: { // a chunk repeated elsewhere
            const int from = below(b.size());
            const QByteArray chunk = b.mid(from, 1 + below(64));
            b.insert(below(b.size() + 1), chunk);
            break;
        }
        case 5:
            overwrite(b, at, edgeBinary());
            break;
        case 6:
            replaceNumberText(b, at, QByteArray(edgeNumbers[std::size_t(below(edgeNumbers.size()))]));
            break;
        default:
            b.truncate(at);
            break;
        }
    }

    // A count, length or double at an edge, big-endian as the binary files hold it.
    QByteArray edgeBinary()
    {
        static const std::array<quint32, 6> words = {0u,          1u,          0x7fffffffu,
                                                     0x80000000u, 0xfffffff0u, 0xffffffffu};
        static const std::array<double, 6> doubles = {std::numeric_limits<double>::quiet_NaN(),
                                                      std::numeric_limits<double>::infinity(),
                                                      -1e300,
                                                      1e300,
                                                      0.0,
                                                      -1.0};
        QByteArray out;
        if (below(2) == 0) {
            const quint32 w = qToBigEndian(words[std::size_t(below(words.size()))]);
            out.append(reinterpret_cast<const char*>(&w), sizeof w);
        } else {
            quint64 bits = 0;
            const double d = doubles[std::size_t(below(doubles.size()))];
            std::memcpy(&bits, &d, sizeof bits);
            bits = qToBigEndian(bits);
            out.append(reinterpret_cast<const char*>(&bits), sizeof bits);
        }
        return out;
    }

    static void overwrite(QByteArray& b, int at, const QByteArray& with)
    {
        for (qsizetype k = 0; k < with.size() && at + k < b.size(); ++k)
            b[at + k] = with[k];
    }

    // Replaces the run of digits at or after `at` by `number` (text formats).
    static void replaceNumberText(QByteArray& b, int at, const QByteArray& number)
    {
        qsizetype start = at;
        while (start < b.size() && !std::isdigit(static_cast<unsigned char>(b[start])))
            ++start;
        qsizetype end = start;
        while (end < b.size() && (std::isdigit(static_cast<unsigned char>(b[end])) || b[end] == '.'))
            ++end;
        if (start < b.size())
            b.replace(start, end - start, number);
    }

    std::mt19937 random_;
};

// The seed files of the given extensions from the seed folders.
std::vector<QByteArray> seedFiles(const QStringList& patterns)
{
    std::vector<QByteArray> seeds;
    for (const char* folder : {ZV_FUZZ_SEED_DIR, ZV_LAYOUT_DIR, ZV_TEST_LAYOUT_DIR}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QString& name : dir.entryList(patterns, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                seeds.push_back(file.readAll());
        }
    }
    return seeds;
}

// Keeps the readers' warnings about damaged input (libpng's among them) off the test output.
class QuietMessages
{
  public:
    QuietMessages()
        : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
    }
    ~QuietMessages() { qInstallMessageHandler(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

  private:
    QtMessageHandler previous_;
};

// Runs `rounds` mutations of every seed through `check`; reports the first few faults with the
// input that caused them.
void fuzz(const std::vector<QByteArray>& seeds, int rounds,
          const std::function<QString(const QByteArray&)>& check)
{
    ASSERT_FALSE(seeds.empty());
    const QuietMessages quiet;
    Mutator mutator(20'261'217);
    int faults = 0;
    for (const QByteArray& seed : seeds) {
        ASSERT_EQ(check(seed), QString()) << "the seed itself";
        for (int round = 0; round < rounds && faults < 5; ++round) {
            const QByteArray input = mutator.mutate(seed);
            const QString fault = check(input);
            if (!fault.isEmpty()) {
                ++faults;
                ADD_FAILURE() << fault.toStdString()
                              << "\ninput (base64): " << input.toBase64().toStdString();
            }
        }
    }
}

TEST(StoredFileFuzz, GridLayoutFiles)
{
    fuzz(seedFiles({QStringLiteral("*.cnf")}), 20000, checkGridLayout);
}

TEST(StoredFileFuzz, ReportLayoutFiles)
{
    fuzz(seedFiles({QStringLiteral("*.lst"), QStringLiteral("*.lbl"), QStringLiteral("*.crd")}), 6000,
         checkLayoutFile);
}

TEST(StoredFileFuzz, LetterRtfFiles)
{
    fuzz(seedFiles({QStringLiteral("*.rtf")}), 3000, checkLetterRtf);
}

// Letters that once broke the reader, each read once as it was found.
TEST(StoredFileFuzz, LetterRtfFilesThatBrokeTheReader)
{
    const QDir dir(QStringLiteral(ZV_FUZZ_FOUND_DIR));
    const QStringList names = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    const QuietMessages quiet;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(checkLetterRtf(file.readAll()), QString()) << name.toStdString();
    }
}

TEST(StoredFileFuzz, PreviewFiles)
{
    zv::test::TempFolder folder;
    const QByteArray sample = samplePreviewFile(folder.path());
    ASSERT_FALSE(sample.isEmpty());
    fuzz({sample}, 10000, [&](const QByteArray& bytes) { return checkPreviewFile(bytes, folder.path()); });
}

// The workbooks of the foreign test files, each version and writer among them.
std::vector<QByteArray> workbookSeeds()
{
    std::vector<QByteArray> seeds;
    QDirIterator files(QStringLiteral(ZV_FOREIGN_DATA "/excel"), {QStringLiteral("*.xls")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            seeds.push_back(file.readAll());
    }
    return seeds;
}

TEST(ForeignFileFuzz, ExcelCells)
{
    fuzz(workbookSeeds(), 4000, checkExcelCells);
}

TEST(ForeignFileFuzz, ExcelNames)
{
    fuzz(workbookSeeds(), 4000, checkExcelNames);
}

} // namespace
} // namespace zv::fuzz
