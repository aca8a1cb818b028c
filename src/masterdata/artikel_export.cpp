/*
 * Writes the chosen fields of the articles to a separated text file. schreibeArtikelExport reads
 * the rows in field order, exportZeile joins a row's values and exportWert quotes those that would
 * break the line apart. The header line comes ready-made from the caller, who has to keep its
 * columns in step with `felder`; exportFeldnamen supplies names indexed by field for that choice.
 */
#include "masterdata/artikel_export.h"

#include "app/global_state.h"
#include "app/value_text.h"
#include "masterdata/artikel_regeln.h"
#include "masterdata/masterdata_kind.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/runtime/text_file.h"

namespace zv::artikel
{

QString exportWert(const QString& wert, QChar trenner)
{
    const bool quoten = wert.contains(trenner) || wert.contains(QLatin1Char('"')) ||
                        wert.contains(QLatin1Char('\n')) || wert.contains(QLatin1Char('\r'));
    if (!quoten) {
        return wert;
    }
    QString doppelt = wert;
    // The inner quotes are doubled before the outer ones are added, or the outer ones would be
    // doubled too: with ";" as separator, a;"b" becomes "a;""b""".
    doppelt.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doppelt + QLatin1Char('"');
}

QString exportZeile(const QStringList& werte, QChar trenner)
{
    QString zeile;
    for (const QString& wert : werte) {
        // The last value gets a separator as well: "A1" and an empty value give A1;; with ";" as
        // separator.
        zeile += exportWert(wert, trenner) + trenner;
    }
    return zeile;
}

QStringList exportFeldnamen()
{
    QStringList namen;
    for (const FeldDef& feld : articleKind().fields) {
        namen << feld.Feldname;
    }
    const std::vector<int>& frei = articleKind().renameablePositions;
    // Caption k belongs to the k-th renameable position, so the order of both lists must agree. An
    // empty caption leaves the field name in place.
    for (std::size_t k = 0; k < frei.size(); ++k) {
        if (!G().Freifelder_Artikel[k].isEmpty()) {
            namen[frei[k]] = G().Freifelder_Artikel[k];
        }
    }
    return namen;
}

int schreibeArtikelExport(db::Database& db, const QString& pfad, const QString& kopfzeile,
                          const std::array<bool, 101>& felder, QChar trenner, const QString& sortierung)
{
    const QString zeilenende = QStringLiteral("\r\n");
    QString text = kopfzeile + zeilenende;
    std::unique_ptr<db::Recordset> rs = db.openDynaset(articleKind().table, {}, sortierung);
    int anzahl = 0;
    if (rs->RecordCount() > 0) {
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
            QStringList werte;
            // Flags in `felder` from Anzahl_Boxen on are not read.
            for (int feld = 0; feld < Anzahl_Boxen; ++feld) {
                if (!felder[std::size_t(feld)]) {
                    continue;
                }
                const QString wert = Null_zu_Leer(rs->field(feld));
                // These three fields bypass the removal of control characters; the others go
                // through it before exportZeile decides on quotes.
                const bool zahl = feld == AktBestand || feld == Mindestbestand || feld == Lagerartikel;
                werte << (zahl ? wert : Entferne_Steuerzeichen(wert));
            }
            text += exportZeile(werte, trenner) + zeilenende;
            ++anzahl;
        }
    }
    // The whole text is collected in memory first, so an error while reading the articles comes
    // before the file is written.
    runtime::writeTextFile(pfad, text, runtime::TextEncoding::Windows1252);
    return anzahl;
}

} // namespace zv::artikel
