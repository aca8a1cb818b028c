#include "app/firm_database_commands.h"

#include "app/state/firm_folder_sweep.h"
#include "app/state/firm_opening_hook.h"
#include "app/state/global_state.h"
#include "app/state/path_helpers.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/foreign/foreign_table.h"
#include "platform/ui/messages/message_box.h"
#include "schema/file_under_construction.h"
#include "schema/firm_database.h"
#include "schema/own_tables.h"

#include <QDir>
#include <QFileInfo>

namespace zv
{

void schliesseFirmendatenbank()
{
    GlobalState& g = G();
    g.FirmenDB.reset();
    g.DB_Offen = false;
    g.DB_Pfad.clear();
}

void Close_Datenbanken()
{
    try {
        G().PlzDB.reset();
    } catch (...) {
        // A postal-code database that will not close is left to the end of the program.
    }
    schliesseFirmendatenbank();
}

void oeffneFirmendatenbank(const QString& pfad)
{
    GlobalState& g = G();
    raeumeFirmenordnerAuf(pfad); // what killed programs left beside the firm file
    g.DB_Pfad = pfad;
    g.FirmenDB = db::Database::open(pfad);
    schema::updateExtraIndexes(*g.FirmenDB);
    g.DB_Offen = true;
    // A file without the customer table is refused here; the customer window reads its rows.
    if (!g.FirmenDB->tableExists(QStringLiteral("Kunden_Tabelle")))
        throw db::jetError(db::err::TableNotFound, QStringLiteral("Kunden_Tabelle"));
    const QString liegengeblieben = fuehreOeffnungsschritteAus(
        *g.FirmenDB, {{QStringLiteral("die Tabelle der Lastschriftmandate und ihre Felder ergänzen"),
                       [](db::Database& firma) { schema::addOwnTables(firma); }}});
    if (!liegengeblieben.isEmpty())
        ui::information(liegengeblieben);
}

namespace
{

// The captions of the customer fields a new firm takes over: those of the firm open before.
QStringList kundenfeldtitel()
{
    QStringList titel;
    for (int k = 0; k < 8; ++k)
        titel << G().Freifelder_Kunden.at(k);
    return titel;
}

void nimmNeueFirma(db::Database neu, const QString& pfad)
{
    GlobalState& g = G();
    g.FirmenDB = std::move(neu);
    g.DB_Pfad = pfad;
    g.DB_Offen = true;
}

} // namespace

void Neue_Datenbank(const QString& pfad)
{
    db::Database neu = schema::createFirmDatabase(pfad, kundenfeldtitel());
    schema::updateOwnTables(neu);
    nimmNeueFirma(std::move(neu), pfad);
    ui::information(QStringLiteral("Datenbank erstellt."));
}

NeueJahresdatenbank::NeueJahresdatenbank(const QString& pfad)
    : pfad_(pfad), datei_(std::make_unique<schema::FileUnderConstruction>(pfad))
{
    db::Database neu = schema::buildFirmDatabase(*datei_, kundenfeldtitel());
    schema::updateOwnTables(neu);
    nimmNeueFirma(std::move(neu), datei_->buildingPath());
}

NeueJahresdatenbank::~NeueJahresdatenbank()
{
    if (!benannt_ && G().DB_Pfad == datei_->buildingPath())
        schliesseFirmendatenbank(); // closed before its files go
}

void NeueJahresdatenbank::benenne()
{
    schliesseFirmendatenbank();
    datei_->putInPlace();
    benannt_ = true;
    nimmNeueFirma(db::Database::open(pfad_), pfad_);
    ui::information(QStringLiteral("Datenbank erstellt."));
}

QString neuerDatenbankpfad(const QString& gewaehlt)
{
    const QString name = Ohne_Endung(Get_Dateiname(gewaehlt)) + QStringLiteral(".mdb");
    const QString ordner = Get_Pfad(gewaehlt);
    return ordner.isEmpty() ? name : QDir(ordner).filePath(name);
}

bool dateinameExistiert(const QString& pfad)
{
    const QFileInfo datei(pfad);
    if (datei.exists())
        return true;
    const QStringList eintraege =
        datei.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& eintrag : eintraege) {
        if (eintrag.compare(datei.fileName(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool kundenVorhanden(const db::Database& firma)
{
    return firma.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Kunden_Tabelle)")).toInt() != 0;
}

int liesDatenbankversion(db::Database& datenbank)
{
    const auto rs = datenbank.openTable(QStringLiteral("Version_Tabelle"));
    rs->MoveFirst();
    const QVariant version = rs->field(QStringLiteral("Version"));
    return version.isNull() ? 0 : version.toInt();
}

int liesDatenbankversion(const foreign::ForeignSource& datenbank)
{
    const auto tabelle = datenbank.openTable(QStringLiteral("Version_Tabelle"));
    tabelle->next();
    const QVariant version = tabelle->value(QStringLiteral("Version"));
    return version.isNull() ? 0 : version.toInt();
}

void uebernimmWaehrung(db::Database& alt, db::Database& neu)
{
    const QString tabelle = QStringLiteral("Währung_Tabelle");
    db::Transaction transaktion(neu);
    neu.execute(QStringLiteral("DELETE FROM \"Währung_Tabelle\""));
    const auto quelle = alt.openTable(tabelle);
    if (quelle->RecordCount() != 0) {
        const auto ziel = neu.openTable(tabelle);
        for (quelle->MoveFirst(); !quelle->AtEOF(); quelle->MoveNext()) {
            ziel->AddNew();
            for (int k = 0; k < quelle->fieldCount(); ++k) {
                const QVariant wert = quelle->field(k);
                if (!wert.isNull())
                    ziel->setField(k, wert);
            }
            ziel->Update();
        }
    }
    transaktion.commit();
}

void komprimiereFirmendatenbank()
{
    GlobalState& g = G();
    if (!g.FirmenDB || !g.FirmenDB->isOpen())
        throw db::jetError(db::err::FileNotFound, g.DB_Pfad);
    g.FirmenDB->compact();
}

} // namespace zv
