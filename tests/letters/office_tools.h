#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zv::briefe::office
{

// Whether LibreOffice's converter is installed.
inline bool haveLibreOffice()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

// Converts files with one headless LibreOffice run ("html", "rtf:Rich Text Format", ...) into the
// folder. All runs of a test program share one LibreOffice profile, made by the first run.
inline void convertWithLibreOffice(const QStringList& files, const QString& target, const QString& folder)
{
    static QTemporaryDir profile;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("soffice"),
                  QStringList{QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), target,
                              QStringLiteral("--outdir"), folder} +
                      files);
    process.waitForFinished(180000);
}

} // namespace zv::briefe::office
