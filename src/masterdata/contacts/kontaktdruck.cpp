#include "masterdata/contacts/kontaktdruck.h"

#include "app/state/path_helpers.h"
#include "masterdata/contacts/kontakt_regeln.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"
#include "platform/report/job_core.h"
#include "platform/report/ui/job.h"
#include "platform/report/ui/print_runs.h"
#include "platform/ui/messages/message_box.h"

#include <QDateTime>

namespace zv::kontaktdruck
{

namespace
{

using report::JobCore;
using report::ValueType;

// The engine type of a field: numbers as numbers, a date as a date on the card and as text in the
// list, everything else as text.
ValueType typVon(db::FieldType typ, bool karte)
{
    switch (typ) {
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Double:
        return ValueType::Number;
    case db::FieldType::Date:
        return karte ? ValueType::Date : ValueType::Text;
    default:
        return ValueType::Text;
    }
}

// A field's value as the prints hand it over: Null as the empty text, a date in the short date form,
// the memo without its line feeds.
QString wertText(const db::Recordset& zeile, int feld)
{
    const QVariant wert = zeile.field(feld);
    if (!wert.isValid() || wert.isNull())
        return {};
    if (zeile.fieldType(feld) == db::FieldType::Date)
        return format::dateText(wert.toDateTime().date());
    QString text = wert.toString();
    if (zeile.fieldType(feld) == db::FieldType::Memo)
        text.remove(QLatin1Char('\n'));
    return text;
}

// The minutes of a contact, or nothing when a time is missing or reads as none.
std::optional<QString> dauer(const db::Recordset& zeile)
{
    const QVariant datum = zeile.field(QStringLiteral("Datum"));
    const QVariant von = zeile.field(QStringLiteral("von_Zeit"));
    const QVariant bis = zeile.field(QStringLiteral("bis_Zeit"));
    if (datum.isNull() || von.isNull() || bis.isNull())
        return std::nullopt;
    std::optional<QString> minuten = kontakte::zeitdifferenzMinuten(
        format::dateText(datum.toDateTime().date()), von.toString(), bis.toString());
    if (minuten && minuten->isEmpty())
        return std::nullopt;
    return minuten;
}

void definiereVariablen(JobCore& job, const db::Recordset& zeile, bool mitWerten)
{
    for (int feld = 0; feld < zeile.fieldCount(); ++feld)
        job.defineVariable(zeile.fieldName(feld), mitWerten ? wertText(zeile, feld) : QString(),
                           typVon(zeile.fieldType(feld), true));
}

void definiereFelder(JobCore& job, const db::Recordset& zeile, bool mitWerten)
{
    for (int feld = 0; feld < zeile.fieldCount(); ++feld)
        job.defineField(zeile.fieldName(feld), mitWerten ? wertText(zeile, feld) : QString(),
                        typVon(zeile.fieldType(feld), false));
}

QString tagText(const QDate& tag)
{
    return tag.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

} // namespace

QString kartenLayout()
{
    return ProgrammDatei(QStringLiteral("Kontakt.crd"));
}

QString listenLayout()
{
    return ProgrammDatei(QStringLiteral("Kontakte.lst"));
}

void druckeKarte(report::Job& job, db::Recordset& kontakte, const QString& titel, QWidget* fenster)
{
    if (kontakte.RecordCount() == 0 || kontakte.AtBOF() || kontakte.AtEOF()) {
        ui::information(QStringLiteral("Zuerst einen Datensatz auswählen"));
        return;
    }
    // The names before the start, then the values of the contact shown.
    job.startDefinitions();
    job.defineVariable(QStringLiteral("AnzMinuten"), {}, ValueType::Text);
    job.defineVariable(QStringLiteral("TitelString"), {}, ValueType::Text);
    definiereVariablen(job, kontakte, false);
    report::runItems(job,
                     {.kind = report::ProjectKind::Card,
                      .layoutPath = kartenLayout(),
                      .parent = fenster,
                      .failureText = QStringLiteral("Fehler beim Formular drucken"),
                      .optionsDialog = false,
                      .mode = report::PrintMode::Preview,
                      .showPreview = true},
                     [&](JobCore& karte) {
                         karte.defineVariable(QStringLiteral("TitelString"), titel, ValueType::Text);
                         if (const std::optional<QString> minuten = dauer(kontakte))
                             karte.defineVariable(QStringLiteral("AnzMinuten"), *minuten, ValueType::Text);
                         definiereVariablen(karte, kontakte, true);
                     });
}

QString listenTitel(const QString& titel, const Listenauswahl& auswahl)
{
    QString text = titel + QStringLiteral("\r\n");
    if (auswahl.von.isValid())
        text += QStringLiteral("vom ") + format::dateText(auswahl.von) + QLatin1Char(' ');
    if (auswahl.bis.isValid())
        text += QStringLiteral("bis zum ") + format::dateText(auswahl.bis) + QStringLiteral("   ");
    if (!auswahl.stichwort.isEmpty())
        text += QStringLiteral("Stichwort: ") + auswahl.stichwort;
    return text;
}

void druckeListe(report::Job& job, db::Database& firma, const Listenauswahl& auswahl, const QString& titel,
                 QWidget* fenster)
{
    // Customer, days and keyword only as values.
    QString sql = QStringLiteral("SELECT * FROM Kontakte_Tabelle WHERE Datensatz_IdentNr = ?");
    QVariantList werte{auswahl.kundennummer};
    if (auswahl.von.isValid()) {
        sql += QStringLiteral(" AND Datum >= ?");
        werte << tagText(auswahl.von);
    }
    if (auswahl.bis.isValid()) {
        sql += QStringLiteral(" AND Datum < ?");
        werte << tagText(auswahl.bis.addDays(1));
    }
    if (!auswahl.stichwort.isEmpty()) {
        sql += QStringLiteral(" AND Stichwort = ?");
        werte << auswahl.stichwort;
    }
    sql += QStringLiteral(" ORDER BY Datum, von_Zeit");
    const std::unique_ptr<db::Recordset> zeilen = firma.openDynaset(sql, {}, {}, werte);
    if (zeilen->RecordCount() == 0) {
        ui::information(QStringLiteral("Keine Datensätze gefunden"));
        return;
    }
    zeilen->MoveFirst();
    job.startDefinitions();
    job.defineVariable(QStringLiteral("TitelString"), {}, ValueType::Text);
    definiereFelder(job, *zeilen, false);
    job.defineField(QStringLiteral("AnzMinuten"), {}, ValueType::Text);
    const QString kopf = listenTitel(titel, auswahl);
    report::runList(
        job,
        {.kind = report::ProjectKind::List,
         .layoutPath = listenLayout(),
         .parent = fenster,
         .progressTitle = QStringLiteral("Terminliste wird gedruckt..."),
         .failureText = QStringLiteral("Fehler beim Listendruck"),
         .optionsDialog = false,
         .mode = report::PrintMode::Preview,
         .showPreview = true},
        {int(zeilen->RecordCount()),
         [&](JobCore& seite) { seite.defineVariable(QStringLiteral("TitelString"), kopf, ValueType::Text); },
         [&](JobCore& zeile, int index) {
             zeilen->setAbsolutePosition(index);
             definiereFelder(zeile, *zeilen, true);
             zeile.defineField(QStringLiteral("AnzMinuten"), dauer(*zeilen).value_or(QString()),
                               ValueType::Text);
         }});
}

void entwerfeKarte(report::Job& job, db::Database& firma, QWidget* fenster)
{
    const std::unique_ptr<db::Recordset> tabelle = firma.openTable(QStringLiteral("Kontakte_Tabelle"));
    job.startDefinitions();
    // The card designer offers every field but the two keys, each with its name as sample.
    for (int feld = 0; feld < tabelle->fieldCount(); ++feld) {
        const QString name = tabelle->fieldName(feld);
        if (name == QLatin1String("Datensatz_IdentNr") || name == QLatin1String("Kontakt_IdentNr"))
            continue;
        job.defineVariable(name, name, typVon(tabelle->fieldType(feld), true));
    }
    job.defineVariable(QStringLiteral("AnzMinuten"), QStringLiteral("AnzMinuten"), ValueType::Text);
    job.defineVariable(QStringLiteral("TitelString"), QStringLiteral("TitelString"), ValueType::Text);
    job.design(fenster, QStringLiteral("Formular bearbeiten"), report::ProjectKind::Card, kartenLayout());
}

void entwerfeListe(report::Job& job, db::Database& firma, QWidget* fenster)
{
    const std::unique_ptr<db::Recordset> tabelle = firma.openTable(QStringLiteral("Kontakte_Tabelle"));
    job.startDefinitions();
    definiereFelder(job, *tabelle, false);
    job.defineField(QStringLiteral("AnzMinuten"), QStringLiteral("AnzMinuten"), ValueType::Text);
    job.defineVariable(QStringLiteral("TitelString"), QStringLiteral("TitelString"), ValueType::Text);
    job.design(fenster, QStringLiteral("Liste bearbeiten"), report::ProjectKind::List, listenLayout());
}

} // namespace zv::kontaktdruck
