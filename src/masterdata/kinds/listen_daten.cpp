#include "masterdata/kinds/listen_daten.h"

#include "platform/db/database/database.h"
#include "platform/db/core/sql_name.h"

namespace zv
{

ListenArt anredeListe()
{
    return {"Anreden eingeben",
            "Anrede_Tabelle",
            "Anrede",
            18,
            10,
            "Anreden",
            "Anrede:",
            "Zuerst eine Anrede eingeben",
            "Zuerst eine Anrede in der Liste auswählen",
            "Anrede löschen ?"};
}

ListenArt briefanredeListe()
{
    return {"Briefanreden eingeben",
            "Briefanr_Tabelle",
            "Briefanrede",
            30,
            10,
            "Briefanreden",
            "Briefanrede:",
            "Zuerst eine Briefanrede eingeben",
            "Zuerst eine Briefanrede in der Liste auswählen",
            "Briefanrede löschen ?"};
}

ListenArt gruppennamenListe()
{
    return {"Gruppennamen eingeben",
            "K_Grname_Tabelle",
            "Gruppenname",
            25,
            20,
            "Gruppennamen",
            "Gruppenname:",
            "Zuerst ein Gruppenname eingeben",
            "Zuerst ein Gruppenname in der Liste auswählen",
            "Gruppenname löschen ?"};
}

ListenArt stichwortListe()
{
    return {"Stichworte eingeben",
            "K_Stichw_Tabelle",
            "Stichwort",
            25,
            20,
            "Stichworte",
            "Stichwort:",
            "Zuerst ein Stichwort eingeben",
            "Zuerst ein Stichwort in der Liste auswählen",
            "Stichwort löschen ?"};
}

NeuerEintrag pruefeNeuenEintrag(const ListenArt& art, int anzahl, const QString& text)
{
    if (anzahl >= art.grenze) {
        return NeuerEintrag::ListeVoll;
    }
    return text.trimmed().isEmpty() ? NeuerEintrag::Leer : NeuerEintrag::Moeglich;
}

std::vector<Listeneintrag> leseZeilen(db::Database& db, const ListenArt& art)
{
    std::vector<Listeneintrag> eintraege;
    const auto zeilen = db.query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                     .arg(db::quotedName(art.feld), db::quotedName(art.tabelle)));
    for (const db::Row& zeile : zeilen) {
        eintraege.push_back({zeile.value(0).toLongLong(), zeile.value(1).toString()});
    }
    return eintraege;
}

QStringList leseEintraege(db::Database& db, const ListenArt& art)
{
    QStringList texte;
    for (const Listeneintrag& eintrag : leseZeilen(db, art)) {
        texte << eintrag.text;
    }
    return texte;
}

qint64 speichereEintrag(db::Database& db, const ListenArt& art, const QString& text)
{
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                   .arg(db::quotedName(art.tabelle), db::quotedName(art.feld)),
               {text});
    return db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

void loescheZeile(db::Database& db, const ListenArt& art, qint64 zeile)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quotedName(art.tabelle)), {zeile});
}

} // namespace zv
