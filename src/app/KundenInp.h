#pragma once

#include <QMainWindow>

namespace zv
{

// The main window: the program's shell and its customer window, captioned "Zorbel-Vendrak".
class KundenInp : public QMainWindow
{
    Q_OBJECT

  public:
    explicit KundenInp(QWidget* parent = nullptr);
};

} // namespace zv
