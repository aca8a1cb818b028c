#include "platform/db/jet_fold.h"

namespace zv::db
{

QString jetFoldChar(QChar c)
{
    if (c == QChar(0x00DF) || c == QChar(0x1E9E)) // ß and capital ß
        return QStringLiteral("ss");
    QChar lower = c.toLower();
    if (lower.decompositionTag() == QChar::Canonical) {
        const QString parts = lower.decomposition();
        if (!parts.isEmpty())
            lower = parts.at(0).toLower();
    }
    return QString(lower);
}

QString jetFold(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text)
        folded += jetFoldChar(c);
    return folded;
}

} // namespace zv::db
