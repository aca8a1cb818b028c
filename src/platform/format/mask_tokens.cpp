#include "platform/format/mask_tokens.h"

#include <QHash>

namespace zv::format::detail
{

QList<MaskToken> tokenizeMask(QStringView mask)
{
    // Windows and grids format value after value with the same few masks: each is taken apart once.
    thread_local QHash<QString, QList<MaskToken>> taken;
    const QString key = mask.toString();
    if (const auto found = taken.constFind(key); found != taken.cend()) {
        return *found;
    }
    QList<MaskToken> tokens;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\\' && i + 1 < mask.size()) {
            tokens.append({true, {}, QString(mask[++i])});
        } else if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? mask.size() : end;
            tokens.append({true, {}, mask.mid(i + 1, stop - i - 1).toString()});
            i = stop;
        } else {
            tokens.append({false, c, {}});
        }
    }
    constexpr qsizetype kKeptMasks = 64;
    if (taken.size() >= kKeptMasks) {
        taken.clear();
    }
    taken.insert(key, tokens);
    return tokens;
}

bool isDateMask(const QList<MaskToken>& tokens)
{
    for (const auto& token : tokens) {
        if (token.literal) {
            continue;
        }
        if (token.code == u'0' || token.code == u'#') {
            return false;
        }
        if (QStringView(u"dmyhnsDMYHNS").contains(token.code)) {
            return true;
        }
    }
    return false;
}

} // namespace zv::format::detail
