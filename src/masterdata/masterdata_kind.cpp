#include "masterdata/masterdata_kind.h"

#include "app/firm_database_commands.h"
#include "app/settings_files.h"

#include <algorithm>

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

bool MasterDataKind::isUpperCase(int position) const
{
    return std::find(upperCasePositions.begin(), upperCasePositions.end(), position) !=
           upperCasePositions.end();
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
        k.hideTable = QStringLiteral("KundenAusbl_Tabelle");
        k.upperCasePositions = {5, 12, 33, 34};
        k.quickSearchPositions.assign(std::begin(KundenSchnellsuchfelder), std::end(KundenSchnellsuchfelder));
        k.quickSearchChosen = KundenSchnellsucheStart;
        k.defaultSort = QString::fromLatin1(Kunden_Standardsortierung);
        k.sortFile = QString::fromLatin1(Kunden_Sort_Datei);
        k.keyField = QStringLiteral("Kundennummer");
        k.keyIndex = QStringLiteral("Kundennummer_Index");
        k.keyTaken = QStringLiteral("Kundennummer existiert schon");
        k.counterField = QStringLiteral("AktKundenNummer");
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
        k.hideTable = QStringLiteral("LieferAusbl_Tabelle");
        k.upperCasePositions = {6, 15, 25, 26, 29};
        k.quickSearchPositions = {0, 1, 2, 3, 4, 5, 7, 8};
        k.quickSearchChosen = 2;
        k.defaultSort = QStringLiteral("[Name_Firma],[Vorname],[Ort],[Strasse]");
        k.sortFile = QString::fromLatin1(Lieferanten_Sort_Datei);
        k.keyField = QStringLiteral("Lieferantennummer");
        k.keyIndex = QStringLiteral("Lieferantennummer_Index");
        k.keyTaken = QStringLiteral("Lieferantennummer existiert schon");
        return k; // suppliers' numbers are typed: no counter
    }();
    return kind;
}

const MasterDataKind& articleKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Artikel_Tabelle");
        const auto& all = Felder_Artikel();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Artikel);
        k.renameablePositions = {3, 4, 5, 6, 7, 8, 9};
        k.captionTable = QStringLiteral("Freifeld_Tabelle2");
        k.filterTable = QStringLiteral("Artikel_Filter_Tabelle");
        k.quickSearchPositions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        k.defaultSort = QStringLiteral("Bezeichnung");
        k.sortFile = QString::fromLatin1(Artikel_Sort_Datei);
        k.keyField = QStringLiteral("Bestellnummer");
        k.keyIndex = QStringLiteral("Bestellnummer_Index");
        k.keyTaken = QStringLiteral("Bestellnummer existiert schon");
        return k;
    }();
    return kind;
}

const MasterDataKind& employeeKind()
{
    static const MasterDataKind kind = [] {
        MasterDataKind k;
        k.table = QStringLiteral("Mitarbeiter_Tabelle");
        const auto& all = Felder_Mitarbeiter();
        k.fields.assign(all.begin(), all.begin() + Anzahl_Felder_Mitarbeiter);
        k.renameablePositions = {3, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 27};
        k.captionTable = QStringLiteral("M_Freifeld_Tabelle");
        k.filterTable = QStringLiteral("M_Filter_Tabelle");
        k.sortTable = QStringLiteral("M_Sort_Tabelle");
        k.upperCasePositions = {5, 29, 30};
        k.quickSearchPositions = {1, 4, 7};
        k.defaultSort = QStringLiteral("[Name],[Vorname],[Ort],[Strasse]");
        k.sortFile = QString::fromLatin1(Mitarbeiter_Sort_Datei);
        k.keyField = QStringLiteral("Mitarbeiternummer");
        k.keyIndex = QStringLiteral("Mitarbeiter_Index");
        k.keyTaken = QStringLiteral("Mitarbeiternummer existiert schon");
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
