#pragma once

#include "overviews/beleg_ueberblick_art.h"
#include "overviews/formularliste.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::report
{
class PreviewViewer;
class ReportControl;
} // namespace zv::report

namespace zv
{

// The form choice of the document windows with its preview: on the left the viewer LLViewer with
// the current document (Akt_Belegnummer, its positions in the work table) on the chosen layout, on
// the right the panel Frame1 with the layouts of the chosen form type, copies, file name, the
// document's date and number, the buttons and the form-type options. The overview windows and the
// print dialog after a save carry it. The preview is rendered after the event that asked for it
// has returned, so a row change never waits for it; a newer request replaces one not yet rendered.
class BelegFormularwahl : public QWidget
{
    Q_OBJECT

  public:
    BelegFormularwahl(ueberblick::Fenster fenster, QWidget* parent);
    ~BelegFormularwahl() override;

    report::PreviewViewer* LLViewer = nullptr;
    report::ReportControl* ListLabel1 = nullptr;
    QFrame* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr; // copies
    QLineEdit* Text2 = nullptr; // layout file, read-only
    std::array<QRadioButton*, 9> Option1{};
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 2> Label3{};
    QPushButton* EMailButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* EndButton = nullptr;

    // Hides form-type options (they can never be chosen) or shows them again.
    void versteckeOptionen(const std::vector<int>& optionen);
    // Sets a form-type option as a click does: the layout list of its type is filled and its first
    // entry chosen and previewed.
    void waehleOption(int option);
    int gewaehlteOption() const; // -1 when none is set
    // The layout entries of the chosen form type, and the chosen one (-1: none).
    const std::vector<ueberblick::Formulareintrag>& eintraege() const { return eintraege_; }
    int gewaehlterEintrag() const;

    // The current document changed: the viewer is emptied and the chosen entry (the first when none
    // was) is chosen again, so its preview is rendered for the new document.
    void neuerBeleg();
    // The current document is gone: the viewer and the document's date and number are emptied.
    void keinBeleg();
    // Empties the viewer and keeps it empty until the next choice.
    void leereVorschau();
    // Whether a preview was asked for and is not rendered yet; renders it now.
    bool vorschauAusstehend() const { return vorschauTimer_.isActive(); }
    void rendereAusstehendeVorschau();

    // The print command (PrintDaten): labels, letters, transfer forms or the document in copies on
    // the chosen layout. `briefkunde` names the customer of a letter (none: the command ends; it
    // has shown its message).
    void PrintDaten(const std::function<bool()>& briefkunde);
    // The mail command (click of EMailButton): the current document, exported through the chosen
    // layout, to its customer; a number given at the first export shows in the date and number lines.
    void mailen();

  private:
    void baueOberflaeche();
    void fuelleListe();
    void waehleEintrag();
    // Whether the viewer shows the preview file of the layout path.
    bool zeigtVorschauVon(const QString& layout) const;
    void fordereVorschauAn(const QString& layout);
    void rendereVorschau();
    void zeigeKennzeichen(const QString& datumTitel, const QString& datum, const QString& nummerTitel,
                          const QString& nummer);
    void druckeDokument(const QString& layoutPfad);
    void zeigeEtikettvorschau(const QString& dateiname);

    ueberblick::Fenster fenster_;
    std::vector<ueberblick::Formulareintrag> eintraege_;
    QString ausstehendesLayout_;
    QTimer vorschauTimer_;
    // Set while a print, export or mail of the window runs: the report control is busy, so a preview
    // asked for meanwhile is not rendered.
    bool ausgabeLaeuft_ = false;
};

} // namespace zv
