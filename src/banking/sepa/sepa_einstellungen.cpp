#include "banking/sepa/sepa_einstellungen.h"

#include "platform/runtime/sequential_file.h"

#include <QDir>

namespace zv::sepa
{
namespace
{

QString pfad(const QString& ordner, const char* datei)
{
    return QDir(ordner).filePath(QString::fromLatin1(datei));
}

const QString alteFormate = QStringLiteral("DK2009");

} // namespace

std::optional<Kopfdaten> Load_SEPA_Stammdaten(const QString& programmordner)
{
    auto datei = runtime::SequentialFileReader::open(pfad(programmordner, StammdatenDatei));
    if (!datei)
        return std::nullopt;
    Kopfdaten kopf;
    for (QString& text : kopf.text1)
        text = datei->readText();
    kopf.lastschrift = datei->readInt() != 0;
    const bool ueberweisung = datei->readInt() != 0;
    if (ueberweisung)
        kopf.lastschrift = false;
    kopf.lcCode = datei->readInt();
    kopf.seqType = datei->readInt();
    if (!datei->atEnd() && datei->readText() == alteFormate)
        kopf.format = bank::SepaFormat::Dk2009;
    return kopf;
}

void Save_SEPA_Stammdaten(const QString& programmordner, const Kopfdaten& kopf)
{
    runtime::SequentialFileWriter datei(pfad(programmordner, StammdatenDatei));
    for (const QString& text : kopf.text1)
        datei.write({text.trimmed()});
    datei.write({kopf.lastschrift ? QStringLiteral("-1") : QStringLiteral("0")});
    datei.write({kopf.lastschrift ? QStringLiteral("0") : QStringLiteral("-1")});
    datei.write({QString::number(kopf.lcCode)});
    datei.write({QString::number(kopf.seqType)});
    if (kopf.format == bank::SepaFormat::Dk2009)
        datei.write({alteFormate});
    datei.commit();
}

std::optional<QString> Load_SEPA_Pfad(const QString& programmordner)
{
    auto datei = runtime::SequentialFileReader::open(pfad(programmordner, PfadDatei));
    if (!datei)
        return std::nullopt;
    return datei->readText();
}

void Save_SEPA_Pfad(const QString& programmordner, const QString& ordner)
{
    runtime::SequentialFileWriter datei(pfad(programmordner, PfadDatei));
    datei.write({ordner.trimmed()});
    datei.commit();
}

} // namespace zv::sepa
