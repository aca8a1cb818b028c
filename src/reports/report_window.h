#pragma once

#include "platform/canvas/print_job.h"
#include "reports/body_style.h"
#include "reports/page_frame.h"
#include "reports/report_context.h"
#include "reports/report_header.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;
class QTimer;

namespace zv::canvas
{
class Document;
class PreviewWidget;
class Surface;
} // namespace zv::canvas

namespace zv
{

// What tells one report window's frame from another's: its header, body style and page handler.
struct ReportFrameSpec {
    HeaderSpec header;
    BodyStyle body;
    PageFrameSpec pageFrame;
};

// The report window template: a modal window without caption that opens maximised, a button bar
// with "&Drucken" (prints the document after the print dialog) and "&Beenden" (closes), and below
// it the preview of the drawing surface `vp`. A report derives from it and implements ShowDaten,
// which draws the whole document once while the window loads:
//
//     void ShowDaten() override {
//         vp().startDoc();
//         SetTitle("Artikel-Bestandliste");          // header, then the body style
//         table().Spaltenformat = "+2800|+5300|+>1300|+>1300;";
//         table().Kopfzeile = "Bestellnummer|Bezeichnung|Bestand|Mindest;";
//         drawTableHeader();
//         for (...) addRow(nr + "|" + name + "|" + ... + "|");
//         vp().endDoc();
//     }
//
// Every page that begins while ShowDaten draws runs the window's page handler (SetPageFrame of the
// frame's handler kind: the repeated header row of table(), the footer "Seite n", the colour reset).
//
// A long report may draw its beginning in ShowDaten and hand the rest to drawInSteps(): the window
// then shows its first page as soon as that page is complete and draws the further pages while it
// is open (the page count grows, the totals come last); printing waits for the end.
class ReportWindow : public QDialog
{
    Q_OBJECT
  public:
    ReportWindow(ReportFrameSpec spec, ReportContext context, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Runs ShowDaten once (its errors go to the error box) and shows the document in the preview.
    // exec() loads the window first if that has not happened yet, then shows it maximised and modal.
    void load();
    // Runs ShowDaten and as many of its steps as the first page needs, shows that page and leaves the
    // other steps to the event loop while the window is open. exec() loads the window so.
    void loadFirstPage();
    int exec() override;
    // Whether steps of the data procedure are still waiting; finishDrawing() runs them at once.
    bool drawing() const { return static_cast<bool>(step_); }
    void finishDrawing();

    canvas::Surface& vp() { return *vp_; }
    canvas::PreviewWidget& preview() { return *preview_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* EndButton() const { return endButton_; }
    const ReportContext& context() const { return context_; }
    const ReportFrameSpec& spec() const { return spec_; }
    // The table in hand (Spaltenformat, Kopfzeile, Kopffarbe, Zeilenfarbe, Akt_EA).
    TableState& table() { return table_; }

    // The frame procedures.
    void SetTitle(const QString& title = {});
    void SetNormal();
    void ColorTableCell(int row, int column, const QString& text);
    void GoToPreviewPage(int mode);
    void SetPreviewZoom(int mode);

    // The header row of the table in hand, once, as the data procedures draw it before their first
    // row: a table of Spaltenformat, Kopfzeile, the body " ", Kopffarbe and a white body.
    void drawTableHeader();
    // One body row as a table of its own without header: Spaltenformat, the row text (cells each
    // followed by "|"), Kopffarbe and Zeilenfarbe.
    void addRow(const QString& rowText);
    // One body row added to the table drawn last, in its columns (the append flag): Spaltenformat,
    // the row text, Kopffarbe and Zeilenfarbe.
    void appendRow(const QString& rowText);

    // Replaces the system's printing (the print dialog and the printer), e.g. in tests.
    using PrintFunction = std::function<canvas::PrintResult(const canvas::Document&, QWidget*)>;
    void setPrintFunction(PrintFunction print) { print_ = std::move(print); }

  protected:
    // The data procedure: draws the whole document on vp().
    virtual void ShowDaten() = 0;
    // The rest of the document: `step` draws a part of it each time it is called and returns false
    // when the document is complete (or drawing ends). An error in a step goes to the error box
    // and ends the drawing, as an error in ShowDaten does.
    void drawInSteps(std::function<bool()> step);

  private:
    void print();
    void startData();
    bool runStep();
    void drawSlice();

    ReportFrameSpec spec_;
    ReportContext context_;
    TableState table_;
    std::unique_ptr<canvas::Surface> vp_;
    canvas::PreviewWidget* preview_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    PrintFunction print_;
    std::function<bool()> step_;
    QTimer* stepTimer_ = nullptr;
    bool loaded_ = false;
};

} // namespace zv
