#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv
{

// The SMTP settings window: the one row of SMTP_Tabelle, and the test mail sent with the values on
// screen. The password box shows every character as "*".
class ServerInp : public QDialog
{
  public:
    explicit ServerInp(QWidget* parent = nullptr);

    std::array<QLineEdit*, 5> Text1{}; // server, port, user, password, sender
    QCheckBox* Check_SSL = nullptr;
    QCheckBox* Check_TSL = nullptr;
    QListWidget* List1 = nullptr; // the lines of the test mail
    QGroupBox* Frame1 = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* Command2 = nullptr;

  private:
    void laden();
    void speichern();
    void Verbindung_testen();
    bool boxFehlt(int box, const QString& meldung);
};

} // namespace zv
