#include "reports/bookkeeping/buchungslisten.h"

#include "app/state/global_state.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/database/database.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "reports/bookkeeping/VSJournal.h"
#include "reports/bookkeeping/VSJournalMonat.h"
#include "reports/bookkeeping/VSList.h"
#include "reports/bookkeeping/kassen_kontext.h"

namespace zv
{

namespace
{

// The command's check (the open year is its need): a booking in the year. False when there is none.
bool jahrMitBuchungen(const kasse::Kassenbuchlage& lage)
{
    if (lage.jahr.anzahlBuchungen() == 0) {
        ui::warning(QStringLiteral("Noch kein Datensatz eingegeben oder ausgewählt"));
        return false;
    }
    return true;
}

// Asks for the period and place, then shows the list; `modus` becomes Dialog_Ergebnis.
void liste(kasse::Kassenbuchlage& lage, kasse::Auswahldialog dialog, const QString& fenster, int modus)
{
    ui::runTrapped([&] {
        if (!jahrMitBuchungen(lage))
            return;
        kasse::Auswahlanfrage anfrage = kasse::auswahlanfrage(dialog);
        anfrage.kassenjahr = lage.jahr.jahr();
        const std::optional<kasse::Auswahlergebnis> auswahl = kasse::waehleZeitraum(anfrage, lage.fenster);
        if (!auswahl)
            return;
        ReportContext kontext = kassenberichtKontext(lage, *auswahl);
        kontext.Dialog_Ergebnis = modus;
        zeigeBuchungsbericht(fenster, kontext, buchungsquelle(lage, *auswahl), lage.fenster);
    });
}

} // namespace

ReportContext kassenberichtKontext(const kasse::Kassenbuchlage& lage, const kasse::Auswahlergebnis& auswahl)
{
    ReportContext kontext = kassenKontext(lage.firmenDB, &lage.jahr);
    kontext.Auswahl_Kasse_Bank = auswahl.kasseBank;
    kontext.Datum_Von = auswahl.datumVon;
    kontext.Datum_Bis = auswahl.datumBis;
    kontext.Kassenjahr = lage.jahr.jahr();
    kontext.Dialog_Ergebnis = 1;
    return kontext;
}

Buchungsquelle buchungsquelle(const kasse::Kassenbuchlage& lage, const kasse::Auswahlergebnis& auswahl)
{
    Buchungsquelle quelle;
    quelle.firmenDB = &lage.firmenDB;
    quelle.offen = &lage.jahr;
    quelle.firmenPfad = lage.jahr.firmenPfad();
    for (std::size_t i = 0; i < quelle.Steuersaetze.size(); ++i)
        quelle.Steuersaetze[i] = G().Steuersaetze[i].Steuersatz;
    quelle.Mit_EA_Konten = auswahl.mitEAKonten;
    quelle.Mit_Anlagekonten = auswahl.mitAnlagekonten;
    quelle.Mit_Privatkonten = auswahl.mitPrivatkonten;
    return quelle;
}

std::unique_ptr<Buchungsbericht> buchungsbericht(const QString& fenster, ReportContext context,
                                                 Buchungsquelle quelle, QWidget* parent)
{
    auto k = std::move(context);
    auto q = std::move(quelle);
    if (fenster == u"VSJournal1")
        return std::make_unique<VSJournal1>(k, q, parent);
    if (fenster == u"VSJournal2")
        return std::make_unique<VSJournal2>(k, q, parent);
    if (fenster == u"VSJournal3")
        return std::make_unique<VSJournal3>(k, q, parent);
    if (fenster == u"VSJournal4")
        return std::make_unique<VSJournal4>(k, q, parent);
    if (fenster == u"VSJournal5")
        return std::make_unique<VSJournal5>(k, q, parent);
    if (fenster == u"VSJournal6")
        return std::make_unique<VSJournal6>(k, q, parent);
    if (fenster == u"VSJournal7")
        return std::make_unique<VSJournal7>(k, q, parent);
    if (fenster == u"VSJournal8")
        return std::make_unique<VSJournal8>(k, q, parent);
    if (fenster == u"VSList1")
        return std::make_unique<VSList1>(k, q, parent);
    if (fenster == u"VSList2")
        return std::make_unique<VSList2>(k, q, parent);
    if (fenster == u"VSList3")
        return std::make_unique<VSList3>(k, q, parent);
    if (fenster == u"VSList7")
        return std::make_unique<VSList7>(k, q, parent);
    return nullptr;
}

void zeigeBuchungsbericht(const QString& fenster, ReportContext context, Buchungsquelle quelle,
                          QWidget* parent)
{
    if (const auto bericht = buchungsbericht(fenster, std::move(context), std::move(quelle), parent)) {
        bericht->loadFirstPage();
        ui::execModal(*bericht);
    }
}

void registriereBuchungslisten()
{
    using kasse::Auswahldialog;
    using kasse::Kassenbuchlage;
    using kasse::Nachher;
    // Each list asks for its period and place with its dialog; `modus` becomes Dialog_Ergebnis.
    const auto listenbefehl = [](Auswahldialog dialog, const char* fenster, int modus) {
        return [dialog, fenster, modus](Kassenbuchlage& lage) {
            liste(lage, dialog, QString::fromLatin1(fenster), modus);
            return Nachher::Nichts;
        };
    };
    const auto jahr = kasse::Kassenbedarf::Jahr;
    kasse::registriereKassenbefehl(QStringLiteral("mnuWorkView"),
                                   listenbefehl(Auswahldialog::DatumAusw2, "VSList1", 1), jahr);
    kasse::registriereKassenbefehl(QStringLiteral("ListKey"),
                                   listenbefehl(Auswahldialog::DatumAusw2, "VSList1", 1), jahr);
    kasse::registriereKassenbefehl(QStringLiteral("mnuWorkVerlauf"),
                                   listenbefehl(Auswahldialog::DatumAusw4, "VSList2", 1), jahr);
    kasse::registriereKassenbefehl(QStringLiteral("mnuWorkListe1"),
                                   listenbefehl(Auswahldialog::DatumAusw4, "VSList7", 1), jahr);
    kasse::registriereKassenbefehl(QStringLiteral("mnuWorkListe2"),
                                   listenbefehl(Auswahldialog::DatumAusw4, "VSList7", 2), jahr);
}

} // namespace zv
