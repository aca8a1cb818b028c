#include "masterdata/kinds/lieferanten_regeln.h"

#include "app/state/firm_session.h"
#include "masterdata/kinds/beleg_kunde.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"

namespace zv::lieferanten
{

bool istListe(int box)
{
    return box == Anrede || box == Bank || box == Zahlungsweg || box == Waehrung;
}

bool istEditierbareListe(int box)
{
    return istListe(box) && box != Zahlungsweg;
}

bool istGrossschriftbox(int box)
{
    return supplierKind().isUpperCase(box);
}

int maximaleLaenge(int box)
{
    return box == Ort ? 25 : supplierKind().size(box);
}

QVariant gespeicherterWert(int box, const QString& boxText)
{
    const QString text = istListe(box) ? boxText : boxText.trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

std::optional<Ablehnung> pruefeLieferant(const QString& nummer, const QString& name)
{
    if (nummer.trimmed().isEmpty()) {
        return Ablehnung{QStringLiteral(" Zuerst 'Lieferantennummer eingeben'"), Lieferantennummer};
    }
    if (name.isEmpty()) {
        return Ablehnung{QStringLiteral(" Zuerst 'Firma' oder 'Name' eingeben'"), Name_Firma};
    }
    return std::nullopt;
}

std::optional<QString> geaenderteNummer(const QString& alteNummer, const QString& neueBoxText)
{
    const QString neu = neueBoxText.trimmed();
    if (neu == alteNummer) {
        return std::nullopt;
    }
    return neu;
}

int nummeriereArtikelUm(db::Database& db, const QString& alteNummer, const QString& neueNummer)
{
    int geaendert = 0;
    for (const char* feld : {"Lieferanten_Nr1", "Lieferanten_Nr2"}) {
        geaendert += db.execute(
            QStringLiteral("UPDATE Artikel_Tabelle SET %1 = ? WHERE %1 = ?").arg(QLatin1String(feld)),
            {neueNummer, alteNummer});
    }
    return geaendert;
}

QStringList zahlungswege(db::Database& db)
{
    QStringList wege;
    for (const db::Row& zeile :
         db.query(QStringLiteral("SELECT Zahlungsweg FROM Zahlungsweg_Tabelle ORDER BY rowid"))) {
        wege << zeile.value(0).toString();
    }
    return wege;
}

QString sortierAusdruck(const std::array<QString, 5>& felder)
{
    if (felder[0].isEmpty()) {
        return {};
    }
    QString ausdruck = QLatin1Char('[') + felder[0] + QLatin1Char(']');
    for (std::size_t i = 1; i < felder.size(); ++i) {
        if (!felder[i].isEmpty()) {
            ausdruck += QLatin1String(",[") + felder[i] + QLatin1Char(']');
        }
    }
    return ausdruck;
}

void uebergibBestellLieferant(const db::Recordset& lieferant)
{
    const auto feld = [&lieferant](int position) { return lieferant.field(position).toString(); };
    const QString eigenesLand = firmenLand();
    uebergibBelegkunde({.kundennummer = feld(Lieferantennummer),
                        .lieferanschrift = kunden::anschriftZeilen(feld(Name_Firma), feld(Vorname),
                                                                   feld(Zusatz), feld(Strasse), feld(Land),
                                                                   feld(Plz), feld(Ort), eigenesLand),
                        .rechnungsanschrift = kunden::anschriftZeilen(
                            feld(L_Name_Firma), feld(L_Vorname), feld(L_Zusatz), feld(L_Strasse),
                            feld(L_Land), feld(L_Plz), feld(L_Ort), eigenesLand)});
    uebergibNeuenBeleg(2);
}

} // namespace zv::lieferanten
