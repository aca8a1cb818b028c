#include "masterdata/TastaturArtikel.h"

namespace zv
{

const QStringList& TastaturArtikel::Zeilen()
{
    static const QStringList zeilen =
        QStringList{
            QStringLiteral("<F1>: Handbuch einblenden"),
            QStringLiteral("<F2>: Artikel neu hinzufügen"),
            QStringLiteral("<F3>: Artikeldaten ändern (aktueller Artikel)"),
            QStringLiteral("<F4>: Artikel löschen"),
            QStringLiteral("<F5>: Artikel-Überblick"),
        } +
        gemeinsameZeilen() + QStringList{QStringLiteral("<F4>: Lieferant aus Stammdaten auswählen")};
    return zeilen;
}

TastaturArtikel::TastaturArtikel(QWidget* parent)
    : Tastatur({.titel = QStringLiteral("Tastaturbelegung"),
                .zeilen = Zeilen(),
                .ueberschrift = 14,
                .lueckenNach = {5, 11, 13}},
               parent)
{
    setObjectName(QStringLiteral("TastaturArtikel"));
}

} // namespace zv
