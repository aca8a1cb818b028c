#include "documents/store/mitteilung_text.h"

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/sequential_file.h"

#include <QDir>
#include <QFile>

namespace zv::belege
{

QString mitteilungsdatei(const QString& programmordner)
{
    return QDir(programmordner).filePath(QStringLiteral("Mitteilung.txt"));
}

std::optional<QString> liesMitteilung(const QString& programmordner)
{
    auto leser = runtime::SequentialFileReader::open(mitteilungsdatei(programmordner));
    if (!leser)
        return std::nullopt;
    return leser->readText();
}

void speichereMitteilung(const QString& programmordner, const QString& text)
{
    runtime::SequentialFileWriter schreiber(mitteilungsdatei(programmordner));
    schreiber.write({text});
    schreiber.commit();
}

bool loescheMitteilung(const QString& programmordner)
{
    QFile datei(mitteilungsdatei(programmordner));
    if (!datei.exists())
        return false;
    if (!datei.remove())
        throw runtime::RuntimeError::standard(runtime::runtime_err::PermissionDenied);
    return true;
}

} // namespace zv::belege
