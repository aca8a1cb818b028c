#include "documents/store/aufschlag.h"

#include "platform/format/format_mask.h"
#include "platform/format/numeric_text.h"

namespace zv::belege
{

std::optional<QString> preisMitAufschlag(const QString& preis, const QString& prozent,
                                         const QString& formatPreis)
{
    const QString p = preis.trimmed();
    const QString z = prozent.trimmed();
    if (p.isEmpty() || z.isEmpty())
        return std::nullopt;
    const double basis = format::CDbl(p);
    return format::Format(basis + basis * format::CDbl(z) / 100.0, formatPreis);
}

} // namespace zv::belege
