#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zv::report
{
class PreviewViewer;
class ReportControl;
} // namespace zv::report

namespace zv::druck
{

// One preset of Lft_Formular_Tabelle as the lists show it.
struct LftVorlage {
    QString beschreibung;
    QString kopien;
    QString datei;
};

// The layout kinds of the supplier-order presets (Formulartyp 1 to 3).
enum class LftFormularart { Bestellformular = 1, Sonstiges = 2, Etikett = 3 };

// The presets of a kind in the order of their descriptions.
std::vector<LftVorlage> lftVorlagen(LftFormularart art);

// The command of EMailButton for the order and the chosen layout file (empty: none chosen), set at
// start-up by the mail windows.
using LftMailbefehl = std::function<void(QWidget* fenster, report::ReportControl& control,
                                         const QString& bestellnummer, const QString& layoutDatei)>;
void setzeLftMailbefehl(LftMailbefehl befehl);

// The output part of the supplier-order windows (the print dialog after a save and the overview): the
// embedded preview on the left; on the right the layout kinds Option1, the presets of the chosen kind
// List1, the copies Text1, the file name Text2 and the buttons EMailButton, PrintButton, EndButton.
// Every preview, print and mail takes the order that `bestellung` names at that moment; while it names
// none they do nothing and the preview stays empty.
class LftFormularwahl : public QWidget
{
    Q_OBJECT
  public:
    // Why the order is asked for: a preview of the order in hand, or a command, before which the
    // owner may load the order's positions afresh.
    enum class Anlass { Vorschau, Befehl };
    using Bestellung = std::function<QString(Anlass)>;

    LftFormularwahl(Bestellung bestellung, QWidget* parent);
    ~LftFormularwahl() override;

    // Chooses the kind: the lists anew, the first preset chosen and previewed.
    void waehleArt(LftFormularart art);
    LftFormularart art() const;
    // Renders the chosen preset anew, for the order named now (after a change of the order).
    void erneuereVorschau();
    // The same once the events waiting now are done, so that a move in a list is not held up; while a
    // print or an export runs, after it.
    void erneuereVorschauSpaeter();
    // The print command: the label once, or the order in the copies of Text1.
    void PrintDaten();
    // The mail command.
    void EMailDaten();
    // True: every copy of a print has its own options dialog (the print dialog after a save);
    // false: only the first (the overview).
    void setDialogJedeKopie(bool jede) { dialogJedeKopie_ = jede; }

    QRadioButton* Option1[3] = {};
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* EMailButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* EndButton = nullptr;
    report::PreviewViewer* LLViewer = nullptr;
    report::ReportControl* ListLabel1 = nullptr;

  Q_SIGNALS:
    void endeGewuenscht();

  private:
    void waehleVorlage(int index);
    // Runs a print or an export; a preview due meanwhile follows it.
    void alsBefehl(const std::function<void()>& befehl);
    QString gewaehlteDatei() const;

    Bestellung bestellung_;
    std::vector<LftVorlage> vorlagen_;
    bool dialogJedeKopie_ = false;
    bool beschaeftigt_ = false;
    QTimer* vorschauTakt_;
};

} // namespace zv::druck
