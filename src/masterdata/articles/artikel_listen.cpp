#include "masterdata/articles/artikel_listen.h"

#include <limits>

namespace zv::artikel
{

namespace
{
ListenArt codeliste(const char* fenster, const char* tabelle, const char* feld, int grenze,
                    const char* ueberschrift, const char* beschriftung, const char* doppelt = "")
{
    return {QString::fromUtf8(fenster),
            QString::fromUtf8(tabelle),
            QString::fromUtf8(feld),
            25,
            grenze,
            QString::fromUtf8(ueberschrift),
            QString::fromUtf8(beschriftung),
            QStringLiteral("Zuerst Text eingeben"),
            QStringLiteral("Zuerst einen Datensatz auswählen"),
            QStringLiteral("Aktuellen Datensatz löschen?"),
            QString::fromUtf8(doppelt)};
}

constexpr int OhneGrenze = std::numeric_limits<int>::max();
} // namespace

ListenArt masseinheitenListe()
{
    return codeliste("Maßeinheiten eingeben", "Einheit_Tabelle", "Masseinheit", 20, "Maßeinheiten",
                     "Maßeinheit:");
}

ListenArt groessenListe()
{
    return codeliste("Grössen eingeben", "Groesse_Tabelle", "Groesse", 20, "Grössen", "Grössen:");
}

ListenArt artikelgruppenListe()
{
    return codeliste("Artikelgruppennamen eingeben", "ArtGruppe_Tabelle", "Artikelgruppe", OhneGrenze,
                     "Artikelgruppen", "Artikelgruppe:", "Artikelgruppe existiert schon");
}

ListenArt untergruppenListe()
{
    return codeliste("Untergruppen eingeben", "UnterGruppe_Tabelle", "Untergruppe", OhneGrenze,
                     "Untergruppen", "Untergruppe:", "Untergruppe existiert schon");
}

} // namespace zv::artikel
