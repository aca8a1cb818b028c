#include "masterdata/articles/artikel_speichern.h"

#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/numeric_text.h"

namespace zv::artikel
{

namespace
{
QVariant textOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A stock number as the program reads a number text; Null for an empty text.
QVariant zahlOderNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(format::CDbl(text));
}
} // namespace

std::optional<Ablehnung> pruefeArtikel(const Artikeleingabe& eingabe)
{
    if (eingabe.preisgrund) {
        return eingabe.preisgrund;
    }
    if (eingabe.texte[Bestellnummer].trimmed().isEmpty()) {
        return Ablehnung{QStringLiteral(" Zuerst 'Bestellnummer' eingeben"), Bestellnummer};
    }
    if (eingabe.texte[Bezeichnung].trimmed().isEmpty()) {
        return Ablehnung{QStringLiteral(" Zuerst 'Bezeichnung' eingeben"), Bezeichnung};
    }
    if (eingabe.texte[Umsatzsteuergruppe].isEmpty()) {
        return Ablehnung{QStringLiteral(" Zuerst eine 'Umsatzsteuergruppe' auswählen"), Umsatzsteuergruppe};
    }
    return std::nullopt;
}

void schreibeArtikel(db::Recordset& row, const Artikeleingabe& eingabe)
{
    for (int box = 0; box < Anzahl_Boxen; ++box) {
        const QString& text = eingabe.texte[std::size_t(box)];
        switch (boxart(box)) {
        case Boxart::Haken:
            row.setField(articleKind().fieldName(box), eingabe.lagerartikel ? 1 : 0);
            break;
        case Boxart::EditierbareListe:
        case Boxart::Auswahlliste:
            row.setField(articleKind().fieldName(box), textOderNull(text));
            break;
        case Boxart::Bestand:
            break; // below, from the new stock
        default:
            row.setField(articleKind().fieldName(box),
                         box == Mindestbestand ? zahlOderNull(text.trimmed()) : textOderNull(text.trimmed()));
            break;
        }
    }
    const QString neu = eingabe.neuerBestand.trimmed();
    row.setField(articleKind().fieldName(AktBestand),
                 zahlOderNull(neu.isEmpty() ? eingabe.texte[AktBestand].trimmed() : neu));
    row.setField(QStringLiteral("Bildpfad"), textOderNull(eingabe.bildpfad));
}

Artikelregeln::Artikelregeln(std::function<Artikeleingabe()> eingabe) : eingabe_(std::move(eingabe)) {}

std::optional<record::Refusal> Artikelregeln::checkRow()
{
    return pruefeArtikel(eingabe_());
}

void Artikelregeln::copyToRow(db::Recordset& row, bool)
{
    schreibeArtikel(row, eingabe_());
}

} // namespace zv::artikel
