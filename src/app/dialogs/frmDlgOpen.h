#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zv
{

// The program's own file dialog for every file it opens or saves. The caller sets DateiDialog_OK
// to false, DateiDialog_Speichern (save or open mode), DateiDialog_Filter (patterns separated by
// ";"), in save mode DateiDialog_Vorgabe (proposed file or empty), creates the window, sets its
// caption, shows it modally and uses DateiDialog_Pfad only when DateiDialog_OK is true afterwards.
// The window reads the hand-over values when it is created. It checks nothing on disk: no existence
// test, no overwrite question, no extension added on accept.
//
// On Linux it lists the one file-system tree: the folder list shows the root "/", the folders above
// the current one, the current one and its subfolders; the folder button (the desktop's folder
// dialog) reaches any other folder or mounted drive. Hidden files and folders (names beginning with
// ".") are not listed. Patterns match file names without regard to case, as on the original
// system ("*.mdb" lists "KUNDEN.MDB" too); "*.*" lists every file.
class frmDlgOpen : public QDialog
{
    Q_OBJECT
  public:
    explicit frmDlgOpen(QWidget* parent = nullptr);

    // The folder the file list shows, always with a trailing "/".
    QString aktuellerOrdner() const { return ordner_; }
    // Makes a folder current (as opening it in the folder list does); false when it is no folder.
    bool setzeOrdner(const QString& ordner);

    QListWidget* Dir1 = nullptr;  // folders: root, the ones above, the current one, its subfolders
    QListWidget* File1 = nullptr; // the files of the current folder matching the selected type
    QComboBox* Combo1 = nullptr;  // "Dateityp:"
    QLineEdit* Text1 = nullptr;   // "Pfad/Datei:"
    QPushButton* OpenButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* AuswButton = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void oeffnen();
    void fuelleOrdnerliste();
    void fuelleDateiliste();
    void typGewaehlt();
    void vorschlagNeuBilden();
    void dateiGeklickt(QListWidgetItem* eintrag);
    void dateiDoppelklick(QListWidgetItem* eintrag);
    void ordnerGeoeffnet(QListWidgetItem* eintrag);
    void ordnerWaehlen();
    void annehmen();

    bool speichern_ = false;
    QString ordner_;
    QStringList muster_; // patterns of the selected type; empty: every file
    bool fuellt_ = false;
};

// The whole calling sequence in one: sets the hand-over values, shows frmDlgOpen modally with the
// caption and gives back the accepted path, or nothing when the user cancelled.
std::optional<QString> dateiDialog(QWidget* parent, const QString& caption, const QString& filter,
                                   bool speichern, const QString& vorgabe = {});

} // namespace zv
