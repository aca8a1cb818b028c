#pragma once

#include <QTextEdit>

namespace zv::briefe
{

// The editing widget of a letter's text. Fields and pictures are single characters: typing never
// lands inside a field, Backspace and Delete remove a field whole, a double click on a field or a
// picture asks for its settings. Copy and paste within letters keep fields and pictures; other
// pasted pictures are left out (a letter loads no picture a pasted text names).
class LetterEdit : public QTextEdit
{
    Q_OBJECT
  public:
    explicit LetterEdit(QWidget* parent = nullptr);

  Q_SIGNALS:
    void fieldSettingsRequested();
    void pictureSettingsRequested();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace zv::briefe
