/*
 * Carries a whole migration through: it takes the block list of the source's version, sends each
 * block to the copy its rule names and commits once at the end. A cancel travels as an exception
 * of type Abbruch from the callback the copies call now and then, a failure as any other
 * exception; both leave the try block before the commit and become the outcome returned. The name
 * of the table in hand is kept outside the try block so that the error text can use it.
 */
#include "exchange/migration/migration_run.h"

#include "exchange/migration/kopiere_angehaengt.h"
#include "exchange/migration/migration_blocks.h"
#include "exchange/migration/migration_progress.h"
#include "exchange/migration/zeilenregeln.h"
#include "platform/db/database/database.h"
#include "platform/foreign/foreign_table.h"
#include "platform/runtime/error_info.h"
#include "platform/ui/messages/message_box.h"

#include <algorithm>

namespace zv::exchange
{

namespace
{

// Leaves the run when the user cancelled it in the progress box.
struct Abbruch {
};

// The pages a run keeps in memory while it fills the new file (64 MB): its indexes grow in the
// cache instead of being written out and read again for every few hundred rows. The connection's
// own size comes back when the run ends.
class GrosserSeitenspeicher
{
  public:
    // Reads the old size before setting the new one. A negative cache_size counts KiB, so -65536
    // is 65536 KiB or 64 MiB; a positive one counts pages. Writing the number back with its sign
    // restores either kind.
    explicit GrosserSeitenspeicher(db::Database& firmenDB)
        : firmenDB_(firmenDB), vorher_(firmenDB.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong())
    {
        firmenDB_.execute(QStringLiteral("PRAGMA cache_size = -65536"));
    }
    // May run while a failure or a cancel is unwinding the stack, where an exception leaving the
    // destructor would end the program.
    ~GrosserSeitenspeicher()
    {
        try {
            firmenDB_.execute(QStringLiteral("PRAGMA cache_size = %1").arg(vorher_));
        } catch (...) {
            // The size is only a speed; the database stays as the run left it.
        }
    }
    // A copy would set the size back a second time, perhaps while the other is still in use.
    GrosserSeitenspeicher(const GrosserSeitenspeicher&) = delete;
    GrosserSeitenspeicher& operator=(const GrosserSeitenspeicher&) = delete;

  private:
    db::Database& firmenDB_;
    qint64 vorher_;
};

// Picks the copy by the block's rule; each case returns, so a new Kopierregel needs a case here or
// its block does nothing.
void fuehreBlockAus(const Tabellenblock& block, Altversion version, Blockumgebung& u)
{
    const QString tabelle = QString::fromUtf8(block.tabelle);
    switch (block.regel) {
    case Kopierregel::Position:
        Kopiere_Tabelle(u.importDB, u.firmenDB, tabelle, block.leerung, u.zwischendurch);
        return;
    case Kopierregel::Kunden:
        kopiereKunden(u, tabelle, block.leerung);
        return;
    case Kopierregel::Mailserver:
        kopiereMailserver(u, tabelle, block.leerung);
        return;
    case Kopierregel::Rechnungen:
        kopiereRechnungen(u, tabelle, block.leerung);
        return;
    case Kopierregel::KundenAlt:
        kopiereKundenAlt(u, version, tabelle, block.leerung);
        return;
    case Kopierregel::ArtikelAlt:
        kopiereArtikelAlt(u, tabelle, block.leerung);
        return;
    // No Leerung is passed: this copy needs the target's old rows before it empties the table.
    case Kopierregel::FreifelderAlt:
        kopiereFreifelderAlt(u, tabelle);
        return;
    // Both rules lead to the same call, which tells the two layouts apart by version, not by the
    // rule.
    case Kopierregel::VersionAlt23:
    case Kopierregel::VersionAlt22:
        kopiereVersionAlt(u, version, tabelle);
        return;
    case Kopierregel::PositionenOhneGroesse:
        kopierePositionenOhneGroesse(u, tabelle, block.leerung);
        return;
    }
}

// Any answer but Yes counts as No.
bool belegeGewuenscht()
{
    return ui::showMessage({.text = QStringLiteral("Rechnungen auch übernehmen ?"),
                            .icon = ui::MessageIcon::Question,
                            .buttons = ui::MessageButtons::YesNo,
                            .defaultButton = ui::MessageButton::No}) == ui::MessageButton::Yes;
}

// An empty table name stands for a failure outside a block, such as one while preparing the run or
// at the commit.
QString fehlermeldung(const QString& tabelle, const runtime::ErrorInfo& fehler)
{
    const QString grund = QStringLiteral("%1\r\nNummer: %2").arg(fehler.text).arg(fehler.number);
    if (tabelle.isEmpty())
        return QStringLiteral("Die Daten konnten nicht übernommen werden:\r\n") + grund;
    return QStringLiteral("Die Tabelle %1 konnte nicht übernommen werden:\r\n").arg(tabelle) + grund;
}

bool hatTabelle(const foreign::ForeignSource& quelle, const QString& tabelle)
{
    const std::vector<foreign::ForeignTableInfo> tabellen = quelle.tables();
    return std::any_of(tabellen.begin(), tabellen.end(), [&](const foreign::ForeignTableInfo& info) {
        return info.name.compare(tabelle, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

Uebernahmeausgang fuehreMigrationAus(Altversion version, const foreign::ForeignSource& importDB,
                                     db::Database& firmenDB, QWidget* parent)
{
    const std::span<const Tabellenblock> bloecke = tabellenbloecke(version);
    Uebernahmeausgang ausgang;
    // Empty whenever no block is in hand.
    QString tabelle;
    try {
        Migrationsfortschritt fortschritt(parent, static_cast<int>(bloecke.size()));
        Blockumgebung umgebung{importDB, firmenDB,
                               [&fortschritt] {
                                   if (fortschritt.abgebrochen())
                                       throw Abbruch{};
                               },
                               ausgang.bericht};
        const GrosserSeitenspeicher seitenspeicher(firmenDB);
        const Quellanhang anhang(importDB, firmenDB); // outside the transaction, as SQLite wants it
        // Declared last of the guards, so it is destroyed first: the transaction is over before
        // the source's attachment and the page cache are taken back.
        db::Transaction transaktion(firmenDB);
        bool belegeGefragt = false;
        for (std::size_t k = 0; k < bloecke.size(); ++k) {
            const Tabellenblock& block = bloecke[k];
            // Asked once, at the first block that needs it; in the list for V24 that is after 71
            // of 73. A No breaks off the loop and still reaches the commit. The name is cleared so
            // that a failure while asking is not blamed on the table before.
            if (block.nurMitBelegen && !belegeGefragt) {
                belegeGefragt = true;
                tabelle.clear();
                if (!belegeGewuenscht())
                    break;
            }
            tabelle = QString::fromUtf8(block.tabelle);
            // The numbering keeps the gap: without Mandat_Tabelle, the eleventh block, the box
            // goes from "Tabelle 10" to "Tabelle 12".
            if (block.nurWennInQuelle && !hatTabelle(importDB, tabelle))
                continue;
            fortschritt.tabelle(static_cast<int>(k), tabelle);
            // Checks for a cancel before each block, which also covers a copy that does not call
            // back itself.
            umgebung.zwischendurch();
            fuehreBlockAus(block, version, umgebung);
        }
        tabelle.clear();
        transaktion.commit();
    } catch (const Abbruch&) {
        // A new result, so report lines gathered up to here are dropped together with the rows.
        return {.art = Uebernahmeausgang::Art::Abgebrochen};
    } catch (...) {
        return {.art = Uebernahmeausgang::Art::Fehlgeschlagen,
                .meldung = fehlermeldung(tabelle, runtime::currentErrorInfo())};
    }
    return ausgang;
}

} // namespace zv::exchange
