#pragma once

#include <QIODevice>
#include <vector>

// A device in front of a file that hands it what is written in large pieces. An XML writer writes
// every tag, text and indentation on its own; a file's own buffer costs far more per write than
// appending to one array. A failed write of a piece fails this write and every later one.
namespace zv::bank
{

class PieceBuffer : public QIODevice
{
  public:
    static constexpr qsizetype kPieceSize = 64 * 1024;

    // `file` is open for writing and outlives the buffer.
    explicit PieceBuffer(QIODevice& file);
    // Writes what is collected to the file; false when that fails or an earlier piece failed.
    bool writePiece();

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    bool writeToFile(const char* data, qint64 size);

    QIODevice& file_;
    std::vector<char> piece_; // kPieceSize bytes, the first `used_` of them collected
    qint64 used_{0};
    bool failed_{false};
};

} // namespace zv::bank
