#include "platform/format/mask_tokens.h"

namespace zv::format::detail
{

QList<MaskToken> tokenizeMask(QStringView mask)
{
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
