#pragma once

#include "printing/belegdruck.h"

#include <QString>
#include <array>
#include <vector>

// The three overview windows of customer documents and the print dialog after a save are one
// design; this is what differs between them.
namespace zv::ueberblick
{

enum class Fenster { Rechnungen, Angebote, Sammelrechnungen, NachSpeichern };

// The form-type buttons Option1 beyond the document forms of druck::knopf.
namespace knopf
{
constexpr int Etiketten = 5;
constexpr int Briefe = 6;
constexpr int Gutschrift = 7;
constexpr int Lastschrift = 8; // only in the collective-order window
} // namespace knopf

struct Menuepunkt {
    QString name; // mnuRechnungWork ...
    QString text;
};

struct Variante {
    Fenster fenster;
    druck::Belegfenster belegfenster;
    QString titel = {};     // the window caption set at load
    QString menuTitel = {}; // mnuRechnung
    std::vector<Menuepunkt> menue = {};
    int anzahlOptionen = 8;
    std::vector<int> versteckteOptionen = {};
    int optionBeimLaden = druck::knopf::Rechnung;
    bool mitDatumszeilen = true; // Label1(1..2), Label3(0..1)
    bool mitMail = true;
    int belegArtBeimBearbeiten = 2;
    QString keineAuswahl = {};       // edit and take-over without a selected row
    QString keineLoeschauswahl = {}; // delete without a selected row
    QString loeschfrage = {};
    bool ersteZeileNachLoeschen = false; // the first row, not the one at the deleted one's place
};

const Variante& variante(Fenster fenster);

// The captions of the form-type buttons in the window's order.
QString optionstext(Fenster fenster, int option);

// The form type (Formulartyp of Formular_Tabelle) of a form-type button.
int formulartypDerOption(int option);

// The date and number captions of a document form: quote, order confirmation, delivery note, or
// the invoice's for the others.
std::array<QString, 2> datumsTitel(int option);

} // namespace zv::ueberblick
