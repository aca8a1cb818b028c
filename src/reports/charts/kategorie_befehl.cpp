#include "app/state/global_state.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/accounts/KontoAusw.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "reports/charts/Diagrammfenster.h"
#include "reports/charts/kategorie_statistik.h"
#include "reports/charts/statistik_befehle.h"

namespace zv::charts
{

namespace
{

// "Kategorie-Statistik (Sachkonto)": the account, then the period and the place, then the chart.
kasse::Nachher kategorieBefehl(kasse::Kassenbuchlage& lage)
{
    if (!lage.firmenDB.scalar(QStringLiteral("SELECT 1 FROM Konten_Tabelle LIMIT 1")).isValid()) {
        ui::information(QStringLiteral("Noch keine Konten eingegeben"));
        return kasse::Nachher::Nichts;
    }
    G().Dialog_Ergebnis = 0;
    const std::optional<KontoWahl> konto = waehleKonto(lage.fenster);
    if (!konto)
        return kasse::Nachher::Nichts;
    G().Dialog_Ergebnis = 0;
    const std::optional<kasse::Auswahlergebnis> zeitraum =
        kasse::waehleZeitraum(kasse::auswahlanfrage(kasse::Auswahldialog::DatumAusw2), lage.fenster);
    if (!zeitraum)
        return kasse::Nachher::Nichts;
    const int jahr = lage.jahr.jahr();
    const bool imOffenenJahr =
        zeitraum->datumVon.right(4).toInt() == jahr && zeitraum->datumBis.right(4).toInt() == jahr;
    if (imOffenenJahr && lage.jahr.anzahlBuchungen() == 0) {
        ui::warning(QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"));
        return kasse::Nachher::Nichts;
    }
    Kategorieauswahl auswahl;
    auswahl.kontonummer = konto->kontonummer;
    auswahl.kontotitel = konto->titel;
    auswahl.datumVon = zeitraum->datumVon;
    auswahl.datumBis = zeitraum->datumBis;
    auswahl.kasseBank = zeitraum->kasseBank;
    for (std::size_t k = 0; k < auswahl.banknamen.size(); ++k)
        auswahl.banknamen[k] = G().Firmenbanken.at(k).Bankname;
    db::Database& firma = lage.firmenDB;
    const kasse::Kassenbuchjahr& offen = lage.jahr;
    Diagrammfenster fenster(
        {QStringLiteral("KonStatistik1"), {}, 11, false, true},
        [&firma, &offen, auswahl] {
            std::optional<Diagrammdaten> daten = kategorieStatistik(firma, offen, auswahl);
            if (!daten)
                ui::information(QStringLiteral("Keine Datensätze gefunden"));
            return daten;
        },
        lage.fenster);
    fenster.load();
    ui::execModal(fenster);
    return kasse::Nachher::Nichts;
}

} // namespace

void registriereKategoriestatistik()
{
    kasse::registriereKassenbefehl(QStringLiteral("mnuStatEin"), kategorieBefehl, kasse::Kassenbedarf::Jahr);
}

} // namespace zv::charts
