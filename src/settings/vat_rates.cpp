#include "settings/vat_rates.h"

#include "platform/format/format.h"

#include <QComboBox>

namespace zv
{

std::vector<Steuersatz_Listeneintrag> steuersatzListe(const Steuersatz_Tabelle& saetze)
{
    std::vector<Steuersatz_Listeneintrag> liste;
    for (int i = 0; i < int(saetze.size()); ++i) {
        if (!saetze[i].Bezeichnung.isEmpty())
            liste.push_back({i, QString::number(i) + QLatin1Char(':') + saetze[i].Kurzbezeichnung});
    }
    return liste;
}

void fuelleSteuersatzListe(QComboBox* liste, const Steuersatz_Tabelle& saetze)
{
    liste->clear();
    for (const Steuersatz_Listeneintrag& eintrag : steuersatzListe(saetze))
        liste->addItem(eintrag.text, eintrag.index);
    liste->setCurrentIndex(-1);
}

std::optional<UstPruefung> pruefeUstZeilen(const UstZeilen& zeilen)
{
    const QString keinName = QStringLiteral("Bitte zuerst eine Bezeichnung eingeben");
    const QString keinKurzname = QStringLiteral("Bitte zuerst eine Kurzbezeichnung eingeben");
    const QString keinProzentsatz = QStringLiteral("Bitte zuerst einen Prozentsatz eingeben");
    for (int k = 0; k < int(zeilen.size()); ++k) {
        const UstZeile& z = zeilen[k];
        const bool name = !z.Bezeichnung.trimmed().isEmpty();
        const bool kurz = !z.Kurzbezeichnung.trimmed().isEmpty();
        const bool satz = !z.Steuersatz.isEmpty();
        if (name && !kurz)
            return UstPruefung{k, UstFeld::Kurzbezeichnung, keinKurzname};
        if (name && !satz)
            return UstPruefung{k, UstFeld::Steuersatz, keinProzentsatz};
        if (kurz && !name)
            return UstPruefung{k, UstFeld::Bezeichnung, keinName};
        if (satz && !name)
            return UstPruefung{k, UstFeld::Bezeichnung, keinName};
        if (satz && !kurz)
            return UstPruefung{k, UstFeld::Kurzbezeichnung, keinKurzname};
    }
    return std::nullopt;
}

UstZeilen ladeUstZeilen(db::Database& db)
{
    UstZeilen zeilen;
    const auto rows = db.query(QStringLiteral("SELECT Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert "
                                              "FROM Ust_Tabelle ORDER BY rowid LIMIT 10"));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const db::Row& row = rows[k];
        UstZeile& z = zeilen[k];
        z.Bezeichnung = row.value(0).toString();
        z.Kurzbezeichnung = row.value(1).toString();
        if (row.value(0).isValid() && row.value(2).isValid())
            z.Steuersatz = row.value(2).toString();
        z.In_Hundert = row.value(3).toInt() == 1;
    }
    return zeilen;
}

QString gespeicherterProzentsatz(const QString& getippt)
{
    return !getippt.isEmpty() && format::IsNumeric(getippt) ? getippt : QStringLiteral("0,00");
}

void speichereUstZeilen(db::Database& db, const UstZeilen& zeilen)
{
    auto textOrNull = [](const QString& text) {
        return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
    };
    db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Ust_Tabelle"));
    for (const UstZeile& z : zeilen) {
        db.execute(
            QStringLiteral("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) "
                           "VALUES (?, ?, ?, ?)"),
            {textOrNull(z.Bezeichnung), textOrNull(z.Kurzbezeichnung), gespeicherterProzentsatz(z.Steuersatz),
             z.In_Hundert ? 1 : 0});
    }
    transaction.commit();
}

} // namespace zv
