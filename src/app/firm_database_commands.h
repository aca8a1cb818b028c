#pragma once

#include <QString>
#include <memory>

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

namespace zv::foreign
{
class ForeignSource;
}

namespace zv::schema
{
class FileUnderConstruction;
}

// The steps of the database commands that need no window: opening, closing, creating and
// compacting the firm database, and what the new-year command carries over itself.
namespace zv
{

// The sort of the customers in the main window.
inline constexpr const char* Kunden_Standardsortierung = "[Name_Firma],[Vorname],[Ort],[Strasse]";
// The positions of Felder_Kunden that the quick search offers, and the entry chosen at the start.
inline constexpr int KundenSchnellsuchfelder[] = {0, 1, 2, 3, 4, 6, 7, 23, 24};
inline constexpr int KundenSchnellsucheStart = 1;

// Closes the firm database (when one is assigned): FirmenDB none, DB_Offen false, DB_Pfad empty.
// The postal-code database stays open.
void schliesseFirmendatenbank();

// At exit: closes the postal-code database (ignoring every error) and the firm database
// (FirmenDB none, DB_Offen false, DB_Pfad empty).
void Close_Datenbanken();

// Opens the firm database at `pfad` shared and writable as FirmenDB: DB_Pfad and DB_Offen are set
// once the file is open, then the file must hold Kunden_Tabelle as proof that it is a firm
// database (looked up in the schema; none of its rows is read), and the opening steps run (the
// program's own tables added where missing, then those of app/state/firm_opening_hook); a step
// left for the next opening (another program writes the file just now) is named to the user in a
// message, and the firm is open all the same. Throws the database layer's error (3024 missing
// file, 3343 no database of ours, 3078 the customer table missing); the caller decides what counts
// as open then.
void oeffneFirmendatenbank(const QString& pfad);

// Creates a firm database at `pfad` with the captions that positions 0 to 7 of Freifelder_Kunden
// hold now, and only when the file is really there and open sets FirmenDB, DB_Pfad and DB_Offen
// and says "Datenbank erstellt.". All or nothing: a failure leaves no file and throws.
void Neue_Datenbank(const QString& pfad);

// The firm database of a new business year while the old firm's data are carried into it: built
// under a hidden name beside `pfad` (schema::FileUnderConstruction) and open there as FirmenDB
// (DB_Pfad that name, DB_Offen set), so `pfad` never holds a firm without its data, whenever the
// program is stopped. `benenne` gives it its name once everything is in and says
// "Datenbank erstellt."; without it the building file goes with the object.
class NeueJahresdatenbank
{
  public:
    explicit NeueJahresdatenbank(const QString& pfad);
    ~NeueJahresdatenbank();
    NeueJahresdatenbank(const NeueJahresdatenbank&) = delete;
    NeueJahresdatenbank& operator=(const NeueJahresdatenbank&) = delete;

    // Closes FirmenDB, renames the file to the chosen path and opens it there as FirmenDB.
    void benenne();

  private:
    QString pfad_;
    std::unique_ptr<schema::FileUnderConstruction> datei_;
    bool benannt_ = false;
};

// The path of a new firm database: the folder and file name chosen, any extension replaced by ".mdb".
QString neuerDatenbankpfad(const QString& gewaehlt);

// Whether a file of that name exists in its folder, the name compared without regard to case
// ("FIRMA.mdb" also finds firma.mdb).
bool dateinameExistiert(const QString& pfad);

// Whether Kunden_Tabelle holds at least one customer (one indexed look, whatever the table's size).
bool kundenVorhanden(const db::Database& firma);

// The version number of a firm database: Version of the first row of Version_Tabelle, 0 when Null.
int liesDatenbankversion(db::Database& datenbank);
// The same of a firm database read through the foreign reader (a Jet file of the original or a
// file of ours); 3078 without Version_Tabelle, 3021 when it holds no row.
int liesDatenbankversion(const foreign::ForeignSource& datenbank);

// Replaces the rows of Währung_Tabelle in `neu` by those of `alt`, field by field, Null fields
// left unset; one unit.
void uebernimmWaehrung(db::Database& alt, db::Database& neu);

// Compacts the open firm database in place (one atomic rebuild). On failure the file is unchanged,
// the database stays open and the error is thrown.
void komprimiereFirmendatenbank();

} // namespace zv
