#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace zv::exchange
{

// "Tabelle auswählen" (TabAusw): the tables of an Access source in a combo box, the first chosen.
class TabAusw : public QDialog
{
    Q_OBJECT

  public:
    TabAusw(const QStringList& tables, QWidget* parent = nullptr);
    QString gewaehlt() const { return gewaehlt_; }

  private:
    void weiter();

    QComboBox* combo1_ = nullptr;
    QString gewaehlt_;
};

// "Bitte nochmal auswählen..." (DBAusw): the tables of a dBase, FoxPro, Paradox or Excel source in
// a list, none chosen.
class DBAusw : public QDialog
{
    Q_OBJECT

  public:
    DBAusw(const QStringList& tables, QWidget* parent = nullptr);
    QString gewaehlt() const { return gewaehlt_; }

  private:
    void weiter();

    QListWidget* list1_ = nullptr;
    QString gewaehlt_;
};

} // namespace zv::exchange
