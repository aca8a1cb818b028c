/*
 * Keeps the path of an external program in one small file and starts the program from it.
 * mnuElsterPfad writes the path the user picked; mnuElsterProgramm reads it afresh at each start,
 * so a new choice counts at once. Errors in reading or writing it are shown here and do not reach
 * the caller.
 */
#include "bookkeeping/store/elster.h"

#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "platform/runtime/sequential_file.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zv::kasse
{

QString elsterDatei()
{
    return QDir(G().AppPfad).filePath(QStringLiteral("Elster.prf"));
}

std::optional<QString> leseElsterPfad()
{
    std::optional<runtime::SequentialFileReader> datei = runtime::SequentialFileReader::open(elsterDatei());
    if (!datei)
        return std::nullopt;
    return datei->readText();
}

void schreibeElsterPfad(const QString& programm)
{
    runtime::SequentialFileWriter datei(elsterDatei());
    datei.write({programm});
    datei.commit();
}

void mnuElsterPfad(QWidget* parent)
{
    try {
        // Programs on this system carry no ".exe", so every file is offered.
        const std::optional<QString> programm = dateiDialog(
            parent, QStringLiteral("Elster- Programm-Datei auswählen"), QStringLiteral("*.*"), false);
        if (!programm)
            return;
        schreibeElsterPfad(*programm);
    } catch (...) {
        Fehler_Anzeigen();
        return;
    }
    // Reached only once the path is written: a cancelled dialog and an error have returned above.
    ui::warning(QStringLiteral("Pfad und Datei ausgewählt und abgespeichert"));
}

bool mnuElsterProgramm()
{
    std::optional<QString> programm;
    try {
        programm = leseElsterPfad();
    } catch (...) {
        Fehler_Anzeigen();
        return false;
    }
    const QFileInfo datei(programm.value_or(QString()));
    // The file may have gone since its path was stored. isFile is needed beside isExecutable,
    // because a folder can count as executable too.
    if (!programm || programm->isEmpty() || !datei.isFile() || !datei.isExecutable()) {
        ui::information(QStringLiteral("Datei mit Pfad für Elster-Programm nicht gefunden"));
        return false;
    }
    // The path is passed as the program name with an empty argument list, so blanks do not split
    // it.
    if (!QProcess::startDetached(datei.absoluteFilePath(), {})) {
        Fehler_Anzeigen(5, QStringLiteral("Das Programm \"%1\" konnte nicht gestartet werden.")
                               .arg(datei.absoluteFilePath()));
        return false;
    }
    return true;
}

} // namespace zv::kasse
