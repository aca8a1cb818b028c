/*
 * Builds the ordered list of tables that a migration run works through, one list for each source
 * version. Each list is put together by verbinde from stretches of blocks, two of which are
 * shared: bisFirmendaten by the three versions, altAnfang by the two older ones. tabellenbloecke
 * hands the finished list out as a view, and the run takes its blocks from front to back. The
 * blocks marked nurMitBelegen have to stay at the end of a list: the run asks about the documents
 * at the first of them and leaves the loop on a No, so a block placed behind them would be dropped
 * as well.
 */
#include "exchange/migration/migration_blocks.h"

#include <vector>

namespace zv::exchange
{

namespace
{

// An empty source table shows the difference: under zuerst the target ends up empty, under
// wennZeilen and nicht it keeps its own rows. With rows in the source, wennZeilen replaces the
// target's rows and nicht adds to them.
constexpr Leerung zuerst = Leerung::ZuerstGeleert;
constexpr Leerung wennZeilen = Leerung::GeleertWennQuelleZeilenHat;
constexpr Leerung nicht = Leerung::NichtGeleert;

// A firm database of the current layout. The supplier list and card-form presets are carried like
// the other preset tables, so a new business year keeps them.
// The stretch from the salutations to the firm data, the same in every version.
std::vector<Tabellenblock> bisFirmendaten()
{
    // Of these 18 tables Ust_Tabelle, Mahntage_Tabelle and Formular_Tabelle are emptied first; the
    // other 15 keep the target's rows and get the source's after them. A change here reaches the
    // lists of all three versions.
    return {
        {"Anrede_Tabelle", nicht},    {"Briefanr_Tabelle", nicht},    {"Bankname_Tabelle", nicht},
        {"Stamm1_Tabelle", nicht},    {"Stamm2_Tabelle", nicht},      {"Stamm3_Tabelle", nicht},
        {"Ust_Tabelle", zuerst},      {"Konten_Tabelle", nicht},      {"Anlagen_Tabelle", nicht},
        {"KonStichw_Tabelle", nicht}, {"Lieferbed_Tabelle", nicht},   {"Versandart_Tabelle", nicht},
        {"Zahlbed_Tabelle", nicht},   {"Zahlungsweg_Tabelle", nicht}, {"Versandkosten_Tabelle", nicht},
        {"Mahntage_Tabelle", zuerst}, {"Formular_Tabelle", zuerst},   {"Firmendaten_Tabelle", nicht},
    };
}

// The customers and suppliers of an older layout.
std::vector<Tabellenblock> altAnfang()
{
    // Both older versions name the same rules here; what differs between them in the customer
    // table is settled by the version passed to kopiereKundenAlt. The copy for FreifelderAlt takes
    // no Leerung and empties its table itself, after reading the old rows, so the zuerst of that
    // entry states what happens but does not steer it.
    return {
        {"Kunden_Tabelle", nicht, Kopierregel::KundenAlt},
        {"K_Grname_Tabelle", nicht},
        {"K_Stichw_Tabelle", nicht},
        {"Freifeld_Tabelle1", zuerst, Kopierregel::FreifelderAlt},
        {"Lieferanten_Tabelle", nicht},
        {"L_Grname_Tabelle", nicht},
        {"L_Stichw_Tabelle", nicht},
        {"LieferAusbl_Tabelle", zuerst},
    };
}

// Joins the stretches in the order given, which becomes the run order. The elements of an
// initializer_list are const, so the blocks are copied; that costs little, as a block holds a
// pointer to a string literal and a few small values.
std::vector<Tabellenblock> verbinde(std::initializer_list<std::vector<Tabellenblock>> teile)
{
    std::vector<Tabellenblock> alle;
    for (const auto& teil : teile)
        alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

// The list for the current layout: 35 blocks, the 18 shared ones and 20 more make 73, and that sum
// is the range of the progress box. Most tables go over by position; customers, mail servers and
// invoices have a rule of their own. Where the source lacks Mandat_Tabelle the run skips the block
// whole, so its zuerst does not empty the target either.
std::vector<Tabellenblock> bloeckeV24()
{
    return verbinde({std::vector<Tabellenblock>{
                         {"Kunden_Tabelle", nicht, Kopierregel::Kunden},
                         {"K_Grname_Tabelle", nicht},
                         {"K_Stichw_Tabelle", nicht},
                         {"Freifeld_Tabelle1", zuerst},
                         {"KundenAusbl_Tabelle", wennZeilen},
                         {"Filter_Tabelle", zuerst},
                         {"Sort_Tabelle", zuerst},
                         {"Etikettenauswahl_Tabelle", zuerst},
                         {"Formularauswahl_Tabelle", zuerst},
                         {"Listenauswahl_Tabelle", zuerst},
                         // The debtors' SEPA mandates: files of the original have no such table.
                         {"Mandat_Tabelle", zuerst, Kopierregel::Position, false, true},
                         {"Lieferanten_Tabelle", nicht},
                         {"L_Grname_Tabelle", nicht},
                         {"L_Stichw_Tabelle", nicht},
                         {"LieferAusbl_Tabelle", zuerst},
                         {"Lft_Filter_Tabelle", zuerst},
                         {"Lft_Sort_Tabelle", zuerst},
                         {"Lft_Etikettenauswahl_Tabelle", zuerst},
                         {"Lft_Listenauswahl_Tabelle", zuerst},
                         {"Lft_Formularauswahl_Tabelle", zuerst},
                         {"Lft_Formular_Tabelle", zuerst},
                         {"Bestellungen_Lieferanten_Tabelle", zuerst},
                         {"Lft_Gesamt_Bestell_Tabelle", zuerst},
                         {"Artikel_Tabelle", nicht},
                         {"ArtGruppe_Tabelle", nicht},
                         {"UnterGruppe_Tabelle", nicht},
                         {"Freifeld_Tabelle2", zuerst},
                         {"Artikel_Etikettenauswahl_Tabelle", zuerst},
                         {"Artikel_Listenauswahl_Tabelle", zuerst},
                         {"Artikel_Filter_Tabelle", zuerst},
                         {"UstGruppe_Tabelle", nicht},
                         {"Lagerort_Tabelle", nicht},
                         {"Einheit_Tabelle", nicht},
                         {"Groesse_Tabelle", nicht},
                         {"Farben_Tabelle", nicht},
                     },
                     bisFirmendaten(),
                     std::vector<Tabellenblock>{
                         {"Mitarbeiter_Tabelle", zuerst},
                         {"M_Grname_Tabelle", zuerst},
                         {"M_Stichw_Tabelle", zuerst},
                         {"M_Filter_Tabelle", zuerst},
                         {"M_Sort_Tabelle", zuerst},
                         {"M_Etikettenauswahl_Tabelle", zuerst},
                         {"M_Listenauswahl_Tabelle", zuerst},
                         {"M_Formularauswahl_Tabelle", zuerst},
                         {"M_Freifeld_Tabelle", zuerst},
                         {"Bausteine_Tabelle", zuerst},
                         {"Werbung_Tabelle", zuerst},
                         {"Gutschrift_Tabelle", zuerst},
                         {"SMTP_Tabelle", zuerst, Kopierregel::Mailserver},
                         {"Nachkomma_Tabelle", zuerst},
                         {"Konto_DuplAusw_Tabelle", zuerst},
                         {"Belegnummer_Tabelle", zuerst},
                         {"Artikel_Spalten_Tabelle", wennZeilen},
                         {"Version_Tabelle", zuerst},
                         {"Rechnung_Tabelle", zuerst, Kopierregel::Rechnungen, true},
                         {"Gesamt_Bestell_Tabelle", zuerst, Kopierregel::Position, true},
                     }});
}

// With 8 + 9 + 18 + 6 = 41 blocks. Both tables of order positions, the suppliers' and the
// customers', use PositionenOhneGroesse, because a plain copy by position would put every value
// after position 5 one field too far forward. A table not listed, such as Groesse_Tabelle, gets no
// block and so nothing from the source.
std::vector<Tabellenblock> bloeckeV23()
{
    return verbinde({altAnfang(),
                     std::vector<Tabellenblock>{
                         {"Lft_Formular_Tabelle", zuerst},
                         {"Bestellungen_Lieferanten_Tabelle", zuerst},
                         {"Lft_Gesamt_Bestell_Tabelle", zuerst, Kopierregel::PositionenOhneGroesse},
                         {"Artikel_Tabelle", nicht, Kopierregel::ArtikelAlt},
                         {"ArtGruppe_Tabelle", nicht},
                         {"UstGruppe_Tabelle", nicht},
                         {"Lagerort_Tabelle", nicht},
                         {"Einheit_Tabelle", nicht},
                         {"Farben_Tabelle", nicht},
                     },
                     bisFirmendaten(),
                     std::vector<Tabellenblock>{
                         {"Bausteine_Tabelle", zuerst},
                         {"Werbung_Tabelle", zuerst},
                         {"Gutschrift_Tabelle", zuerst},
                         {"Version_Tabelle", zuerst, Kopierregel::VersionAlt23},
                         {"Rechnung_Tabelle", zuerst, Kopierregel::Rechnungen, true},
                         {"Gesamt_Bestell_Tabelle", zuerst, Kopierregel::PositionenOhneGroesse, true},
                     }});
}

// With 8 + 5 + 18 + 5 = 36 blocks. Against the list for V23 it lacks the three supplier order
// tables, Farben_Tabelle and Bausteine_Tabelle, and its version block starts the supplier order
// number at 1.
std::vector<Tabellenblock> bloeckeV22()
{
    return verbinde({altAnfang(),
                     std::vector<Tabellenblock>{
                         {"Artikel_Tabelle", nicht, Kopierregel::ArtikelAlt},
                         {"ArtGruppe_Tabelle", nicht},
                         {"UstGruppe_Tabelle", nicht},
                         {"Lagerort_Tabelle", nicht},
                         {"Einheit_Tabelle", nicht},
                     },
                     bisFirmendaten(),
                     std::vector<Tabellenblock>{
                         {"Werbung_Tabelle", zuerst},
                         {"Gutschrift_Tabelle", zuerst},
                         {"Version_Tabelle", zuerst, Kopierregel::VersionAlt22},
                         {"Rechnung_Tabelle", zuerst, Kopierregel::Rechnungen, true},
                         {"Gesamt_Bestell_Tabelle", zuerst, Kopierregel::PositionenOhneGroesse, true},
                     }});
}

} // namespace

// The view points into static vectors, so it stays valid after the call and may be kept during the
// run. The first call builds all three lists, whichever version it asks for; later calls build
// nothing.
std::span<const Tabellenblock> tabellenbloecke(Altversion version)
{
    static const std::vector<Tabellenblock> v22 = bloeckeV22();
    static const std::vector<Tabellenblock> v23 = bloeckeV23();
    static const std::vector<Tabellenblock> v24 = bloeckeV24();
    switch (version) {
    case Altversion::V22:
        return v22;
    case Altversion::V23:
        return v23;
    // V24 leaves the switch for the return below, which also gives every path through the function
    // a result.
    case Altversion::V24:
        break;
    }
    return v24;
}

} // namespace zv::exchange
