#include "masterdata/TastaturArtikel.h"

namespace zv
{

const QStringList& TastaturArtikel::Zeilen()
{
    static const QStringList zeilen = {
        QStringLiteral("<F1>: Handbuch einblenden"),
        QStringLiteral("<F2>: Artikel neu hinzufügen"),
        QStringLiteral("<F3>: Artikeldaten ändern (aktueller Artikel)"),
        QStringLiteral("<F4>: Artikel löschen"),
        QStringLiteral("<F5>: Artikel-Überblick"),
        QStringLiteral("<Esc>:   Auswahl abbrechen/zurück"),
        QStringLiteral("<Enter>: Bestätigen"),
        QStringLiteral("<Pos1>:       Zum ersten Datensatz"),
        QStringLiteral("<Bild oben>:  Zum vorherigen Datensatz"),
        QStringLiteral("<Bild unten>: Zum nächsten Datensatz"),
        QStringLiteral("<Ende>:       Zum letzten Datensatz"),
        QStringLiteral("<Alt> + <unterstrichener Buchstabe>: Button aktivieren"),
        QStringLiteral("Beispiel: Alt+S = Vendrak speichern)"),
        QStringLiteral("Im Eingabemodus:"),
        QStringLiteral("<Enter>:      Position weiter"),
        QStringLiteral("<Esc>:        Eingabe abbrechen"),
        QStringLiteral("<Bild oben>:  Poition zurück"),
        QStringLiteral("<Bild unten>: Position weiter"),
        QStringLiteral("<F4>: Lieferant aus Stammdaten auswählen"),
    };
    return zeilen;
}

TastaturArtikel::TastaturArtikel(QWidget* parent)
    : Tastatur({.titel = {}, .zeilen = Zeilen(), .ueberschrift = 14, .lueckenNach = {5, 11, 13}}, parent)
{
    setObjectName(QStringLiteral("TastaturArtikel"));
}

} // namespace zv
