#include "app/state/system_services.h"

#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/bank/bank_kit.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <QUuid>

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
            // Said once a run for each path: a build without the manuals stays quiet after that.
            static QSet<QString> gemeldet;
            if (!gemeldet.contains(dokument)) {
                gemeldet.insert(dokument);
                ui::information(fehlendesDokumentMeldung(dateiname, QFileInfo(dokument).absolutePath()));
            }
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(dokument));
    } catch (...) {
        Fehler_Anzeigen();
    }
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
