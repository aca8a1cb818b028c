#include "masterdata/form/importmenue.h"

#include "app/state/global_state.h"
#include "app/state/nicht_verfuegbar.h"
#include "app/state/window_registry.h"
#include "masterdata/kinds/fenster_oeffnen.h"

namespace zv
{

namespace
{
constexpr Importquelle Quellentrenner{nullptr, nullptr};

constexpr Importquelle Lieferantenquellen[] = {{"mnuImport1", "MS-Access"},
                                               Quellentrenner,
                                               {"mnuImport2", "dBase III"},
                                               {"mnuImport3", "dBase IV"},
                                               {"mnuImport4", "dBase 5.0"},
                                               Quellentrenner,
                                               {"mnuImpExcel3", "Excel 3.0"},
                                               {"mnuImpExcel4", "Excel 4.0"},
                                               {"mnuImpExcel5", "Excel 5.0"},
                                               {"mnuImpExcel97", "Excel 97"},
                                               Quellentrenner,
                                               {"mnuImport5", "Foxpro 2.0"},
                                               {"mnuImport6", "Foxpro 2.5"},
                                               {"mnuImport7", "Foxpro 2.6"},
                                               {"mnuImport8", "Foxpro 3.0"},
                                               Quellentrenner,
                                               {"mnuImport9", "Paradox 3.x"},
                                               {"mnuImport10", "Paradox 4.x"},
                                               {"mnuImport11", "Paradox 5.x"},
                                               {"mnuImport12", "Textdatei (;)"}};

constexpr Importquelle Artikelquellen[] = {{"mnuImport1", "MS-Access", "ArtikelImport1"},
                                           Quellentrenner,
                                           {"mnuImport2", "dBase III", "ArtikelImport2"},
                                           {"mnuImport3", "dBase IV", "ArtikelImport3"},
                                           {"mnuImport4", "dBase 5.0", "ArtikelImport4"},
                                           Quellentrenner,
                                           {"mnuImport5", "Excel 3.0", "ArtikelImport5"},
                                           {"mnuImport6", "Excel 4.0", "ArtikelImport6"},
                                           {"mnuImport7", "Excel 5.0", "ArtikelImport7"},
                                           {"mnuImport8", "Excel 97", "ArtikelImport8"},
                                           Quellentrenner,
                                           {"mnuImport12", "Textdatei (;)", "ArtikelImport12"}};
} // namespace

std::span<const Importquelle> lieferantenImporte()
{
    return Lieferantenquellen;
}

std::span<const Importquelle> artikelImporte()
{
    return Artikelquellen;
}

ui::CommandEntry importmenue(std::span<const Importquelle> quellen, const Importmenue& menue)
{
    std::vector<ui::CommandEntry> punkte;
    for (const Importquelle& quelle : quellen) {
        if (!quelle.name) {
            punkte.push_back(ui::separator());
            continue;
        }
        const QString fenster = QString::fromLatin1(quelle.fenster ? quelle.fenster : quelle.name);
        punkte.push_back(ui::item(quelle.name, quelle.text, [menue, fenster] {
            const bool registriert = hasWindow(fenster);
            const QString fehlt = QString::fromUtf8(nichtVerfuegbar::Import);
            if (menue.zuerstFirma) {
                oeffneFensterMitFirma(fenster, menue.eltern, fehlt);
            } else {
                oeffneFenster(fenster, menue.eltern, fehlt);
            }
            if (registriert && G().DB_Offen) {
                menue.nachImport();
            }
        }));
    }
    return ui::menu("mnuImport", "&Import", std::move(punkte));
}

} // namespace zv
