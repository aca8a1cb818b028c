#pragma once

#include "masterdata/kinds/listen_daten.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv
{

// The lookup-list editors of the master data (salutations, letter salutations, group names,
// keywords, ...): a sorted list of the stored entries, an entry box, Add, Delete and Close; every
// change is written to the table at once.
class ListenEditor : public QDialog
{
    Q_OBJECT

  public:
    ListenEditor(ListenArt art, QWidget* parent = nullptr);

    QLineEdit* Text1() const { return text1_; }
    QListWidget* List1() const { return list1_; }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* DelButton() const { return delButton_; }
    QPushButton* EndButton() const { return endButton_; }

    void Hinzufuegen();
    void DelEintrag();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ListenArt art_;
    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* delButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
};

} // namespace zv
