#include "documents/store/belegsperre.h"

#include "platform/runtime/runtime_error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zv::belege
{

namespace
{

// The byte of the lock file that stands for the document: the same in every program.
off_t sperrbyte(Gesperrt art, const QString& nummer)
{
    const QByteArray schluessel =
        (art == Gesperrt::Kundenbeleg ? QByteArrayLiteral("R:") : QByteArrayLiteral("L:")) + nummer.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(schluessel, QCryptographicHash::Sha1);
    return static_cast<off_t>(qFromBigEndian<quint64>(digest.constData()) & 0x3FFFFFFFFFFFULL);
}

// The byte beyond every document's byte that each program using the lock file holds shared from its
// first lock until it ends. The last program to end takes it alone and removes the file: while it
// holds the byte alone no other program holds or takes a document's lock, and one that opened the
// file before it was removed finds it gone once it has the byte and opens it again.
constexpr off_t kNutzerbyte = 0x400000000000LL;

// Locks the bytes from `erstes` on, `anzahl` of them, as an open-file lock; false when another
// holds them.
bool sperre(int datei, short art, off_t erstes, off_t anzahl, bool warten)
{
    struct flock bereich {
    };
    bereich.l_type = art;
    bereich.l_whence = SEEK_SET;
    bereich.l_start = erstes;
    bereich.l_len = anzahl;
    for (;;) {
        if (::fcntl(datei, warten ? F_OFD_SETLKW : F_OFD_SETLK, &bereich) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Whether the open file is still the one at the path (not removed by the last program to end).
bool nochDieDatei(int datei, const QByteArray& pfad)
{
    struct stat offen {
    };
    struct stat amPfad {
    };
    return ::fstat(datei, &offen) == 0 && ::stat(pfad.constData(), &amPfad) == 0 &&
           offen.st_dev == amPfad.st_dev && offen.st_ino == amPfad.st_ino;
}

int oeffne(const QByteArray& pfad)
{
    const int datei = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (datei < 0)
        throw runtime::RuntimeError::standard(runtime::runtime_err::PermissionDenied);
    return datei;
}

// The lock files this program uses, each with the file holding its shared user byte. A child made by
// fork inherits the list but is another program: it keeps to the entries of its own process.
class Sperrdateien
{
  public:
    ~Sperrdateien() { beende(); }

    void nutze(const QByteArray& pfad)
    {
        const pid_t programm = ::getpid();
        for (const Nutzung& nutzung : nutzungen_) {
            if (nutzung.pfad == pfad && nutzung.programm == programm)
                return;
        }
        // Bounded, although a program that ends removes the file at most once while this one waits.
        for (int versuch = 0; versuch < 100; ++versuch) {
            const int datei = oeffne(pfad);
            if (!sperre(datei, F_RDLCK, kNutzerbyte, 1, true)) {
                ::close(datei);
                throw runtime::RuntimeError::standard(runtime::runtime_err::PermissionDenied);
            }
            if (nochDieDatei(datei, pfad)) {
                nutzungen_.push_back({pfad, datei, programm});
                return;
            }
            ::close(datei);
        }
        throw runtime::RuntimeError::standard(runtime::runtime_err::PermissionDenied);
    }

    void beende()
    {
        const pid_t programm = ::getpid();
        std::erase_if(nutzungen_, [programm](const Nutzung& nutzung) {
            if (nutzung.programm != programm)
                return false;
            // The last user, and no document's lock held (not even by a lock of this program still
            // open).
            if (sperre(nutzung.datei, F_WRLCK, kNutzerbyte, 1, false) &&
                sperre(nutzung.datei, F_WRLCK, 0, kNutzerbyte, false) &&
                nochDieDatei(nutzung.datei, nutzung.pfad))
                ::unlink(nutzung.pfad.constData());
            ::close(nutzung.datei);
            return true;
        });
    }

    bool nutzt(const QByteArray& pfad) const
    {
        const pid_t programm = ::getpid();
        return std::any_of(nutzungen_.begin(), nutzungen_.end(), [&](const Nutzung& nutzung) {
            return nutzung.pfad == pfad && nutzung.programm == programm;
        });
    }

  private:
    struct Nutzung {
        QByteArray pfad;
        int datei;
        pid_t programm;
    };
    std::vector<Nutzung> nutzungen_;
};

Sperrdateien& sperrdateien()
{
    static Sperrdateien dateien;
    return dateien;
}

} // namespace

std::optional<Belegsperre> Belegsperre::nimm(const QString& firmendatei, Gesperrt art, const QString& nummer)
{
    if (firmendatei.isEmpty())
        return Belegsperre(-1);
    const QByteArray pfad = QFile::encodeName(firmendatei + QStringLiteral(".belegsperre"));
    sperrdateien().nutze(pfad);
    const int datei = oeffne(pfad);
    if (!sperre(datei, F_WRLCK, sperrbyte(art, nummer), 1, false)) {
        ::close(datei);
        return std::nullopt;
    }
    return Belegsperre(datei);
}

void beendeSperrdateien()
{
    sperrdateien().beende();
}

void raeumeVerwaisteSperrdateiAuf(const QString& firmendatei)
{
    if (firmendatei.isEmpty())
        return;
    const QByteArray pfad = QFile::encodeName(firmendatei + QStringLiteral(".belegsperre"));
    if (sperrdateien().nutzt(pfad))
        return;
    const int datei = ::open(pfad.constData(), O_RDWR | O_CLOEXEC);
    if (datei < 0)
        return;
    // As the last program to end does: nobody holds the user byte or a document's byte. A program
    // that opened the file meanwhile finds it gone once it has the user byte and makes it again.
    if (sperre(datei, F_WRLCK, kNutzerbyte, 1, false) && sperre(datei, F_WRLCK, 0, kNutzerbyte, false) &&
        nochDieDatei(datei, pfad))
        ::unlink(pfad.constData());
    ::close(datei);
}

Belegsperre::Belegsperre(Belegsperre&& andere) noexcept : datei_(std::exchange(andere.datei_, -1)) {}

Belegsperre& Belegsperre::operator=(Belegsperre&& andere) noexcept
{
    if (this != &andere) {
        if (datei_ >= 0)
            ::close(datei_);
        datei_ = std::exchange(andere.datei_, -1);
    }
    return *this;
}

Belegsperre::~Belegsperre()
{
    if (datei_ >= 0)
        ::close(datei_);
}

QString belegGesperrtMeldung(Gesperrt art, const QString& nummer)
{
    return art == Gesperrt::Kundenbeleg
               ? QStringLiteral("Der Beleg %1 wird gerade in einem anderen Programm bearbeitet.").arg(nummer)
               : QStringLiteral("Die Bestellung %1 wird gerade in einem anderen Programm bearbeitet.")
                     .arg(nummer);
}

BelegGesperrt::BelegGesperrt(Gesperrt art, const QString& nummer)
    : std::runtime_error(belegGesperrtMeldung(art, nummer).toStdString())
{
}

Belegsperre sperreKundenbeleg(const QString& firmendatei, const QString& nummer)
{
    std::optional<Belegsperre> sperre = Belegsperre::nimm(firmendatei, Gesperrt::Kundenbeleg, nummer);
    if (!sperre)
        throw BelegGesperrt(Gesperrt::Kundenbeleg, nummer);
    return std::move(*sperre);
}

} // namespace zv::belege
