#pragma once

#include <functional>
#include <initializer_list>
#include <span>

class QGridLayout;
class QLabel;
class QWidget;

namespace zv
{

// The place of an entry box in the grid of a record window: the box in its cell, its label in the
// column before it, its width in characters.
struct Feldplatz {
    enum class Art {
        Dehnen, // the box fills its cell
        Links,  // the box at its width on the left of its cell
        Reihe,  // the box and the one beside it (if any) at their widths, the rest of the cell empty
        Breit,  // the box takes the room the one beside it leaves
    };
    int box;
    int zeile;
    int spalte;
    int zeichen;
    Art art = Art::Dehnen;
    int neben = -1; // the box (or other widget) beside it in the same cell; -1: none
    int nebenZeichen = 0;
    bool beschriftet = true;       // its label stands in the column before it
    bool nebenBeschriftet = false; // the label of the box beside it stands between the two
    int spanne = 1;                // the columns the box takes
    int nebenAnzahl = 1;           // the boxes beside it, in field order from `neben`
};

// Where the boxes and labels of a window are found by their number.
struct Feldwidgets {
    std::function<QWidget*(int box)> box;
    std::function<QLabel*(int box)> label;
    int festBis = 0; // a box this many characters wide or less keeps its width
};

// A grid laid out in `rahmen` (a pane or a group box), its rows `zeilenabstand` apart, its columns
// `spaltenabstand` apart (-1: as the style says), the columns `dehnen` stretching alike. A group
// box draws its frame from a picture kept of it (ui::drawFrameFromPicture).
QGridLayout* rasterIn(QWidget& rahmen, int zeilenabstand, int spaltenabstand = -1,
                      std::initializer_list<int> dehnen = {});
// The same for a grid to be added to a layout (-1: as the layout around it says).
QGridLayout* feldraster(int zeilenabstand, int spaltenabstand = -1, std::initializer_list<int> dehnen = {});

// Lays the boxes into the grid as the places say, in their order.
void legeFelderAus(QGridLayout& raster, std::span<const Feldplatz> plaetze, const Feldwidgets& widgets);

} // namespace zv
