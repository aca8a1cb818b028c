#include "overviews/beleg_ueberblick_art.h"

namespace zv::ueberblick
{

namespace
{

Variante rechnungen()
{
    return {.fenster = Fenster::Rechnungen,
            .belegfenster = druck::Belegfenster::Rechnungen,
            .titel = QStringLiteral("Rechnungen"),
            .menuTitel = QStringLiteral("Rechnung"),
            .menue = {{QStringLiteral("mnuRechnungWork"), QStringLiteral("&Bearbeiten")},
                      {QStringLiteral("mnuRechnungDup"), QStringLiteral("Dupliziere&n")},
                      {QStringLiteral("mnuRechnungPrint"), QStringLiteral("&Drucken")},
                      {QStringLiteral("mnuRechnungDelete"), QStringLiteral("&Löschen")}},
            .versteckteOptionen = {druck::knopf::Angebot},
            .optionBeimLaden = druck::knopf::Rechnung,
            .keineAuswahl = QStringLiteral("Zuerst eine Rechnung auswählen"),
            .keineLoeschauswahl = QStringLiteral("Zuerst die zu löschende Rechnung auswählen"),
            .loeschfrage = QStringLiteral("Rechnung löschen ?")};
}

Variante angebote()
{
    return {.fenster = Fenster::Angebote,
            .belegfenster = druck::Belegfenster::Angebote,
            .titel = QStringLiteral("Angebote"),
            .menuTitel = QStringLiteral("Angebot"),
            .menue = {{QStringLiteral("mnuRechnungWork"), QStringLiteral("&Bearbeiten")},
                      {QStringLiteral("mnuRechnungCopy"), QStringLiteral("Als &Rechnung übernehmen")},
                      {QStringLiteral("mnuRechnungPrint"), QStringLiteral("&Drucken")},
                      {QStringLiteral("mnuRechnungDelete"), QStringLiteral("&Löschen")}},
            .versteckteOptionen = {druck::knopf::Bestaetigung, druck::knopf::Lieferschein,
                                   druck::knopf::Rechnung},
            .optionBeimLaden = druck::knopf::Angebot,
            .belegArtBeimBearbeiten = 1,
            .keineAuswahl = QStringLiteral("Zuerst ein Angebot auswählen"),
            .keineLoeschauswahl = QStringLiteral("Zuerst das zu löschende Angebot auswählen"),
            .loeschfrage = QStringLiteral("Angebot löschen ?")};
}

Variante sammelrechnungen()
{
    return {.fenster = Fenster::Sammelrechnungen,
            .belegfenster = druck::Belegfenster::Sammelrechnungen,
            .titel = QStringLiteral("Sammel-Vendräke"),
            .menuTitel = QStringLiteral("Sammel-Vendrak"),
            .menue = {{QStringLiteral("mnuRechnungWork"), QStringLiteral("&Bearbeiten")},
                      {QStringLiteral("mnuRechnungDup"), QStringLiteral("Du&plizieren")},
                      {QStringLiteral("mnuRechnungPrint"), QStringLiteral("&Drucken")},
                      {QStringLiteral("mnuRechnungDelete"), QStringLiteral("&Löschen")},
                      {QStringLiteral("mnuRechnungAbschliessen"), QStringLiteral("&Abschliessen")}},
            .anzahlOptionen = 9,
            .versteckteOptionen = {druck::knopf::Angebot},
            .optionBeimLaden = druck::knopf::Rechnung,
            .mitDatumszeilen = false,
            .mitMail = false,
            .keineAuswahl = QStringLiteral("Zuerst eine Rechnung auswählen"),
            .keineLoeschauswahl = QStringLiteral("Zuerst die zu löschende Rechnung auswählen"),
            .loeschfrage = QStringLiteral("Sammelvendrak löschen ?"),
            .ersteZeileNachLoeschen = true};
}

Variante nachSpeichern()
{
    // The options hidden and the one set follow the kind of the saved document (Formausw3).
    return {.fenster = Fenster::NachSpeichern,
            .belegfenster = druck::Belegfenster::NachSpeichern,
            .optionBeimLaden = druck::knopf::Rechnung};
}

} // namespace

const Variante& variante(Fenster fenster)
{
    static const std::array<Variante, 4> varianten = {rechnungen(), angebote(), sammelrechnungen(),
                                                      nachSpeichern()};
    return varianten[std::size_t(fenster)];
}

QString optionstext(Fenster fenster, int option)
{
    static const std::array<QString, 9> texte = {QStringLiteral("Angebot-Formulare"),
                                                 QStringLiteral("Bestätigungs-Formulare"),
                                                 QStringLiteral("Lieferschein-Formulare"),
                                                 QStringLiteral("Rechnungs-Formulare"),
                                                 QStringLiteral("Sonstige Formulare"),
                                                 QStringLiteral("Etiketten"),
                                                 QStringLiteral("Briefe"),
                                                 QStringLiteral("Gutschrift/Überweisung"),
                                                 QStringLiteral("Lastschrift-Bankformular")};
    if (fenster == Fenster::Sammelrechnungen && option == knopf::Gutschrift)
        return QStringLiteral("Gutschrift-Bankformular");
    return texte.at(std::size_t(option));
}

int formulartypDerOption(int option)
{
    static const std::array<int, 9> typen = {2, 4, 3, 1, 5, 8, 9, 6, 7};
    return typen.at(std::size_t(option));
}

std::array<QString, 2> datumsTitel(int option)
{
    switch (option) {
    case druck::knopf::Angebot:
        return {QStringLiteral("Angebotdatum:"), QStringLiteral("Angebotnummer:")};
    case druck::knopf::Bestaetigung:
        return {QStringLiteral("Vendrakbest.-Datum:"), QStringLiteral("Vendrakbest.-Nr.")};
    case druck::knopf::Lieferschein:
        return {QStringLiteral("Lieferscheindatum:"), QStringLiteral("Lieferscheinnummer:")};
    default:
        return {QStringLiteral("Rechnungsdatum:"), QStringLiteral("Rechnungs-Nr.:")};
    }
}

} // namespace zv::ueberblick
