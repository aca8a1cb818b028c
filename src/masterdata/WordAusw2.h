#pragma once

#include <QChar>
#include <QDialog>

class QListWidget;
class QPushButton;

namespace zv
{

// "Daten exportieren": the field choice of the article text export. Dialog_Ergebnis says the
// separator when it opens (1 ";", any other value the tab character) and is 0 until the save
// button has a field choice and a file: then Export_Datei holds the path, Export_Kopfzeile the
// names of the chosen fields each followed by the separator, Export_Felder[i] whether field i is
// chosen, and Dialog_Ergebnis is 1.
class WordAusw2 : public QDialog
{
    Q_OBJECT

  public:
    explicit WordAusw2(QWidget* parent = nullptr);

    QListWidget* AuswList() const { return auswList_; }
    QPushButton* AlleButton() const { return alleButton_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void speichern();

    QChar trenner_;
    QListWidget* auswList_ = nullptr;
    QPushButton* alleButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
