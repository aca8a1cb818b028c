/*
 * Holds the rules of a contact apart from the window: field names and lengths, the filtering and
 * tidying of typed dates and times, the check before saving, and the statements that number, store
 * and delete contacts. Entries travel as an array of texts indexed by field number;
 * pruefeKontakt() refuses one without a date, and schreibeKontakt() then turns the texts into
 * column values.
 */
#include "masterdata/contacts/kontakt_regeln.h"

#include "platform/db/database/database.h"
#include "platform/db/condition/jet_values.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"
#include "platform/runtime/error_numbers.h"

#include <QRegularExpression>
#include <QTime>

namespace zv::kontakte
{

namespace
{
// Both tables are indexed by field number, so they must keep the same order as each other and as
// the captions and column widths of the window.
const char* const Feldnamen[Anzahl_Felder] = {"Datum",   "von_Zeit",  "bis_Zeit", "Kontakt_mit", "Zusatz",
                                              "Betreff", "Stichwort", "Kurztext", "Text"};
constexpr int Laengen[Anzahl_Felder] = {10, 5, 5, 30, 30, 30, 25, 30, 0};

// A time as the runtime reads one: hours and minutes (and seconds), one or two digits each.
std::optional<QTime> liesZeit(const QString& text)
{
    // The pattern checks only the shape; QTime checks the range. "9:5" is read as 09:05, while
    // "25:10" fits the pattern but gives no time.
    static const QRegularExpression zeit(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch treffer = zeit.match(text);
    if (!treffer.hasMatch()) {
        return std::nullopt;
    }
    const QTime t(treffer.captured(1).toInt(), treffer.captured(2).toInt(),
                  treffer.captured(3).isEmpty() ? 0 : treffer.captured(3).toInt());
    return t.isValid() ? std::optional(t) : std::nullopt;
}

bool liestSichAlsDatumOderZeit(const QString& text)
{
    return liesZeit(text).has_value() || format::NormalizeDate(text).has_value();
}
} // namespace

ListenArt stichwortListe()
{
    return {QStringLiteral("Stichworte eingeben"),
            QStringLiteral("KonStichw_Tabelle"),
            QStringLiteral("Stichwort"),
            25,
            20,
            QStringLiteral("Stichworte"),
            QStringLiteral("Stichwort:"),
            QStringLiteral("Zuerst Text eingeben"),
            QStringLiteral("Zuerst einen Datensatz auswählen"),
            QStringLiteral("Aktuellen Datensatz löschen?")};
}

QString feldname(int feld)
{
    return QString::fromLatin1(Feldnamen[feld]);
}

int maximaleLaenge(int feld)
{
    return Laengen[feld];
}

// Decides about one typed character: itself, a replacement, or nothing if the key is to be
// dropped. Only the date drops characters. Letters in a time get through here and are dealt with
// by normalisiereZeit() when the box is left.
std::optional<QChar> getippterBuchstabe(int feld, QChar zeichen)
{
    if (feld == Datum) {
        if (zeichen == QLatin1Char(',')) {
            zeichen = QLatin1Char('.');
        }
        return zeichen.isDigit() || zeichen == QLatin1Char('.') ? std::optional(zeichen) : std::nullopt;
    }
    if ((feld == von_Zeit || feld == bis_Zeit) && zeichen == QLatin1Char('.')) {
        return QLatin1Char(':');
    }
    return zeichen;
}

// Brings a typed time into the form hh:mm or empties it: "9:30" becomes "09:30" and "8" becomes
// "08:00", but "24" gives an empty text because there is no hour 24.
QString normalisiereZeit(const QString& text)
{
    QString zeit = text;
    const QString getrimmt = text.trimmed();
    if (getrimmt.size() == 4 && getrimmt.at(1) == QLatin1Char(':')) {
        zeit = QLatin1Char('0') + getrimmt;
    }
    if (zeit.isEmpty()) {
        return zeit;
    }
    if (zeit.size() <= 2) {
        const QString voll = (zeit.size() == 1 ? QStringLiteral("0") + zeit : zeit) + QStringLiteral(":00");
        return liesZeit(voll) ? voll : QString();
    }
    // Longer texts come back as typed if they can be read as a time or as a date.
    return liestSichAlsDatumOderZeit(zeit) ? zeit : QString();
}

// The date must be readable but does not enter the sum. An end before the start gives a negative
// number: 10:00 to 09:30 is -30.
std::optional<QString> zeitdifferenzMinuten(const QString& datum, const QString& von, const QString& bis)
{
    if (!format::NormalizeDate(datum)) {
        return std::nullopt;
    }
    const std::optional<QTime> start = liesZeit(von);
    const std::optional<QTime> ende = liesZeit(bis);
    if (!start || !ende) {
        return std::nullopt;
    }
    // Minute boundaries: seconds do not count.
    const int minuten = (ende->hour() * 60 + ende->minute()) - (start->hour() * 60 + start->minute());
    return QString::number(minuten);
}

// Empty parts drop out together with their separators, and the first name appears only after a
// name. A, B, C 1, D, 12345 and E give "Kontakt mit A B , C 1, D- 12345 E".
QString kontaktKopf(const QString& name, const QString& vorname, const QString& strasse, const QString& land,
                    const QString& plz, const QString& ort)
{
    QString kopf = QStringLiteral("Kontakt mit ");
    if (!name.isEmpty()) {
        kopf += name + QLatin1Char(' ');
        if (!vorname.isEmpty()) {
            kopf += vorname + QLatin1Char(' ');
        }
    }
    if (!strasse.isEmpty()) {
        kopf += QStringLiteral(", ") + strasse + QStringLiteral(", ");
    }
    if (!land.isEmpty()) {
        kopf += land + QStringLiteral("- ");
    }
    if (!plz.isEmpty()) {
        kopf += plz + QLatin1Char(' ');
    }
    if (!ort.isEmpty()) {
        kopf += ort;
    }
    return kopf;
}

QString kontaktKopf(db::Database& db, const QString& kundennummer)
{
    const std::vector<db::Row> zeilen =
        db.query(QStringLiteral("SELECT Name_Firma, Vorname, Strasse, Land, Plz, Ort FROM "
                                "Kunden_Tabelle WHERE Kundennummer = ? LIMIT 1"),
                 {kundennummer});
    // An unknown customer number leaves just the opening words.
    if (zeilen.empty()) {
        return kontaktKopf({}, {}, {}, {}, {}, {});
    }
    const auto text = [&](int i) { return zeilen.front().value(i).toString(); };
    return kontaktKopf(text(0), text(1), text(2), text(3), text(4), text(5));
}

int naechsteKontaktnummer(db::Database& db)
{
    // Counts over the contacts of all customers. MAX gives null on an empty table, which COALESCE
    // turns into 0, so the first number is 1.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Kontakt_IdentNr), 0) + 1 FROM Kontakte_Tabelle"))
        .toInt();
}

std::optional<record::Refusal> pruefeKontakt(const Eingabe& eingabe)
{
    // Blanks alone count as empty. The date is the only field that must be filled.
    if (eingabe[Datum].trimmed().isEmpty()) {
        return record::Refusal{QStringLiteral("Zuerst ein Datum eingeben"), Datum};
    }
    return std::nullopt;
}

void schreibeKontakt(db::Recordset& row, const Eingabe& eingabe, const QString& kundennummer)
{
    for (int feld = 0; feld < Anzahl_Felder; ++feld) {
        const QString text = eingabe[std::size_t(feld)].trimmed();
        if (text.isEmpty()) {
            // An empty text is stored as null, which ShowCurrentRecord() shows as an empty box.
            row.setField(feldname(feld), QVariant());
        } else if (feld == Datum) {
            row.setField(feldname(feld), format::CDate(text));
        } else {
            row.setField(feldname(feld), text);
        }
    }
    row.setField(QStringLiteral("Datensatz_IdentNr"), kundennummer);
}

int vergibKontaktnummer(db::Database& db, db::Recordset& row, int nummer)
{
    // Counts up from the proposed number until no contact has it, and returns the number given so
    // that the caller can go on from there.
    while (
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Kontakte_Tabelle WHERE Kontakt_IdentNr = ?"), {nummer})
            .toInt() > 0) {
        ++nummer;
    }
    row.setField(QStringLiteral("Kontakt_IdentNr"), nummer);
    return nummer;
}

int loescheKontakteBis(db::Database& db, const QDate& bis)
{
    // The whole day `bis` goes: every stored moment before the next midnight.
    db::Transaction transaktion(db);
    // For 31 December the bound is 1 January 00:00: a contact at 23:59 goes, one at midnight
    // stays. If the delete throws, commit() is not reached.
    const int anzahl = db.execute(QStringLiteral("DELETE FROM Kontakte_Tabelle WHERE Datum < ?"),
                                  {db::jet::storedDateText(bis.addDays(1).startOfDay())});
    transaktion.commit();
    return anzahl;
}

} // namespace zv::kontakte
