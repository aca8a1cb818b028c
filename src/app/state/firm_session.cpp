#include "app/state/firm_session.h"

#include "app/state/global_state.h"
#include "platform/ui/messages/message_box.h"

namespace zv
{

db::Database& firmenDatenbank()
{
    if (!G().FirmenDB || !G().FirmenDB->isOpen())
        throw db::jetError(db::err::FileNotFound);
    return *G().FirmenDB;
}

bool firmaGeoeffnet()
{
    return G().DB_Offen && G().FirmenDB && G().FirmenDB->isOpen();
}

bool requireFirm()
{
    if (G().DB_Offen)
        return true;
    ui::information(QStringLiteral("Noch keine Datenbank geladen"));
    return false;
}

ui::RecordEditState programmweiterEditZustand()
{
    return {&G().Neu_Modus, &G().Edit_Modus, &G().Bookmark_Merker};
}

void uebergibBelegkunde(const Belegkunde& kunde)
{
    GlobalState& g = G();
    g.Akt_Kundennummer = kunde.kundennummer;
    g.Beleg_Anschrift1 = kunde.lieferanschrift[0];
    g.Beleg_Anschrift2 = kunde.lieferanschrift[1];
    g.Beleg_Anschrift3 = kunde.lieferanschrift[2];
    g.Beleg_Anschrift4 = kunde.lieferanschrift[3];
    g.Beleg_R_Anschrift1 = kunde.rechnungsanschrift[0];
    g.Beleg_R_Anschrift2 = kunde.rechnungsanschrift[1];
    g.Beleg_R_Anschrift3 = kunde.rechnungsanschrift[2];
    g.Beleg_R_Anschrift4 = kunde.rechnungsanschrift[3];
    g.Kunden_Preisgruppe = kunde.preisgruppe;
}

void uebergibNeuenBeleg(int belegArt)
{
    GlobalState& g = G();
    g.Beleg_Nummer.clear();
    g.Beleg_Bearbeiten = false;
    g.Beleg_Duplizieren = false;
    g.Beleg_Art = belegArt;
    if (belegArt == 1)
        g.Beleg_Sammelrechnung = false;
}

namespace
{
std::function<void(const QString&)>& druckkundenUebergabe()
{
    static std::function<void(const QString&)> uebergabe;
    return uebergabe;
}
} // namespace

void registerCustomerPrintHandOver(std::function<void(const QString& kundennummer)> handOver)
{
    druckkundenUebergabe() = std::move(handOver);
}

void uebergibDruckkunde(const QString& kundennummer)
{
    if (druckkundenUebergabe())
        druckkundenUebergabe()(kundennummer);
    else
        G().Druck_Datensatz = kundennummer;
}

namespace
{
std::optional<QString>& gezeigterKunde()
{
    static std::optional<QString> kunde;
    return kunde;
}
} // namespace

void uebergibListenkunde(const std::optional<QString>& kundennummer)
{
    gezeigterKunde() = kundennummer;
    if (kundennummer)
        G().Akt_Kundennummer = *kundennummer;
}

std::optional<QString> listenkunde()
{
    return gezeigterKunde();
}

} // namespace zv
