#include "letters/editor/serienbrief.h"

#include "app/state/value_text.h"
#include "letters/editor/HighEdit.h"
#include "letters/editor/brief_firma.h"
#include "letters/editor/brief_kunden.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/print/paged_output.h"

#include <exception>

namespace zv::briefe
{

namespace
{

QString ausgabeFehler(const print::PagedOutput& ausgabe)
{
    switch (ausgabe.failure()) {
    case print::PagedOutput::Failure::CannotBegin:
        return QStringLiteral("Der Drucker oder die Datei lässt sich nicht öffnen.");
    case print::PagedOutput::Failure::CannotStartPage:
        return QStringLiteral("Eine neue Seite lässt sich nicht beginnen.");
    case print::PagedOutput::Failure::CannotFinish:
        return QStringLiteral("Der Druck lässt sich nicht abschließen.");
    case print::PagedOutput::Failure::None:
        break;
    }
    return QStringLiteral("Die Seiten des Briefs lassen sich nicht drucken (Seitenbereich prüfen).");
}

} // namespace

Serienergebnis druckeSerienbriefe(db::Database& firma, HighEdit& edit, const Serienauftrag& auftrag,
                                  print::PagedOutput& ausgabe)
{
    std::unique_ptr<db::Recordset> kunden =
        firma.openDynaset(customerKind().table, auftrag.kunden.condition(), auftrag.kunden.sort());
    Serienergebnis ergebnis;
    ergebnis.kunden = int(kunden->RecordCount());
    if (ergebnis.kunden == 0) {
        return ergebnis;
    }
    edit.setShowFieldValues(true);
    setzeFirmenfelder(edit, firma);
    for (kunden->MoveFirst(); !kunden->AtEOF(); kunden->MoveNext()) {
        QString kunde;
        try {
            kunde = Null_zu_Leer(kunden->field(0));
            const QString name = Null_zu_Leer(kunden->field(1));
            if (!name.isEmpty()) {
                kunde += QStringLiteral(" (") + name + QLatin1Char(')');
            }
            const QStringList werte = feldwerte(*kunden);
            for (int i = 0; i <= Letztes_Feld; ++i) {
                edit.SetFieldValue(kErsteFeldId + i, werte[i]);
            }
            for (int kopie = 0; kopie < auftrag.seiten.kopien; ++kopie) {
                if (!edit.PrintPages(auftrag.seiten.von, auftrag.seiten.bis, auftrag.titel, 1, ausgabe)) {
                    ergebnis.abbruchKunde = kunde;
                    ergebnis.abbruchGrund = ausgabeFehler(ausgabe);
                    return ergebnis;
                }
                ++ergebnis.briefe;
            }
        } catch (const std::exception& fehler) {
            ergebnis.abbruchKunde = kunde;
            ergebnis.abbruchGrund = QString::fromUtf8(fehler.what());
            return ergebnis;
        }
    }
    return ergebnis;
}

QString abbruchMeldung(const Serienergebnis& ergebnis)
{
    return QStringLiteral(
               "Der Serienbriefdruck wurde beim Kunden %1 abgebrochen:\n%2\n\nGedruckte Briefe: %3")
        .arg(ergebnis.abbruchKunde, ergebnis.abbruchGrund)
        .arg(ergebnis.briefe);
}

} // namespace zv::briefe
