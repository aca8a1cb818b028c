#include "app/state/backup.h"

#include "app/state/path_helpers.h"
#include "platform/runtime/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace zv
{
namespace
{

constexpr qint64 Blockgroesse = 1 << 20;

runtime::RuntimeError Dateifehler(int nummer, const QFileDevice& datei)
{
    return runtime::RuntimeError(nummer, datei.fileName() + QStringLiteral(": ") + datei.errorString());
}

} // namespace

QString Sicherungsziel(const QString& ordner, const QString& datenbankPfad)
{
    QString ziel = ordner;
    if (!ziel.endsWith(QLatin1Char('/')))
        ziel += QLatin1Char('/');
    return ziel + Get_Dateiname(datenbankPfad);
}

bool gleicheDatei(const QString& a, const QString& b)
{
    struct stat sa {
    };
    struct stat sb {
    };
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

Sicherungsergebnis sichereDatenbank(const QString& datenbankPfad, const QString& ordner)
{
    return detail::sichereDatenbank(datenbankPfad, ordner, {});
}

Sicherungsergebnis detail::sichereDatenbank(const QString& datenbankPfad, const QString& ordner,
                                            const std::function<void()>& nachBlock)
{
    const QString ziel = Sicherungsziel(ordner, datenbankPfad);
    if (gleicheDatei(ziel, datenbankPfad))
        return Sicherungsergebnis::gleicheDatei;
    if (!QDir(ordner).exists())
        throw runtime::RuntimeError::standard(runtime::runtime_err::PathNotFound);

    QFile quelle(datenbankPfad);
    if (!quelle.open(QIODevice::ReadOnly))
        throw Dateifehler(quelle.exists() ? runtime::runtime_err::PathFileAccessError
                                          : runtime::runtime_err::FileNotFound,
                          quelle);
    QSaveFile kopie(ziel);
    if (!kopie.open(QIODevice::WriteOnly))
        throw Dateifehler(runtime::runtime_err::PathFileAccessError, kopie);
    while (!quelle.atEnd()) {
        const QByteArray block = quelle.read(Blockgroesse);
        if (block.isEmpty() && quelle.error() != QFileDevice::NoError)
            throw Dateifehler(runtime::runtime_err::DeviceIoError, quelle);
        if (kopie.write(block) != block.size())
            throw Dateifehler(runtime::runtime_err::DeviceIoError, kopie);
        if (nachBlock)
            nachBlock();
    }
    if (!kopie.commit())
        throw Dateifehler(runtime::runtime_err::DeviceIoError, kopie);
    return Sicherungsergebnis::Kopiert;
}

} // namespace zv
