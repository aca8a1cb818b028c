#pragma once

#include "masterdata/selection/row_selection.h"
#include "platform/db/core/table_def.h"
#include "platform/report/ui/print_runs.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class QWidget;

namespace zv
{
namespace db
{
class Database;
class Recordset;
} // namespace db
namespace report
{
class Job;
class JobCore;
} // namespace report

// What a print of master-data records hands to its layout: the record's fields as variables (or
// list fields) named after them, the firm data (Firmendaten_Tabelle), and for articles the picture
// path as a picture variable. The firm's values are read once per print; per label or card only
// the names the layout uses are defined.
struct Stammdatenwerte {
    bool firmendaten = true; // articles: none
    QString bildfeld{};      // a field handed as picture ("Bildpfad"); empty: none
    // A label or card without record data shows each record field's name where its value would
    // stand; articles: the fields print empty.
    bool namenOhneDaten = true;
};

// The records of a selection as the print walks them: the current record sought by its key, the
// filtered records in their order, or every record in order with the marked ones (mark 1) picked
// out, so that the progress tells the marked record's place among all.
class Druckdatensaetze
{
  public:
    // Throws DbError. With `markierteAllein` the marked records are read alone (a list counts its
    // progress among the rows it prints).
    Druckdatensaetze(db::Database& firma, const RowSelection& auswahl, bool markierteAllein = false);
    ~Druckdatensaetze();

    int anzahl() const { return int(positionen_.size()); } // records to print
    long alle() const { return alle_; }                    // records walked (marked: all)
    // Makes record `index` (0-based among those printed) current.
    const db::Recordset& datensatz(int index);
    // The progress of record `index`: its place among all records walked.
    int prozent(int index) const;
    const db::Recordset& erster(); // the first record walked, for the names before the start

  private:
    std::unique_ptr<db::Recordset> rs_;
    std::vector<long> positionen_;
    long alle_ = 0;
    // Marked records printed alone among all: every record in the order, and the place of each
    // printed record there.
    std::unique_ptr<db::Recordset> alleInOrdnung_;
    std::vector<long> plaetze_;
};

// The variables of a kind's records, with the firm's row read once.
class Stammdatenvariablen
{
  public:
    Stammdatenvariablen(db::Database& firma, const MasterDataKind& art, Stammdatenwerte werte);
    // Before the start: every name, the record's fields with the record's values, the firm's fields
    // with their own names (the designer and the layout see every name).
    void kuendigeAn(report::JobCore& job, const db::Recordset& datensatz) const;
    // Every name with its own name as its content (a label without record data, the designer's
    // samples), or the record's fields with an empty content (an article label without data).
    void kuendigeLeerAn(report::JobCore& job, const db::Recordset& felder, bool namenAlsInhalt = false) const;
    // One label or card: only the names the started layout uses.
    void definiere(report::JobCore& job, const db::Recordset& datensatz) const;
    // A list: the firm's fields as variables with their values (per page).
    void definiereFirma(report::JobCore& job) const;
    // One list row: every field of the record as a list field.
    void definiereZeile(report::JobCore& job, const db::Recordset& datensatz) const;
    // The designer of a list: the record's fields as list fields, the firm's as variables, each with
    // its own name as content.
    void kuendigeFelderAn(report::JobCore& job, const db::Recordset& felder) const;

  private:
    const MasterDataKind& art_;
    Stammdatenwerte werte_;
    struct Firmenfeld {
        QString name;
        db::FieldType typ;
        QVariant wert;
    };
    std::vector<Firmenfeld> firma_;
};

// A label print of master-data records on a layout: the current record as many times as the copies
// chosen, or one label per record of a filtered or marked selection. It says itself why nothing
// prints ("Noch kein Datensatz eingegeben", "Kein Datensatz gefunden", ...); a failure of the engine
// shows "Fehler beim Etiketten drucken"; the job is ended on every path.
struct Druckauftrag {
    QString layout;
    QWidget* fenster = nullptr;
    Stammdatenwerte werte{};
};
void druckeEtiketten(report::Job& job, db::Database& firma, const RowSelection& auswahl,
                     const Druckauftrag& druck);
// Labels of the layout without record data, as many as the copies chosen: every variable shows its
// own name (articles: the record's fields empty).
void druckeEtikettOhneDaten(report::Job& job, db::Database& firma, const MasterDataKind& art,
                            const Druckauftrag& druck);

// Cards as labels are printed, one card a record (the current record as often as the copies
// chosen), with "Fehler beim Formulare drucken"; a series or marked print prints the cards that lie
// on the pages chosen.
void druckeKarten(report::Job& job, db::Database& firma, const RowSelection& auswahl,
                  const Druckauftrag& druck);
void druckeKarteOhneDaten(report::Job& job, db::Database& firma, const MasterDataKind& art,
                          const Druckauftrag& druck);

// A list of the filtered or marked records in their order, page by page up to the last page chosen,
// with the firm's fields as variables and every field of a record as a list field. An empty result
// says "Kein Datensatz gefunden" (with a filter: "Kein Datensatz mit diesem Filterkriterium gefunden";
// marked: "Keine markierten Datensätze gefunden"); a failure of the engine "Fehler beim Listendruck".
void druckeListe(report::Job& job, db::Database& firma, const RowSelection& auswahl,
                 const Druckauftrag& druck);

} // namespace zv
