#include "app/state/settings_files.h"

#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/format/numeric_text.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/sequential_file.h"

#include <QFile>
#include <array>
#include <limits>

namespace zv
{
namespace
{

QString dateiImProgrammordner(const char* dateiname)
{
    return ProgrammDatei(QString::fromUtf8(dateiname));
}

// The item as a 16-bit integer, as the colour values are kept.
int alsInteger16(runtime::SequentialFileReader& reader)
{
    const int wert = reader.readInt();
    if (wert < std::numeric_limits<std::int16_t>::min() || wert > std::numeric_limits<std::int16_t>::max())
        throw runtime::RuntimeError::standard(runtime::runtime_err::Overflow);
    return wert;
}

} // namespace

std::optional<QString> liesErstesElement(const char* dateiname)
{
    std::optional<runtime::SequentialFileReader> reader =
        runtime::SequentialFileReader::open(dateiImProgrammordner(dateiname));
    if (!reader)
        return std::nullopt;
    return reader->readText();
}

void schreibeEinzelnesElement(const char* dateiname, const QString& text)
{
    runtime::SequentialFileWriter writer(dateiImProgrammordner(dateiname));
    writer.write({text});
    writer.commit();
}

std::optional<int> liesSchnellsuchfeld(int anzahl)
{
    const std::optional<QString> gelesen = liesErstesElement(Feldname_Datei);
    if (!gelesen)
        return std::nullopt;
    const std::optional<double> zahl = format::parseNumber(*gelesen);
    if (!zahl || *zahl < 0)
        return std::nullopt;
    const int index = format::CLng(*zahl);
    if (index >= anzahl)
        throw runtime::RuntimeError(380, QStringLiteral("Invalid property value"));
    return index;
}

void schreibeSchnellsuchfeld(int index)
{
    schreibeEinzelnesElement(Feldname_Datei, QString::number(index));
}

std::optional<QString> liesStartdatei()
{
    return liesErstesElement(Startdatei_Name);
}

void schreibeStartdatei(const QString& datenbankPfad)
{
    schreibeEinzelnesElement(Startdatei_Name, datenbankPfad);
}

void loescheStartdatei()
{
    QFile datei(dateiImProgrammordner(Startdatei_Name));
    if (!datei.exists())
        throw runtime::RuntimeError::standard(runtime::runtime_err::FileNotFound);
    if (!datei.remove())
        throw runtime::RuntimeError(runtime::runtime_err::PermissionDenied, datei.errorString());
}

bool liesFarbeConf()
{
    GlobalState& g = G();
    g.Farbe_Hauptfenster_R = g.Farbe_Hauptfenster_G = g.Farbe_Hauptfenster_B = 192;
    g.Farbe_Dialog_R = g.Farbe_Dialog_G = g.Farbe_Dialog_B = 224;

    std::optional<runtime::SequentialFileReader> reader =
        runtime::SequentialFileReader::open(dateiImProgrammordner(Farbe_Datei));
    if (!reader)
        return false;
    const std::array<int*, 6> ziele = {&g.Farbe_Hauptfenster_R, &g.Farbe_Hauptfenster_G,
                                       &g.Farbe_Hauptfenster_B, &g.Farbe_Dialog_R,
                                       &g.Farbe_Dialog_G,       &g.Farbe_Dialog_B};
    for (int* ziel : ziele)
        *ziel = alsInteger16(*reader);
    return true;
}

bool copyrightBeimStartAnzeigen()
{
    QString antwort = QStringLiteral("1");
    try {
        if (std::optional<QString> gelesen = liesErstesElement(Copyright_Datei))
            antwort = *gelesen;
    } catch (...) {
        // An unreadable file counts like a missing one.
    }
    bool zahl = false;
    const int wert = antwort.trimmed().toInt(&zahl);
    return !zahl || wert == 1;
}

void schreibeCopyrightConf(bool anzeigen)
{
    schreibeEinzelnesElement(Copyright_Datei, anzeigen ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace zv
