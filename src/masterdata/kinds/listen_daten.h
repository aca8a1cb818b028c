#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zv
{

namespace db
{
class Database;
}

// What distinguishes one lookup-list editor from another: its table and field, the entry length,
// the limit of entries and its words.
struct ListenArt {
    QString fenster; // window caption
    QString tabelle;
    QString feld;
    int laenge = 0;         // the field's size: the longest entry
    int grenze = 0;         // the most entries the list takes
    QString ueberschrift;   // heading over the list
    QString beschriftung;   // label of the entry box
    QString leerMeldung;    // Add with an empty entry
    QString auswahlMeldung; // Delete without a chosen entry
    QString loeschFrage;
    QString doppeltMeldung{}; // a list whose unique index refuses an entry that exists already
};

// The customer lists: AnredeInp, BriefAnrInp, GrnameInp and StichwInp.
ListenArt anredeListe();
ListenArt briefanredeListe();
ListenArt gruppennamenListe();
ListenArt stichwortListe();

// Whether an entry may join a list that holds `anzahl` entries: not beyond the list's limit, and
// not when it is empty after trimming.
enum class NeuerEintrag { Moeglich, ListeVoll, Leer };
NeuerEintrag pruefeNeuenEintrag(const ListenArt& art, int anzahl, const QString& text);

// One stored entry: its row and its text.
struct Listeneintrag {
    qint64 zeile = 0;
    QString text;
};

// The stored entries of a list, in the order they were added.
std::vector<Listeneintrag> leseZeilen(db::Database& db, const ListenArt& art);
QStringList leseEintraege(db::Database& db, const ListenArt& art);
// Adds one entry to the list's table; its row.
qint64 speichereEintrag(db::Database& db, const ListenArt& art, const QString& text);
// Deletes exactly that row: an entry of the same text in another case, or twice, stays.
void loescheZeile(db::Database& db, const ListenArt& art, qint64 zeile);

} // namespace zv
