#pragma once

#include <QString>
#include <functional>

class QWidget;

// The article picker of the document editor's article panel, reached through one replaceable entry:
// the master-data folder sets it when its picker is there. The picker is shown modally over
// `parent`, lists the articles whose number (else whose name) begins with the first six characters
// of the texts handed in, and leaves the article taken over in Auswahl_Artikel and a
// quantity-independent price taken over in Auswahl_Preis (both emptied by the editor before the
// call; Auswahl_Artikel stays empty when the picker was cancelled).
namespace zv::belege
{

using Artikelauswahl =
    std::function<void(QWidget* parent, const QString& artikelnummer, const QString& bezeichnung)>;

// Sets the picker (an empty function: none).
void setzeArtikelauswahl(Artikelauswahl auswahl);
// Shows the picker; false when none is set.
bool zeigeArtikelauswahl(QWidget* parent, const QString& artikelnummer, const QString& bezeichnung);

} // namespace zv::belege
