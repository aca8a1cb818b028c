#include "documents/store/belegsperre.h"

#include "platform/runtime/runtime_error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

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

} // namespace

std::optional<Belegsperre> Belegsperre::nimm(const QString& firmendatei, Gesperrt art, const QString& nummer)
{
    if (firmendatei.isEmpty())
        return Belegsperre(-1);
    const QByteArray pfad = QFile::encodeName(firmendatei + QStringLiteral(".belegsperre"));
    const int datei = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (datei < 0)
        throw runtime::RuntimeError::standard(runtime::runtime_err::PermissionDenied);
    struct flock sperre {
    };
    sperre.l_type = F_WRLCK;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = sperrbyte(art, nummer);
    sperre.l_len = 1;
    if (::fcntl(datei, F_OFD_SETLK, &sperre) != 0) {
        ::close(datei);
        return std::nullopt;
    }
    return Belegsperre(datei);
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
