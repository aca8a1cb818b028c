#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zv::foreign
{

// A compound file whose header or sector chains can not be: a sector size other than 512 or
// 4096 bytes, more FAT, DIFAT or mini-FAT sectors than the file holds, a chain that leaves the file,
// runs in a circle or is shorter than its stream.
class DamagedCompoundFile : public std::runtime_error
{
  public:
    DamagedCompoundFile() : std::runtime_error("damaged compound file") {}
};

// An OLE2 compound file (the container of Excel 5.0 to 97-2003 workbooks), checked whole against the
// file's size before a stream is read: every count of its header and every step of a chain is bounded
// by the sectors the file really holds, so that no damaged header makes a reader loop or allocate
// beyond the file.
class CompoundFile
{
  public:
    // True when the bytes begin with the compound file's signature.
    static bool recognizes(const QByteArray& bytes);

    // Checks the header, the FAT through the DIFAT chain, the directory chain and the mini FAT;
    // DamagedCompoundFile when one of them is impossible.
    explicit CompoundFile(QByteArray file);

    // The bytes of the stream of that name (case-insensitive); nothing when the file holds no
    // such stream, DamagedCompoundFile when its chain is broken.
    std::optional<QByteArray> stream(const QString& name) const;

  private:
    qint64 sectorOffset(quint32 sector) const { return (qint64(sector) + 1) * sectorSize_; }
    void readFat();
    QByteArray chain(quint32 sector, std::optional<qint64> size = std::nullopt) const;
    QByteArray miniChain(quint32 sector, qint64 size) const;
    void readMiniStream();

    QByteArray file_;
    qint64 sectorSize_ = 512;
    qint64 miniSize_ = 64;
    quint32 sectors_ = 0; // the whole sectors after the header
    std::vector<quint32> fat_;
    QByteArray directory_;
    QByteArray miniStream_;
    std::vector<quint32> miniFat_;
    quint32 miniCutoff_ = 4096;
};

} // namespace zv::foreign
