#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QPushButton;

namespace zv
{

// The keyboard overview: the keys of the main window and of the entry windows.
class Tastatur : public QDialog
{
    Q_OBJECT
  public:
    explicit Tastatur(QWidget* parent = nullptr);
    // The overview of another window: its lines from top to bottom, the one line set as a heading
    // in the proportional font (counted from 1) and the lines after which a wider gap follows.
    Tastatur(QWidget* parent, const QStringList& zeilen, int ueberschriftZeile, const QList<int>& lueckeNach);

    // The 21 lines of the overview from top to bottom (line 8 is empty, line 17 a heading).
    static const QStringList& Zeilen();
    // The lines every record window's overview ends with: from "<Esc>" to the keys of the entry mode
    // under the heading "Im Eingabemodus:".
    static const QStringList& gemeinsameZeilen();

    QGroupBox* Frame3 = nullptr;     // "Tastaturbelegung"
    QPushButton* Command1 = nullptr; // "&Schliessen"
};

} // namespace zv
