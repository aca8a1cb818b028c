/*
 * Holds the copies whose rows need more than field i into field i. Most hand kopiereTabelle a
 * function that looks up target positions once and returns the filler run for each source row;
 * kopiereFreifelderAlt writes its rows itself. For customers and invoices there is a second form
 * of the same rule as SQL expressions, kundenAusdruecke and rechnungsAusdruecke, used where the
 * source is attached. The two forms have to give the same rows, so a change to one belongs in the
 * other too. Whatever goes wrong is thrown and ends the run, except a bank account without a clear
 * IBAN, which goes into the report.
 */
#include "exchange/migration/zeilenregeln.h"

#include "exchange/import_bank_step.h"
#include "platform/bank/iban_calculation.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/database.h"
#include "platform/foreign/foreign_table.h"
#include "platform/mail/password_protection.h"

#include <QDateTime>

namespace zv::exchange
{

namespace
{

// Fills a gap the copy left, so it has to run after the copy; a value already there stays.
void setzeWennNull(QVariantList& zeile, int position, const QVariant& wert)
{
    if (zeile[position].isNull())
        zeile[position] = wert;
}

// The target fields of an older customer table taken by name, in their order; the last two only
// from version 2.3 on.
const char* const kundenfelderNachName[][2] = {
    {"Telefon", "Telefon"},
    {"Telefax", "Telefax"},
    {"E_Mail", "E-Mail"},
    {"Anrede", "Anrede"},
    {"Briefanrede", "Briefanrede"},
    {"Bundesland", "Bundesland"},
    {"LBestellung", "LBestellung"},
    {"Gruppe", "Gruppe"},
    {"Stichwort", "Stichwort"},
    {"Freifeld1", "Freifeld1"},
    {"Freifeld2", "Freifeld2"},
    {"Datum", "Datum"},
    {"Kontoinhaber", "Kontoinhaber"},
    {"Bank", "Bank"},
    {"Bemerkung", "Bemerkung"},
    {"Erfassungsdatum", "Erfassungsdatum"},
    {"Letzte_Aenderung", "Letzte_Aenderung"},
};
// These count entries from the top of kundenfelderNachName: 15 stops before Erfassungsdatum and
// Letzte_Aenderung, 17 takes the whole list. A field that both versions have must be put in before
// those two, and the counts raised with it.
constexpr int kKundenfelderV22 = 15;
constexpr int kKundenfelderV23 = 17;

// Pairs of target field and source field of an older article table.
QList<QPair<QString, QString>> artikelfelderNachName()
{
    QList<QPair<QString, QString>> paare;
    for (const char* feld :
         {"Bestellnummer", "Bezeichnung", "Zusatz", "Einheit", "Abmessungen", "Farbe", "Freifeld1",
          "Freifeld2", "Freifeld3", "Umsatzsteuergruppe", "Artikelgruppe", "AktBestand", "Mindestbestand"})
        paare.append({QString::fromUtf8(feld), QString::fromUtf8(feld)});
    // The older table has one price scale, which becomes the first of the target: Preis3 goes to
    // Preis3_1 and ab_Einheit3 to ab_Einheit3_1.
    for (int stufe = 1; stufe <= 10; ++stufe) {
        paare.append(
            {QStringLiteral("ab_Einheit%1_1").arg(stufe), QStringLiteral("ab_Einheit%1").arg(stufe)});
        paare.append({QStringLiteral("Preis%1_1").arg(stufe), QStringLiteral("Preis%1").arg(stufe)});
    }
    for (const char* feld : {"Lagerartikel", "Lagerort"})
        paare.append({QString::fromUtf8(feld), QString::fromUtf8(feld)});
    // Both suppliers keep their field names, the number at the end included: Lieferant1 to
    // Lieferant1, Einkaufspreis2 to Einkaufspreis2.
    for (int lieferant = 1; lieferant <= 2; ++lieferant) {
        for (const char* feld :
             {"Lieferant", "Lieferanten_Nr", "Bestell_Nr", "Bestellmenge", "Lieferzeit", "Einkaufspreis"}) {
            const QString name = QString::fromUtf8(feld) + QString::number(lieferant);
            paare.append({name, name});
        }
    }
    return paare;
}

// Target and source positions of the fields copied by name, looked up once per block; a field
// missing on either side is 3265 at the first row, as a read by name would give it.
struct Namenspaare {
    // Target position first, source position second.
    std::vector<std::pair<int, int>> positionen;
    // The first source field that was not found; empty when all were.
    QString fehlend;
};

// A missing target field throws from position at once, while a missing source field is noted in
// fehlend and ends the search. The callers search when the first row is filled, not when the
// filler is made, so a source table without rows raises no error over a missing field.
Namenspaare sucheNamenspaare(const Zieltabelle& ziel, const foreign::ForeignTable& quelle,
                             const QList<QPair<QString, QString>>& paare)
{
    Namenspaare ergebnis;
    for (const auto& [zielfeld, quellfeld] : paare) {
        const int zielposition = ziel.position(zielfeld);
        const QStringList vorhanden = quelle.fieldNames();
        if (!vorhanden.contains(quellfeld, Qt::CaseInsensitive)) {
            ergebnis.fehlend = quellfeld;
            break;
        }
        ergebnis.positionen.emplace_back(zielposition, quelle.fieldIndex(quellfeld));
    }
    return ergebnis;
}

// Unlike the copy by position this one writes Null values too, over whatever the row held. The
// error for a missing field comes after the pairs found before it are copied; the row is not
// stored then, as the exception leaves the filler.
void uebernimmNachName(const foreign::ForeignTable& quelle, QVariantList& zeile, const Namenspaare& paare)
{
    for (const auto& [ziel, herkunft] : paare.positionen)
        zeile[ziel] = quelle.value(herkunft);
    if (!paare.fehlend.isEmpty())
        throw db::jetError(db::err::ItemNotFound, paare.fehlend);
}

// Null and text of nothing but spaces both come out empty, so callers need one test for "no
// value".
QString alsText(const QVariant& wert)
{
    return wert.isNull() ? QString() : wert.toString().trimmed();
}

} // namespace

// Turns a date into a number that sorts like the date: 5 March 2024 gives 2024 * 10000 + 3 * 100 +
// 5 = 20240305. A time of day is dropped. Any other type is read as ISO text, so "2024-03-05"
// works and "5.3.2024" gives Null, as does a Null date.
QVariant sortDatumVon(const QVariant& datum)
{
    QDate tag;
    if (datum.typeId() == QMetaType::QDate)
        tag = datum.toDate();
    else if (datum.typeId() == QMetaType::QDateTime)
        tag = datum.toDateTime().date();
    else
        tag = QDateTime::fromString(datum.toString(), Qt::ISODate).date();
    if (!tag.isValid())
        return {};
    return qint64(tag.year()) * 10000 + tag.month() * 100 + tag.day();
}

// The SQL form of the filler in kopiereKunden. An entry of quelle stands for the source field at
// the same position, so a Kunde_Sperren at or past quelle.size() is one the source does not have,
// and each customer gets 0. The two values go into one arg call, which does not search an inserted
// name for further place markers.
QStringList kundenAusdruecke(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle)
{
    QStringList felder = nachPosition(ziel, quelle);
    const int sperre = ziel.position(QStringLiteral("Kunde_Sperren"));
    // Only a field the source leaves Null: an empty text stays one (stored as Null).
    felder[sperre] = sperre < quelle.size() ? QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE %2 END")
                                                  .arg(quelle.at(sperre).feld, quelle.at(sperre).wert)
                                            : QStringLiteral("0");
    return felder;
}

// The SQL form of the filler in kopiereRechnungen. With a Null Rechnungsdatum the expression
// already at R_SortDatum stays in force, the one from the copy by position; if the source has no
// field at the date's position, nothing is replaced at all.
QStringList rechnungsAusdruecke(const Zieltabelle& ziel, const QList<Quellausdruck>& quelle)
{
    QStringList felder = nachPosition(ziel, quelle);
    const int datum = ziel.position(QStringLiteral("Rechnungsdatum"));
    const int sortDatum = ziel.position(QStringLiteral("R_SortDatum"));
    if (datum < quelle.size())
        felder[sortDatum] =
            QStringLiteral("CASE WHEN %1 IS NULL THEN %2 ELSE %3 END")
                .arg(quelle.at(datum).feld, felder.at(sortDatum), sortDatumAusdruck(quelle.at(datum)));
    return felder;
}

// The position of Kunde_Sperren is found once per block and captured by value. The 0 is set after
// the copy, so a flag the source does carry is kept.
void kopiereKunden(Blockumgebung& u, const QString& tabelle, Leerung leerung)
{
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, leerung,
        [](const Zieltabelle& ziel) -> Zeilenfueller {
            const int sperre = ziel.position(QStringLiteral("Kunde_Sperren"));
            return [sperre](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                uebernimmNachPosition(quelle, zeile);
                setzeWennNull(zeile, sperre, 0);
            };
        },
        u.zwischendurch, kundenAusdruecke);
}

// Passes no SQL expressions, so the rows go through the filler, where the password can be
// protected by protectPassword.
void kopiereMailserver(Blockumgebung& u, const QString& tabelle, Leerung leerung)
{
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, leerung,
        [](const Zieltabelle& ziel) -> Zeilenfueller {
            const int passwort = ziel.position(QStringLiteral("Passwort"));
            return [passwort](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                uebernimmNachPosition(quelle, zeile);
                // A password protected already is taken as it is, since protecting it again would
                // wrap it twice; an empty or Null one stays so.
                const QString gespeichert = zeile[passwort].toString();
                if (!gespeichert.isEmpty() && !mail::isProtectedPassword(gespeichert))
                    zeile[passwort] = mail::protectPassword(gespeichert);
            };
        },
        u.zwischendurch);
}

// R_SortDatum is worked out anew from the copied date and replaces a value the source brought
// along. An invoice without a date keeps what the copy by position put there.
void kopiereRechnungen(Blockumgebung& u, const QString& tabelle, Leerung leerung)
{
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, leerung,
        [](const Zieltabelle& ziel) -> Zeilenfueller {
            const int datum = ziel.position(QStringLiteral("Rechnungsdatum"));
            const int sortDatum = ziel.position(QStringLiteral("R_SortDatum"));
            return [datum, sortDatum](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                uebernimmNachPosition(quelle, zeile);
                if (!zeile[datum].isNull()) {
                    const QVariant sortiert = sortDatumVon(zeile[datum]);
                    // The date is not Null here, so a Null result means it could not be read. The
                    // run ends with an error naming the field, as otherwise the invoice would be
                    // stored without its sort number.
                    if (sortiert.isNull())
                        throw db::jetError(db::err::TypeConversion, QStringLiteral("Rechnungsdatum"));
                    zeile[sortDatum] = sortiert;
                }
            };
        },
        u.zwischendurch, rechnungsAusdruecke);
}

// Fills a customer in three steps: the first 15 fields by position, the listed ones by name, then
// IBAN and BIC from the old bank code and account number.
void kopiereKundenAlt(Blockumgebung& u, Altversion version, const QString& tabelle, Leerung leerung)
{
    QStringList& bericht = u.bericht;
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, leerung,
        [&bericht, version](const Zieltabelle& ziel) -> Zeilenfueller {
            const int anzahl = version == Altversion::V22 ? kKundenfelderV22 : kKundenfelderV23;
            QList<QPair<QString, QString>> paare;
            for (int k = 0; k < anzahl; ++k)
                paare.append({QString::fromUtf8(kundenfelderNachName[k][0]),
                              QString::fromUtf8(kundenfelderNachName[k][1])});
            const int sperre = ziel.position(QStringLiteral("Kunde_Sperren"));
            const int iban = ziel.position(QStringLiteral("IBAN"));
            const int bic = ziel.position(QStringLiteral("BIC"));
            // Held by shared_ptr because the filler is a std::function: copies of it share the
            // state, and the lambda can change it without being mutable. Both start afresh with
            // each block.
            auto namen = std::make_shared<std::optional<Namenspaare>>();
            auto hinweisGegeben = std::make_shared<bool>(false);
            // ziel is captured by reference, so the filler may be used only while kopiereTabelle's
            // target object exists.
            return [=, &ziel, &bericht](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                if (!*namen)
                    *namen = sucheNamenspaare(ziel, quelle, paare);
                zeile[sperre] = 0;
                // The order counts: the copy by name comes second and also writes Null, so it
                // decides for a field that both reach.
                uebernimmNachPosition(quelle, zeile, 0, 15);
                uebernimmNachName(quelle, zeile, **namen);
                const QStringList felder = quelle.fieldNames();
                // Without both bank fields nothing can be worked out; the customer is stored
                // without a line in the report.
                if (!felder.contains(QStringLiteral("Bankleitzahl"), Qt::CaseInsensitive) ||
                    !felder.contains(QStringLiteral("Kontonummer"), Qt::CaseInsensitive))
                    return;
                const QString bankleitzahl = alsText(quelle.value(QStringLiteral("Bankleitzahl")));
                const QString kontonummer = alsText(quelle.value(QStringLiteral("Kontonummer")));
                // No bank data at all is not worth a report line. With one of the two given, the
                // calculation is still tried and its failure reported.
                if (bankleitzahl.isEmpty() && kontonummer.isEmpty())
                    return;
                const BankStepResult bank = deriveBankData(bankleitzahl, kontonummer);
                if (bank.replaced) {
                    zeile[iban] = bank.iban;
                    zeile[bic] = bank.bic;
                    return;
                }
                // What makes the calculation work is said once, before the first customer it left out.
                if (bank.withoutIbanRules && !*hinweisGegeben) {
                    *hinweisGegeben = true;
                    bericht << bank::currentBankCodeFileHint(bank.answer ==
                                                             int(bank::IbanCalcResult::NoBankData));
                }
                // Field 0 names the customer; it was filled by the copy by position above. The
                // customer is stored all the same, with IBAN and BIC not set by this step.
                bericht << QStringLiteral("Kunde %1: keine eindeutige IBAN (Bankleitzahl %2, Kontonummer %3)")
                               .arg(alsText(zeile[0]), bankleitzahl, kontonummer);
            };
        },
        u.zwischendurch);
}

// Copies by name alone, so a target field that artikelfelderNachName does not list stays Null. The
// pairs are searched at the first row and reused for the others.
void kopiereArtikelAlt(Blockumgebung& u, const QString& tabelle, Leerung leerung)
{
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, leerung,
        [](const Zieltabelle& ziel) -> Zeilenfueller {
            auto namen = std::make_shared<std::optional<Namenspaare>>();
            const QList<QPair<QString, QString>> paare = artikelfelderNachName();
            return [=, &ziel](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                if (!*namen)
                    *namen = sucheNamenspaare(ziel, quelle, paare);
                uebernimmNachName(quelle, zeile, **namen);
            };
        },
        u.zwischendurch);
}

// Reads the target's captions first, as they fill places the source leaves open, then empties the
// table. A source table without rows ends the copy there, with the target empty.
void kopiereFreifelderAlt(Blockumgebung& u, const QString& tabelle)
{
    QVariantList bisher;
    for (const db::Row& zeile : u.firmenDB.query(
             QStringLiteral("SELECT Freifeld FROM %1 ORDER BY rowid").arg(db::quotedName(tabelle))))
        bisher << zeile.value(0);
    u.firmenDB.execute(QStringLiteral("DELETE FROM ") + db::quotedName(tabelle));
    const std::unique_ptr<foreign::ForeignTable> quelle = u.importDB.openTable(tabelle);
    if (quelle->rowCount() <= 0)
        return;
    // The eight places of the current order: the source's first six rows, "Freifeld3:", its seventh.
    const int herkunft[] = {0, 1, 2, 3, 4, 5, -1, 6};
    QVariantList quellzeilen;
    // The size is tested before next, so the reading stops after the seventh row.
    while (quellzeilen.size() < 7 && quelle->next())
        quellzeilen << quelle->value(0);
    Zieltabelle ziel(u.firmenDB, tabelle);
    // With four source rows, places 0 to 3 come from the source, 4 and 5 from the target's old
    // captions, 6 is "Freifeld3:" and 7 is again the old caption, as source row 6 does not exist.
    // An old caption that is missing too gives Null.
    for (int platz = 0; platz < 8; ++platz) {
        QVariantList zeile = ziel.leereZeile();
        if (herkunft[platz] < 0)
            zeile[0] = QStringLiteral("Freifeld3:");
        else if (herkunft[platz] < quellzeilen.size())
            zeile[0] = quellzeilen.at(herkunft[platz]);
        else
            zeile[0] = bisher.value(platz);
        ziel.fuegeAn(zeile);
    }
}

// Writes fixed numbers for some fields and carries the counters over from the source. The target's
// first row is read before kopiereTabelle empties the table, because its values stand in where a
// counter is Null in the source; if the target had no row, the field stays Null.
void kopiereVersionAlt(Blockumgebung& u, Altversion version, const QString& tabelle)
{
    const QStringList weiterzaehlend = {
        QStringLiteral("AktRechnNummer"),   QStringLiteral("AktGutschriftNummer"),
        QStringLiteral("AktBestellNummer"), QStringLiteral("AktKundenNummer"),
        QStringLiteral("AktLftNummer"),     QStringLiteral("AktLftBestellnummer")};
    const std::vector<db::Row> bisher = u.firmenDB.query(
        QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(db::quotedName(tabelle)));
    const auto standard = [&bisher](const QString& feld) {
        return bisher.empty() ? QVariant() : bisher.front().value(feld);
    };
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, Leerung::ZuerstGeleert,
        [&](const Zieltabelle& ziel) -> Zeilenfueller {
            std::vector<std::pair<int, QVariant>> fest = {
                {ziel.position(QStringLiteral("Version")), 240},
                {ziel.position(QStringLiteral("AktAngebotNummer")), 100000},
                {ziel.position(QStringLiteral("AktVendrakbestNummer")), 200000},
                {ziel.position(QStringLiteral("AktLieferNummer")), 300000},
            };
            QStringList ausQuelle = weiterzaehlend;
            if (version == Altversion::V22) {
                // Relies on AktLftBestellnummer being the last entry of weiterzaehlend. For V22 it
                // is not read from the source but set to 1.
                ausQuelle.removeLast();
                fest.emplace_back(ziel.position(QStringLiteral("AktLftBestellnummer")), 1);
            }
            // Runs parallel to ausQuelle: entry k holds the target position and the fallback for
            // field k.
            std::vector<std::pair<int, QVariant>> vorgaben;
            for (const QString& feld : ausQuelle)
                vorgaben.emplace_back(ziel.position(feld), standard(feld));
            // Captures copies, since the lists it uses end with the function that builds it.
            return [=](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                for (const auto& [position, wert] : fest)
                    zeile[position] = wert;
                for (int k = 0; k < ausQuelle.size(); ++k) {
                    const QVariant wert = quelle.value(ausQuelle.at(k));
                    zeile[vorgaben[k].first] = wert.isNull() ? vorgaben[k].second : wert;
                }
            };
        },
        u.zwischendurch);
}

// Source fields 0 to 5 keep their position, and from 6 on each moves up by one: 6 goes to 7, 7 to
// 8. Target field 6 is written by neither call and stays Null.
void kopierePositionenOhneGroesse(Blockumgebung& u, const QString& tabelle, Leerung leerung)
{
    kopiereTabelle(
        u.importDB, u.firmenDB, tabelle, leerung,
        [](const Zieltabelle&) -> Zeilenfueller {
            return [](const foreign::ForeignTable& quelle, QVariantList& zeile) {
                uebernimmNachPosition(quelle, zeile, 0, 6);
                uebernimmNachPosition(quelle, zeile, 6, -1, 1);
            };
        },
        u.zwischendurch);
}

} // namespace zv::exchange
