#pragma once

#include "letters/document/page_setup.h"

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace zv::briefe
{

// Lengths in the dialogs are shown in centimetres (units 0) or inches (units 1).
double unitsToShown(double documentUnits, int units);
double shownToUnits(double shown, int units);

// "Absatz": indents, spacing and alignment of the paragraphs at the caret.
class ParagraphBox : public QDialog
{
    Q_OBJECT
  public:
    ParagraphBox(const QTextBlockFormat& format, int units, QWidget* parent = nullptr);
    QTextBlockFormat format() const;

    QDoubleSpinBox* leftIndent = nullptr;
    QDoubleSpinBox* rightIndent = nullptr;
    QDoubleSpinBox* firstLine = nullptr;
    QDoubleSpinBox* above = nullptr;
    QDoubleSpinBox* below = nullptr;
    QComboBox* alignment = nullptr;
    QLineEdit* tabs = nullptr; // tab stops separated by ";"

  private:
    int units_;
};

// "Dokumenten- Format": paper and margins in millimetres.
class PageBox : public QDialog
{
    Q_OBJECT
  public:
    PageBox(const PageSetup& page, QWidget* parent = nullptr);
    PageSetup page() const;

    QDoubleSpinBox* paperWidth = nullptr;
    QDoubleSpinBox* paperHeight = nullptr;
    QDoubleSpinBox* marginLeft = nullptr;
    QDoubleSpinBox* marginRight = nullptr;
    QDoubleSpinBox* marginTop = nullptr;
    QDoubleSpinBox* marginBottom = nullptr;
    QDoubleSpinBox* headerDistance = nullptr;
    QDoubleSpinBox* footerDistance = nullptr;
};

// "Suchen" and "Ersetzen": the text searched, for replacing also the new text.
class FindBox : public QDialog
{
    Q_OBJECT
  public:
    FindBox(bool replacing, const QString& search, QWidget* parent = nullptr);

    QLineEdit* searchText = nullptr;
    QLineEdit* replacement = nullptr; // only when replacing
    QPushButton* findButton = nullptr;
    QPushButton* replaceAllButton = nullptr; // only when replacing
    bool replaceAllChosen() const { return replaceAll_; }

  private:
    bool replaceAll_ = false;
};

} // namespace zv::briefe
