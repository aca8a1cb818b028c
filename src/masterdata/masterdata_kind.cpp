#include "masterdata/masterdata_kind.h"

namespace zv
{

int MasterDataKind::positionOf(const QString& fieldName) const
{
    for (int i = 0; i < fieldCount(); ++i) {
        if (fields[std::size_t(i)].Feldname.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

bool MasterDataKind::isDateField(const QString& fieldName) const
{
    const int position = positionOf(fieldName);
    return position >= 0 && fields[std::size_t(position)].Typ == 8;
}

const MasterDataKind& customerKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Kunden_Tabelle");
        const auto& all = Felder_Kunden();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Kunden);
        k.renameablePositions = {3, 10, 22, 23, 24, 25, 26, 27};
        k.captionTable = QStringLiteral("Freifeld_Tabelle1");
        k.filterTable = QStringLiteral("Filter_Tabelle");
        k.sortTable = QStringLiteral("Sort_Tabelle");
        return k;
    }();
    return kind;
}

const MasterDataKind& supplierKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Lieferanten_Tabelle");
        const auto& all = Felder_Lieferanten();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Lieferanten);
        k.filterTable = QStringLiteral("Lft_Filter_Tabelle");
        k.sortTable = QStringLiteral("Lft_Sort_Tabelle");
        return k;
    }();
    return kind;
}

QStringList offeredCaptions(const MasterDataKind& kind, const QStringList& freeCaptions)
{
    QStringList captions;
    for (const FeldDef& field : kind.fields) {
        captions << field.Titel;
    }
    for (std::size_t k = 0; k < kind.renameablePositions.size(); ++k) {
        const QString caption = freeCaptions.value(int(k));
        if (!caption.isEmpty()) {
            captions[kind.renameablePositions[k]] = caption;
        }
    }
    return captions;
}

} // namespace zv
