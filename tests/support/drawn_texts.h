#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace zv::test
{

// Records the texts each watched box had when it was drawn: what the screen shows, which differs
// from the box's text when a box is not drawn again after its text changed. Watches line edits
// (also the line of an editable list), pick-only lists, multi-line boxes and labels.
class DrawnTexts : public QObject
{
  public:
    void watch(QWidget* box);
    // The box's text at its last paint; empty when it was never drawn.
    QString drawnText(QWidget* box) const { return drawn_.value(box).value(drawn_.value(box).size() - 1); }
    // Every text the box was drawn with, in order, a text drawn again in a row counted once.
    QStringList drawnTexts(QWidget* box) const { return drawn_.value(box); }
    // The text the box holds now.
    static QString textOf(QWidget* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHash<QObject*, QWidget*> painted_; // the widget that is painted -> the box
    QHash<QWidget*, QStringList> drawn_;
};

} // namespace zv::test
