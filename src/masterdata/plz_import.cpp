/*
 * Imports postal codes from a text file with country, code and place on each line into
 * Plz_Tabelle. Plz_Import() lets the user choose the file, has lesePlzDatei() parse the whole
 * text, and hands the rows to schreibePlzZeilen(), which writes them in one transaction. Parsing
 * collects errors by line instead of stopping at the first, and a single error keeps the whole
 * file out of the table, so the question about deleting old rows comes only after a parse without
 * errors.
 */
#include "masterdata/plz_import.h"

#include "app/global_state.h"
#include "app/postal_code_database.h"
#include "masterdata/datei_auswahl.h"
#include "platform/db/database.h"
#include "platform/format/numeric_text.h"
#include "platform/ui/busy_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/runtime_error.h"
#include "platform/ui/text_file.h"

#include <QFile>

namespace zv
{

namespace
{
constexpr int Feldgroessen[3] = {3, 10, 50};
constexpr int Hoechstens_Trennzeichen = 9;
constexpr int Gezeigte_Fehler = 20;

QVariant stueck(const QString& text, int groesse)
{
    // Longer text is cut without an error: a country given as DEUT is stored as DEU.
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
    // Numbers start at 1 and count blank lines too, so a message names the line as an editor shows
    // it.
    for (int nummer = 1; nummer <= zeilen.size(); ++nummer) {
        QString zeile = zeilen[nummer - 1];
        if (zeile.isEmpty()) {
            continue;
        }
        // The added semicolon counts towards the limit: D;80331;Ort becomes four pieces with 3
        // semicolons, while a line with nine semicolons and text after the last gets a tenth and
        // is refused.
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
        // Judged by the first three pieces alone, so a line with text only in later columns is
        // skipped too.
        if (leer) {
            continue;
        }
        // A row may lack its code: a country or place alone is kept, without a number. A code
        // stays as text next to its number, since 01067 as a number is only 1067.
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
        plzDB.execute(
            QStringLiteral(
                "INSERT INTO Plz_Tabelle (Land, Postleitzahl, Ort, Postleitzahl_Long) VALUES (?, ?, ?, ?)"),
            {zeile.land, zeile.postleitzahl, zeile.ort, zeile.postleitzahlLong});
    }
    // Reached only after the last insert, so an exception on the way skips the commit for the
    // deletion and the new rows alike.
    transaktion.commit();
}

void Plz_Import(QWidget* parent)
{
    if (!G().DB_Offen) {
        ui::showMessage(
            {.text = QStringLiteral("Noch keine Datenbank geladen"), .icon = ui::MessageIcon::Information});
        return;
    }
    const std::optional<QString> pfad = waehleDatei(
        parent,
        {.titel = QStringLiteral("Postleitzahl-Datei zum Datenimport auswählen (Land;Posltleitzahl;Ort)"),
         .filter = QStringLiteral("*.csv;*.txt")});
    if (!pfad) {
        return;
    }
    ui::runTrapped([&] {
        QFile datei(*pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            throw ui::RuntimeError::standard(ui::runtime_err::PathFileAccessError);
        }
        const QByteArray inhalt = datei.readAll();
        if (inhalt.isEmpty()) {
            ui::showMessage({.text = QStringLiteral("Keine Daten in der Datei gefunden"),
                             .icon = ui::MessageIcon::Information});
            return;
        }
        const PlzDatei gelesen = lesePlzDatei(ui::decodeText(inhalt));
        if (!gelesen.fehler.isEmpty()) {
            // With 25 errors the message lists the first 20 and then three dots.
            QStringList gezeigt = gelesen.fehler.mid(0, Gezeigte_Fehler);
            if (gelesen.fehler.size() > Gezeigte_Fehler) {
                gezeigt << QStringLiteral("...");
            }
            ui::showMessage(
                {.text = QStringLiteral("Falsches Datei-Format. Es wurde nichts eingelesen.\r\n\r\n") +
                         gezeigt.join(QStringLiteral("\r\n")),
                 .icon = ui::MessageIcon::Information});
            return;
        }
        // No is the default and leaves the old rows in place, with the new ones added beside them.
        const bool loeschen =
            ui::showMessage(
                {.text = QStringLiteral("Bestehende Postleitzahlen in der Postleitzahlen-Tabelle löschen ?"),
                 .icon = ui::MessageIcon::Question,
                 .buttons = ui::MessageButtons::YesNo,
                 .defaultButton = ui::MessageButton::No}) == ui::MessageButton::Yes;
        {
            // The inner block ends the guard before the closing message appears.
            ui::BusyGuard beschaeftigt(parent ? parent->window() : nullptr);
            schreibePlzZeilen(G().PlzDB.value(), gelesen.zeilen, loeschen);
        }
        ui::showMessage(
            {.text = QStringLiteral("Postleitzahl-Daten eingelesen"), .icon = ui::MessageIcon::Information});
    });
}

} // namespace zv
