#pragma once

#include <QListWidget>

namespace zv
{

// The attachment list of the mail windows ("Anlage:"): the full path of at most one file.
// "Aus&wählen" chooses it through the program's file dialog, "&Löschen" removes it, and the Delete
// key without Shift, Ctrl or Alt removes the selected entry.
class AnlageListe : public QListWidget
{
  public:
    explicit AnlageListe(QWidget* parent = nullptr);

    // "Nur eine Anlage erlaubt" when a file is listed; otherwise the file dialog "Anlage auswählen"
    // over all files of the program folder, whose confirmed path becomes the one entry.
    void waehleAnlage();
    // Removes the first entry, selected or not.
    void entferneAnlage();
    // The attached file: the first entry, or the empty text.
    QString anlage() const;
    // Makes the path the one entry.
    void setzeAnlage(const QString& pfad);

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace zv
