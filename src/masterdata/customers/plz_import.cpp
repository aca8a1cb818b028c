#include "masterdata/customers/plz_import.h"

#include "app/state/postal_code_database.h"
#include "platform/db/database/database.h"
#include "platform/format/numeric_text.h"

namespace zv
{

namespace
{
constexpr int Feldgroessen[3] = {3, 10, 50};
constexpr int Hoechstens_Trennzeichen = 9;

QVariant stueck(const QString& text, int groesse)
{
    const QString wert = Ohne_Anfuehrungszeichen(text.trimmed()).left(groesse);
    return wert.isEmpty() ? QVariant() : QVariant(wert);
}
} // namespace

PlzDatei lesePlzDatei(const QString& text)
{
    PlzDatei datei;
    QString ohneCr = text;
    ohneCr.remove(QLatin1Char('\r'));
    const QStringList zeilen = ohneCr.split(QLatin1Char('\n'));
    for (int nummer = 1; nummer <= zeilen.size(); ++nummer) {
        QString zeile = zeilen[nummer - 1];
        if (zeile.isEmpty()) {
            continue;
        }
        if (!zeile.endsWith(QLatin1Char(';'))) {
            zeile += QLatin1Char(';');
        }
        if (zeile.count(QLatin1Char(';')) > Hoechstens_Trennzeichen) {
            datei.fehler << QStringLiteral("Zeile %1: zu viele Trennzeichen").arg(nummer);
            continue;
        }
        const QStringList stuecke = zeile.split(QLatin1Char(';'));
        PlzZeile plz;
        QVariant* felder[3] = {&plz.land, &plz.postleitzahl, &plz.ort};
        bool leer = true;
        for (int k = 0; k < 3 && k < stuecke.size(); ++k) {
            // a piece of blanks (or an empty pair of quotes) is an empty field: decided after trimming
            *felder[k] = stueck(stuecke[k], Feldgroessen[k]);
            leer = leer && felder[k]->isNull();
        }
        if (leer) {
            continue;
        }
        if (plz.postleitzahl.isValid()) {
            const QString code = plz.postleitzahl.toString();
            if (!format::IsNumeric(code)) {
                datei.fehler
                    << QStringLiteral("Zeile %1: Postleitzahl \"%2\" ist keine Zahl").arg(nummer).arg(code);
                continue;
            }
            try {
                plz.postleitzahlLong = format::CLng(code);
            } catch (const std::exception&) {
                datei.fehler
                    << QStringLiteral("Zeile %1: Postleitzahl \"%2\" ist zu groß").arg(nummer).arg(code);
                continue;
            }
        }
        datei.zeilen.push_back(std::move(plz));
    }
    return datei;
}

void schreibePlzZeilen(db::Database& plzDB, const std::vector<PlzZeile>& zeilen, bool vorherLoeschen)
{
    db::Transaction transaktion(plzDB);
    if (vorherLoeschen) {
        plzDB.execute(QStringLiteral("DELETE FROM Plz_Tabelle"));
    }
    for (const PlzZeile& zeile : zeilen) {
        fuegePlzHinzu(plzDB, zeile);
    }
    transaktion.commit();
}

PlzZeile eingegebenePlz(const QString& land, const QString& postleitzahl, const QString& ort)
{
    const QString plz = postleitzahl.trimmed();
    return {land.trimmed(), plz, ort.trimmed(),
            format::IsNumeric(plz) ? QVariant(format::CLng(plz)) : QVariant()};
}

void fuegePlzHinzu(db::Database& plzDB, const PlzZeile& zeile)
{
    plzDB.execute(
        QStringLiteral(
            "INSERT INTO Plz_Tabelle (Land, Postleitzahl, Ort, Postleitzahl_Long) VALUES (?, ?, ?, ?)"),
        {zeile.land, zeile.postleitzahl, zeile.ort, zeile.postleitzahlLong});
}

} // namespace zv
