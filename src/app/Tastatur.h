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

    // The 21 lines of the overview from top to bottom (line 8 is empty, line 17 a heading).
    static const QStringList& Zeilen();

    QGroupBox* Frame3 = nullptr;     // "Tastaturbelegung"
    QPushButton* Command1 = nullptr; // "&Schliessen"
};

} // namespace zv
