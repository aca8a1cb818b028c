/*
 * Builds the numbered errors that the database layer throws or returns, with German texts.
 * jetError asks engineText for the sentence that belongs to a number, puts the subject into its
 * placeholder if it has one, and wraps number and text in a DbError. No state is kept between
 * calls, so the same number and subject give the same error.
 */
#include "platform/db/core/db_error.h"

namespace zv::db
{

namespace
{

// The texts are templates: a "%1" in the result is still open, and jetError fills it. A new text
// may hold that one placeholder only, since a single subject is passed.
QString engineText(int number)
{
    switch (number) {
    case err::NoCurrentRecord:
        return QStringLiteral("Kein aktueller Datensatz.");
    case err::DuplicateKey:
        return QStringLiteral(
            "Die von Ihnen vorgenommenen Änderungen an der Tabelle konnten nicht durchgeführt werden, "
            "da der Index, Primärschlüssel oder die Beziehung mehrfach vorkommende Werte enthalten würde. "
            "Ändern Sie die Daten in den Feldern, die gleiche Daten enthalten, entfernen Sie den Index, "
            "oder definieren Sie den Index neu, damit doppelte Einträge möglich sind, und versuchen Sie "
            "es erneut.");
    case err::FileNotFound:
        return QStringLiteral("Datei '%1' nicht gefunden.");
    case err::FieldTooSmall:
        return QStringLiteral("Das Feld ist zu klein für die Datenmenge, die Sie hinzufügen wollten. "
                              "Versuchen Sie, weniger Daten einzufügen.");
    case err::RecordDeleted:
        return QStringLiteral("Datensatz ist gelöscht.");
    case err::ItemNotFound:
        return QStringLiteral("Element in dieser Auflistung nicht gefunden.");
    case err::UnrecognizedFormat:
        return QStringLiteral("Nicht erkennbares Datenbankformat '%1'.");
    case err::ExternalFormat:
        return QStringLiteral("Externe Tabelle hat nicht das erwartete Format.");
    case err::DamagedFile:
        return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.");
    case err::TableExists:
        return QStringLiteral("Tabelle '%1' existiert bereits.");
    case err::NoCurrentIndex:
        return QStringLiteral("Vorgang ist ohne einen aktuellen Index ungültig.");
    case err::UpdateWithoutEdit:
        return QStringLiteral("Update oder CancelUpdate ohne AddNew oder Edit.");
    case err::NotSupported:
        return QStringLiteral("Der Vorgang wird für diesen Objekttyp nicht unterstützt.");
    case err::ReadOnly:
        return QStringLiteral("Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt.");
    case err::TableNotFound:
        return QStringLiteral("Die Eingabetabelle oder Abfrage '%1' wurde nicht gefunden.");
    case err::InvalidName:
        return QStringLiteral("'%1' ist kein zulässiger Name.");
    case err::DatabaseExists:
        return QStringLiteral("Datenbank '%1' ist bereits vorhanden.");
    case err::IndexExists:
        return QStringLiteral("Index '%1' ist bereits vorhanden.");
    case err::TypeConversion:
        return QStringLiteral("Fehler bei der Datentypkonvertierung.");
    case err::NumericOverflow:
        return QStringLiteral("Numerischer Feldüberlauf.");
    default:
        // A number without a case still gives an error with its own number; the subject is then
        // the only detail in the text, as the number is not written into it.
        return QStringLiteral("Datenbankfehler: %1");
    }
}

} // namespace

// For example, err::TableExists with the subject "Kunden" gives "Tabelle 'Kunden' existiert
// bereits."; with no subject the quotes stay empty.
DbError jetError(int number, const QString& subject)
{
    QString text = engineText(number);
    // QString::arg warns at run time when the text has no placeholder, so a subject given for such
    // a text is dropped here.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(subject);
    return DbError(number, text);
}

} // namespace zv::db
