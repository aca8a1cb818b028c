#pragma once

#include "documents/editor/eingabe_vorschau.h"

#include <QDialog>
#include <array>

class QFrame;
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

// The preview of the document in entry: the layout presets of a form type on the right, the chosen
// one rendered with the editor's positions and header values on the left. It writes nothing and
// prints nothing; the last preview file stays in the program folder.
class Vorschau : public QDialog
{
    Q_OBJECT
  public:
    Vorschau(const belege::Eingabekopf& kopf, QWidget* parent = nullptr);

    report::PreviewViewer* LLViewer = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 5> Option1{};
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* EndButton = nullptr;

  private:
    // The presets of the form type of button `knopf`, the first one rendered.
    void waehleFormulartyp(int knopf);
    // The preset at `index`: its copies and file name, and its preview unless the viewer shows it.
    void waehleLayout(int index);

    belege::Eingabekopf kopf_;
    report::ReportControl* control_;
    QStringList kopien_;
    QStringList dateinamen_;
};

} // namespace zv
