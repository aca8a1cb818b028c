#include "app/state/system_services.h"

#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/bank/bank_kit.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <memory>
#include <utility>

namespace zv
{

QString Get_GUID()
{
    try {
        return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    } catch (...) {
        Fehler_Anzeigen();
        return {};
    }
}

void Show_Hilfe(int kontextId)
{
    Q_UNUSED(kontextId);
    oeffneProgrammdokument(QString::fromLatin1(Handbuch_Datei));
}

QString fehlendesDokumentMeldung(const QString& dateiname, const QString& programmordner)
{
    return QStringLiteral("Das Handbuch „%1“ fehlt; es gehört in den Programmordner %2.")
        .arg(dateiname, QDir::toNativeSeparators(programmordner));
}

void oeffneProgrammdokument(const QString& dateiname)
{
    try {
        const QString dokument = ProgrammDatei(dateiname);
        if (!QFileInfo::exists(dokument)) {
            ui::information(fehlendesDokumentMeldung(dateiname, QFileInfo(dokument).absolutePath()));
            return;
        }
        zeigeMitDesktop(dokument);
    } catch (...) {
        Fehler_Anzeigen();
    }
}

QString keinProgrammMeldung(const QString& datei)
{
    return QStringLiteral("Kein Programm zum Öffnen der Datei „%1“ gefunden; öffnen Sie sie mit einem "
                          "Programm Ihrer Wahl.")
        .arg(QDir::toNativeSeparators(datei));
}

Desktopstarter desktopLauncher(const QString& programm)
{
    return [programm](const QString& datei, std::function<void(bool)> fertig) {
        // Without a parent, and never deleted while it runs: a launcher that waits for the program
        // it started is not ended when this program ends.
        auto* launcher = new QProcess;
        launcher->setProgram(programm);
        launcher->setArguments({datei});
        launcher->setStandardInputFile(QProcess::nullDevice());
        launcher->setStandardOutputFile(QProcess::nullDevice());
        launcher->setStandardErrorFile(QProcess::nullDevice());
        auto gemeldet = std::make_shared<std::function<void(bool)>>(std::move(fertig));
        const auto melde = [launcher, gemeldet](bool genommen) {
            if (*gemeldet) {
                const std::function<void(bool)> einmal = std::exchange(*gemeldet, {});
                launcher->deleteLater();
                einmal(genommen);
            }
        };
        QObject::connect(launcher, &QProcess::errorOccurred, launcher,
                         [melde](QProcess::ProcessError fehler) {
                             if (fehler == QProcess::FailedToStart)
                                 melde(false);
                         });
        QObject::connect(
            launcher, &QProcess::finished, launcher,
            [melde](int code, QProcess::ExitStatus art) { melde(art == QProcess::NormalExit && code == 0); });
        launcher->start();
    };
}

namespace
{

Desktopstarter& desktopstarter()
{
    static Desktopstarter starter;
    return starter;
}

} // namespace

void setzeDesktopstarter(Desktopstarter starter)
{
    desktopstarter() = std::move(starter);
}

void zeigeMitDesktop(const QString& datei, const QString& keinProgramm)
{
    const QString meldung = keinProgramm.isEmpty() ? keinProgrammMeldung(datei) : keinProgramm;
    const auto fertig = [meldung](bool genommen) {
        if (!genommen)
            ui::information(meldung);
    };
    if (desktopstarter())
        desktopstarter()(datei, fertig);
    else if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        desktopLauncher()(datei, fertig);
    else // a desktop without the common launcher: the one Qt finds for it, which tells only its start
        fertig(QDesktopServices::openUrl(QUrl::fromLocalFile(datei)));
}

void Init_DTA()
{
    QString ordner = G().AppPfad;
    if (!ordner.endsWith(QLatin1Char('/'))) {
        ordner += QLatin1Char('/');
    }
    G().DTA_BLZ_Pfad = ordner;
    bank::BankKit::setDataFolder(ordner);
}

} // namespace zv
