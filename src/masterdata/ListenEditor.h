#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv
{

// What distinguishes one lookup-list editor from another: its table and field, the entry length,
// the limit of entries and its words.
struct ListenArt {
    QString fenster; // window caption
    QString tabelle;
    QString feld;
    int laenge = 0;         // the field's size: the longest entry
    int grenze = 0;         // the most entries the list takes
    QString ueberschrift;   // heading over the list
    QString beschriftung;   // label of the entry box
    QString leerMeldung;    // Add with an empty entry
    QString auswahlMeldung; // Delete without a chosen entry
    QString loeschFrage;
};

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

// The customer lists: AnredeInp, BriefAnrInp, GrnameInp and StichwInp.
ListenArt anredeListe();
ListenArt briefanredeListe();
ListenArt gruppennamenListe();
ListenArt stichwortListe();

} // namespace zv
