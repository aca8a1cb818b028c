#include "reports/bookkeeping/journalbefehle.h"

#include "app/state/global_state.h"
#include "bookkeeping/accounts/KontoAusw.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/message_box.h"
#include "reports/bookkeeping/buchungslisten.h"

namespace zv
{
namespace
{

using kasse::Kassenbuchlage;
using kasse::Nachher;

const QString KeinDatensatz = QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt");

std::optional<kasse::Auswahlergebnis> frage(const Kassenbuchlage& lage, kasse::Auswahldialog dialog)
{
    G().Dialog_Ergebnis = 0;
    kasse::Auswahlanfrage anfrage = kasse::auswahlanfrage(dialog);
    anfrage.kassenjahr = lage.jahr.jahr();
    return kasse::waehleZeitraum(anfrage, lage.fenster);
}

// A journal of the period and place the dialog asks, for an open year with bookings.
Nachher journal(Kassenbuchlage& lage, kasse::Auswahldialog dialog, const QString& fenster)
{
    if (lage.jahr.anzahlBuchungen() == 0) {
        ui::warning(KeinDatensatz);
        return Nachher::Nichts;
    }
    if (const auto auswahl = frage(lage, dialog))
        zeigeBuchungsbericht(fenster, kassenberichtKontext(lage, *auswahl), buchungsquelle(lage, *auswahl),
                             lage.fenster);
    return Nachher::Nichts;
}

// The bookings of one ledger account: the account, then the period; an empty open year refuses
// only a period that lies wholly in it.
Nachher sachkonto(Kassenbuchlage& lage)
{
    if (!lage.firmenDB.scalar(QStringLiteral("SELECT 1 FROM Konten_Tabelle LIMIT 1")).isValid()) {
        ui::information(QStringLiteral("Noch keine Konten eingegeben"));
        return Nachher::Nichts;
    }
    G().Dialog_Ergebnis = 0;
    const auto konto = waehleKonto(lage.fenster);
    if (!konto)
        return Nachher::Nichts;
    const auto auswahl = frage(lage, kasse::Auswahldialog::DatumAusw2);
    if (!auswahl)
        return Nachher::Nichts;
    const int jahr = lage.jahr.jahr();
    if (auswahl->datumVon.mid(6, 4).toInt() == jahr && auswahl->datumBis.mid(6, 4).toInt() == jahr &&
        lage.jahr.anzahlBuchungen() == 0) {
        ui::warning(KeinDatensatz);
        return Nachher::Nichts;
    }
    Buchungsquelle quelle = buchungsquelle(lage, *auswahl);
    quelle.Auswahl_Kontonummer = konto->kontonummer;
    quelle.Auswahl_Titel = konto->titel;
    zeigeBuchungsbericht(QStringLiteral("VSList3"), kassenberichtKontext(lage, *auswahl), quelle,
                         lage.fenster);
    return Nachher::Nichts;
}

} // namespace

void registriereJournalbefehle()
{
    struct Journal {
        const char* befehl;
        kasse::Auswahldialog dialog;
        const char* fenster;
    };
    static const Journal journale[] = {
        {"mnuStatEinMonat", kasse::Auswahldialog::DatumAusw5, "VSJournal5"},
        {"mnuStatEinQuartal", kasse::Auswahldialog::DatumAusw5, "VSJournal7"},
        {"mnuStatAusMonat", kasse::Auswahldialog::DatumAusw5, "VSJournal6"},
        {"mnuStatAusQuartal", kasse::Auswahldialog::DatumAusw5, "VSJournal8"},
        {"mnuStatBericht2", kasse::Auswahldialog::DatumAusw2, "VSJournal1"},
        {"mnuStatJournal", kasse::Auswahldialog::DatumAusw3, "VSJournal2"},
        {"mnuStatEinnahmen", kasse::Auswahldialog::DatumAusw2, "VSJournal3"},
        {"mnuStatAusgaben", kasse::Auswahldialog::DatumAusw2, "VSJournal4"},
    };
    // Each reads the open year, so each needs it open.
    const auto jahr = kasse::Kassenbedarf::Jahr;
    for (const Journal& j : journale)
        kasse::registriereKassenbefehl(
            QString::fromLatin1(j.befehl),
            [&j](Kassenbuchlage& lage) { return journal(lage, j.dialog, QString::fromLatin1(j.fenster)); },
            jahr);
    kasse::registriereKassenbefehl(QStringLiteral("mnuStatBericht"), sachkonto, jahr);
}

} // namespace zv
