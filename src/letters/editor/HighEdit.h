#pragma once

#include "letters/document/letter_document.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QStackedWidget;
class QTextEdit;

namespace zv::print
{
class PagedOutput;
class PreviewWidget;
} // namespace zv::print

namespace zv::briefe
{

class LetterEdit;
class LetterPageSource;

// The rich-text editor control of the letter window: one letter (LetterDocument) with text,
// tables, pictures, header, footer and data fields, shown for editing or as pages.
//
// Operations carry the names the letter window calls; properties are read by their name and set by
// set<Name>. Data fields are described in letters/document/letter_fields.h. File formats: 0 the native
// ".hed" (docs/letter-files.md), 1 plain text, 3 RTF.
class HighEdit : public QWidget
{
    Q_OBJECT
  public:
    enum FileFormat { NativeFormat = 0, PlainText = 1, Rtf = 3 };

    explicit HighEdit(QWidget* parent = nullptr);
    ~HighEdit() override;

    LetterDocument& letter() { return *letter_; }
    const LetterDocument& letter() const { return *letter_; }
    // The editing widget (for focus and key tests).
    QTextEdit& editor() const;

    // --- Data fields
    // Defines the code text of an id; a later call with an empty text keeps the code and clears the value.
    void DefineField(int id, const QString& text);
    // Every field of the id shows the text as its value.
    void SetFieldValue(int id, const QString& text);
    // A new field of the id at the caret (replacing a selection), visible and left aligned, or with the
    // flags PrepareFieldInsert named. A text not empty defines the id's code when it has none.
    void InsertField(int id, const QString& text);
    // Flags the next inserted field takes (0: the default flags).
    void PrepareFieldInsert(qint16 kind, qint32 flags);
    // The flags word of the field at the caret (0 when there is none); SetFieldFlags changes it.
    int FieldFlags() const;
    void SetFieldFlags(int flags);
    bool ShowFieldValues() const;
    bool ShowFieldCodes() const;
    // The two views exclude each other: switching one on switches the other off; switching one off
    // shows the codes.
    void setShowFieldValues(bool on);
    void setShowFieldCodes(bool on);
    bool ShowHiddenFields() const;
    void setShowHiddenFields(bool on);

    // --- Files
    // Reads a file in the format (0, 1 or 3); false leaves the document in hand unchanged.
    bool LoadFile(const QString& path, int format);
    // How many characters of the file loaded last the editor cannot show and left out.
    int UnshownCharacters() const { return unshownCharacters_; }
    // Writes the document; false (and nothing changed: name and modified mark stay) when it fails.
    bool SaveFile(const QString& path, int format);
    // The folder with its closing "/" and the file name of the document ("" while it has none).
    QString GetFilePath() const { return filePath_; }
    QString GetFileName() const { return fileName_; }
    void SetFilePath(const QString& folder);
    void SetFileName(const QString& name) { fileName_ = name; }
    bool Modified() const;
    void setModified(bool modified);
    // An empty untitled document (fields, their values and the page set-up stay).
    void NewDocument();
    // Ends the document before the window closes; true when it may close.
    bool CloseDocument();

    // --- Print and view
    void GetPageInfo(int& first, int& pages) const;
    // Prints pages from..to (from 1) to the output; false when nothing could be printed. The title
    // names the print job where the output has one; the last argument is kept for the callers.
    bool PrintPages(int from, int to, const QString& title, int kind, print::PagedOutput& output);
    void TogglePageView();
    bool PageViewActive() const;
    void ShowHeaderFooter(bool show);
    bool HeaderFooterShown() const { return headerFooterShown_; }
    void Refresh(bool full);
    void FinishSetup(bool);

    // --- Editing
    // Types one character given by its Windows-1252 code at the caret.
    void TypeChar(int code);
    void Cut();
    void Copy();
    void Paste();
    void DeleteSelection();
    void SelectAll();
    void Undo(int);
    bool HasSelection() const;
    bool CanPaste() const;
    bool CanUndo() const;
    void InsertTable(int columns, int rows);
    void InsertTableRow(int);
    void DeleteTableRow(int);
    // Non-zero while the caret stands in a table.
    int CurrentTable() const;
    void InsertPageBreak();
    void Paginate();
    void FormatText();
    // Size mode of the picture at the caret: 0 own size, 1 fitted to the text width, 2 same
    // proportions (fitted to the text width, the height following); -1 when no picture is there.
    int PictureSizeMode() const;
    void SetPictureSizeMode(int mode);
    // Inserts a picture from the bytes of a picture file at the caret; false when they are no picture.
    bool insertPicture(const QByteArray& fileBytes);

    // --- Settings
    // Character attributes: 1 bold, 2 underlined, 4 italic, 8 struck through, 16 subscript,
    // 32 superscript; SetCharAttributes applies the word to the selection (or the typing format).
    int CharAttributes() const;
    void SetCharAttributes(int attributes, int);
    // 0 left, 1 right, 2 centred, 3 justified.
    int Alignment() const;
    void setAlignment(int alignment);
    // 0 single, 1 one and a half, 2 double.
    int LineSpacing() const;
    void setLineSpacing(int spacing);
    // 0 centimetres, 1 inches: the unit the dialogs show lengths in.
    int Units() const { return units_; }
    void setUnits(int units) { units_ = units; }
    bool ShowLineBreaks() const;
    void setShowLineBreaks(bool on);
    bool ShowSpaces() const;
    void setShowSpaces(bool on);
    bool ShowTabs() const;
    void setShowTabs(bool on);
    bool FramePictures() const { return framePictures_; }
    void setFramePictures(bool on);
    bool WordWrap() const;
    void setWordWrap(bool on);
    bool ShowHiddenLines() const { return showHiddenLines_; }
    void setShowHiddenLines(bool on) { showHiddenLines_ = on; }

    // --- Own dialogs (modal)
    void FindDialog();
    // Finds the last searched text again; false when it is not found (any more).
    bool FindNext(bool forward);
    void ReplaceDialog();
    void InsertPictureDialog();
    void FontDialog();
    void TextColorDialog();
    void BackgroundColorDialog();
    void ParagraphDialog();
    void DocumentFormatDialog();
    void PrinterSetupDialog();
    bool SaveAsDialog();
    bool InsertFileDialog();
    void DeleteFileDialog();
    void AboutDialog();
    void SaveAsDefault();

    // The text searched by FindDialog and FindNext.
    void setSearchText(const QString& text) { searchText_ = text; }
    QString searchText() const { return searchText_; }
    // Replaces every occurrence of the search text by the replacement; the count.
    int replaceAll(const QString& search, const QString& replacement);

    // The settings SaveAsDefault keeps for every editor made afterwards in this run of the program:
    // page set-up, units and the view options.
    struct Settings {
        PageSetup page;
        int units = 0;
        bool wordWrap = true;
        bool framePictures = false;
        bool showLineBreaks = false;
        bool showSpaces = false;
        bool showTabs = false;
    };
    Settings currentSettings() const;
    void applySettings(const Settings& settings);
    static Settings& defaultSettings();

  Q_SIGNALS:
    void PictureSettingsRequest();
    void FieldSettingsRequest();
    void ContentChanged();
    void ControlQuery1(int& answer);
    void ControlQuery2(int& answer);
    void ControlQuery3(int& answer);
    void ControlQuery4(int& answer);

  private:
    void showPages();
    void applyTextOptions();
    void chooseColour(const QString& title, int property, const QColor& unset);
    QTextEdit& activeEditor() const;

    LetterDocument* letter_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    LetterEdit* edit_ = nullptr;
    LetterEdit* headerEdit_ = nullptr;
    LetterEdit* footerEdit_ = nullptr;
    print::PreviewWidget* preview_ = nullptr;
    std::unique_ptr<LetterPageSource> pageSource_;
    QString filePath_;
    QString fileName_;
    int unshownCharacters_ = 0;
    QString searchText_;
    int nextFieldFlags_ = 0;
    int units_ = 0;
    bool headerFooterShown_ = false;
    bool framePictures_ = false;
    bool showHiddenLines_ = false;
};

} // namespace zv::briefe
