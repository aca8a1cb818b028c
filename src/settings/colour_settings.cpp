#include "settings/colour_settings.h"

#include "app/state/path_helpers.h"
#include "app/state/settings_files.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/sequential_file.h"
#include "settings/digit_text.h"

namespace zv
{
Farbteile Standardfarben()
{
    return {QStringLiteral("192"), QStringLiteral("192"), QStringLiteral("192"),
            QStringLiteral("224"), QStringLiteral("224"), QStringLiteral("224")};
}

QString Farbe_Conf_Pfad()
{
    return ProgrammDatei(QString::fromLatin1(Farbe_Datei));
}

std::optional<runtime::ErrorInfo> Lade_Farbe_Conf(const QString& pfad, Farbteile& teile)
{
    try {
        std::optional<runtime::SequentialFileReader> datei = runtime::SequentialFileReader::open(pfad);
        if (!datei)
            return std::nullopt;
        for (QString& teil : teile)
            teil = datei->readText();
        return std::nullopt;
    } catch (const std::exception& error) {
        return runtime::errorInfoFrom(error);
    }
}

void Save_Farbe_conf(const QString& pfad, const std::array<int, 6>& teile)
{
    runtime::SequentialFileWriter datei(pfad);
    for (int teil : teile)
        datei.write({QString::number(teil)});
    datei.commit();
}

std::optional<FarbPruefung> pruefeFarbteile(const QString* teile, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) {
        if (!zahlAusZiffern(teile[i]))
            return FarbPruefung{i, QStringLiteral("Zuerst eine Zahl zwischen 0 und 255 eingeben")};
    }
    for (int i = 0; i < anzahl; ++i) {
        if (*zahlAusZiffern(teile[i]) > 255)
            return FarbPruefung{i, QStringLiteral("Zahl zu gross")};
    }
    return std::nullopt;
}

} // namespace zv
