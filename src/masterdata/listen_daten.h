#pragma once

#include <QString>
#include <QStringList>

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

// The stored entries of a list, in the order they were added.
QStringList leseEintraege(db::Database& db, const ListenArt& art);
// Adds one entry to the list's table.
void speichereEintrag(db::Database& db, const ListenArt& art, const QString& text);
// Deletes every row whose entry equals `text` (the table's own comparison: without regard to case).
void loescheEintrag(db::Database& db, const ListenArt& art, const QString& text);

} // namespace zv
