#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QPushButton;

namespace zv
{

// What a keyboard overview shows: its title, its lines from top to bottom, the line set as a
// heading in a proportional font (counted from 1; the others are fixed-pitch) and the lines after
// which a wider gap follows.
struct Tastenhilfe {
    QString titel;
    QStringList zeilen;
    int ueberschrift = 0;
    QList<int> lueckenNach;
};

// The keyboard overview: the keys of the main window and of the entry windows, or those of another
// window's overview.
class Tastatur : public QDialog
{
    Q_OBJECT
  public:
    explicit Tastatur(QWidget* parent = nullptr);
    Tastatur(const Tastenhilfe& hilfe, QWidget* parent);

    // The 21 lines of the overview from top to bottom (line 8 is empty, line 17 a heading).
    static const QStringList& Zeilen();
    // The lines every record window's overview carries after its own keys: from "<Esc>" to the keys
    // of the entry mode under the heading "Im Eingabemodus:".
    static const QStringList& gemeinsameZeilen();

    QGroupBox* Frame3 = nullptr;     // "Tastaturbelegung"
    QPushButton* Command1 = nullptr; // "&Schliessen"
};

} // namespace zv
