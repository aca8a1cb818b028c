/*
 * Joins three text editors (header, body, footer) on one LetterDocument with a page preview in a
 * stacked widget, editing at index 0 and pages at index 1. Most editing operations go to the
 * editor that activeEditor() picks by focus, so the same call can change the header, the body or
 * the footer. Settings, field views and loading act on the letter and then renew what is shown:
 * Refresh() for fields, applyTextOptions() for visible marks, showPages() for the preview. The
 * preview does not follow the letter by itself, so code that changes the letter while the page
 * view is up has to call showPages() again.
 */
#include "letters/editor/HighEdit.h"

#include "letters/document/letter_edit.h"
#include "letters/document/letter_files.h"
#include "letters/document/letter_page_source.h"
#include "platform/print/ui/preview_widget.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QVBoxLayout>

namespace zv::briefe
{
namespace
{

LetterEdit* makeEdit(QTextDocument& document, QWidget* parent)
{
    // The editor shows the document but does not own it, since setDocument() leaves ownership with
    // the document's parent.
    auto* edit = new LetterEdit(parent);
    edit->setDocument(&document);
    return edit;
}

QTextCharFormat withoutField(QTextCharFormat format)
{
    // Clearing the object type together with the id and flags leaves plain character properties
    // such as font and colour, so text typed beside a field looks like the field without being
    // part of it.
    if (isField(format)) {
        format.setObjectType(QTextFormat::NoObject);
        format.clearProperty(kFieldId);
        format.clearProperty(kFieldFlags);
    }
    return format;
}

} // namespace

// The letter has to exist before the body runs, because the three editors and the page source are
// built on its documents. It is a QObject child of this widget and is deleted with it.
HighEdit::HighEdit(QWidget* parent) : QWidget(parent), letter_(new LetterDocument(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    layout->addWidget(stack_);

    auto* editing = new QWidget(stack_);
    auto* column = new QVBoxLayout(editing);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* headerLabel = new QLabel(QStringLiteral("Kopfzeile"), editing);
    headerEdit_ = makeEdit(letter_->header(), editing);
    edit_ = makeEdit(letter_->body(), editing);
    footerEdit_ = makeEdit(letter_->footer(), editing);
    auto* footerLabel = new QLabel(QStringLiteral("Fußzeile"), editing);
    // ShowHeaderFooter() finds the two labels by these object names, so a name changed here must
    // change there too.
    headerLabel->setObjectName(QStringLiteral("headerLabel"));
    footerLabel->setObjectName(QStringLiteral("footerLabel"));
    headerEdit_->setObjectName(QStringLiteral("headerEdit"));
    footerEdit_->setObjectName(QStringLiteral("footerEdit"));
    edit_->setObjectName(QStringLiteral("bodyEdit"));
    // The height limit keeps header and footer small, while the stretch factor of the body gives
    // it the rest of the column.
    headerEdit_->setMaximumHeight(90);
    footerEdit_->setMaximumHeight(90);
    column->addWidget(headerLabel);
    column->addWidget(headerEdit_);
    column->addWidget(edit_, 1);
    column->addWidget(footerLabel);
    column->addWidget(footerEdit_);
    // Header and footer start hidden, in step with headerFooterShown_ being false.
    for (QWidget* w : std::initializer_list<QWidget*>{headerLabel, headerEdit_, footerEdit_, footerLabel})
        w->setVisible(false);
    // The order of the two addWidget() calls on the stack fixes the indexes: PageViewActive() and
    // TogglePageView() count on 0 for editing and 1 for the preview.
    stack_->addWidget(editing);

    preview_ = new print::PreviewWidget(stack_);
    stack_->addWidget(preview_);
    pageSource_ = std::make_unique<LetterPageSource>(*letter_);

    for (LetterEdit* edit : {headerEdit_, edit_, footerEdit_}) {
        connect(edit, &LetterEdit::fieldSettingsRequested, this, &HighEdit::FieldSettingsRequest);
        connect(edit, &LetterEdit::pictureSettingsRequested, this, &HighEdit::PictureSettingsRequest);
        // A field's format never becomes the format of typed text.
        connect(edit, &QTextEdit::currentCharFormatChanged, edit, [edit](const QTextCharFormat& format) {
            if (isField(format))
                edit->setCurrentCharFormat(withoutField(format));
        });
    }
    connect(letter_, &LetterDocument::contentChanged, this, &HighEdit::ContentChanged);
    setFocusProxy(edit_);
    // This comes last because it reaches into the letter and all three editors, which must exist
    // by then.
    applySettings(defaultSettings());
}

HighEdit::Settings& HighEdit::defaultSettings()
{
    // One object serves the whole process and is created on the first call. The constructor reads
    // it and SaveAsDefault() writes it, so a change reaches editors made later and leaves existing
    // ones as they are.
    static Settings settings;
    return settings;
}

HighEdit::Settings HighEdit::currentSettings() const
{
    // The values must stand in the order of the members of Settings. The last four are all bool,
    // so two of them swapped would still compile.
    return {letter_->pageSetup(), units_,       WordWrap(), framePictures_,
            ShowLineBreaks(),     ShowSpaces(), ShowTabs()};
}

void HighEdit::applySettings(const Settings& settings)
{
    letter_->setPageSetup(settings.page);
    units_ = settings.units;
    setWordWrap(settings.wordWrap);
    framePictures_ = settings.framePictures;
    // The properties are set directly and not through the setters, so that applyTextOptions() runs
    // once for all three.
    letter_->body().setProperty("zvShowLineBreaks", settings.showLineBreaks);
    letter_->body().setProperty("zvShowSpaces", settings.showSpaces);
    letter_->body().setProperty("zvShowTabs", settings.showTabs);
    applyTextOptions();
}

// The members, pageSource_ among them, are destroyed before QWidget deletes its children. The
// preview is such a child and would otherwise still point to a page source that is gone.
HighEdit::~HighEdit()
{
    // The page view lets go of its pages before they go.
    preview_->setPages(nullptr);
}

QTextEdit& HighEdit::editor() const
{
    return *edit_;
}

// Anything but a visible, focused header or footer means the body, for instance when the focus is
// on a button or in a dialog. While the page view is up the editing page is hidden, so operations
// go to the body then too.
QTextEdit& HighEdit::activeEditor() const
{
    if (headerEdit_->isVisible() && headerEdit_->hasFocus())
        return *headerEdit_;
    if (footerEdit_->isVisible() && footerEdit_->hasFocus())
        return *footerEdit_;
    return *edit_;
}

// --- Data fields

void HighEdit::DefineField(int id, const QString& text)
{
    // There are three cases. A text that is not empty becomes the code, an empty text for an
    // unknown id defines it with what code() returns for it, and an empty text for a known id
    // clears its value and leaves the code alone.
    if (!text.isEmpty() || !letter_->fields().isDefined(id))
        letter_->fields().define(id, text.isEmpty() ? letter_->fields().code(id) : text);
    else
        letter_->fields().setValue(id, QString());
}

void HighEdit::SetFieldValue(int id, const QString& text)
{
    letter_->fields().setValue(id, text);
}

void HighEdit::InsertField(int id, const QString& text)
{
    // A code that is already defined wins over the text, so inserting a second field of the same
    // id cannot change the first.
    if (!text.isEmpty() && !letter_->fields().isDefined(id))
        letter_->fields().define(id, text);
    QTextCursor cursor = activeEditor().textCursor();
    // Prepared flags serve one insertion and are then reset, so the next field gets the defaults
    // unless PrepareFieldInsert() is called again.
    insertField(cursor, id, nextFieldFlags_ ? nextFieldFlags_ : kNewFieldFlags);
    nextFieldFlags_ = 0;
    // textCursor() returned a copy, so the caret follows the insertion only when that copy is set
    // back.
    activeEditor().setTextCursor(cursor);
}

void HighEdit::PrepareFieldInsert(qint16, qint32 flags)
{
    // The kind is not used. Passing 0 withdraws flags prepared earlier, because InsertField()
    // reads 0 as no flags prepared.
    nextFieldFlags_ = int(flags);
}

int HighEdit::FieldFlags() const
{
    const QTextCursor field = fieldAt(activeEditor().textCursor());
    return field.isNull() ? 0 : fieldFlags(field.charFormat());
}

void HighEdit::SetFieldFlags(int flags)
{
    QTextCursor field = fieldAt(activeEditor().textCursor());
    if (field.isNull())
        return;
    // The existing format is read, changed in one property and written back, so the id and the
    // look of the field stay.
    QTextCharFormat format = field.charFormat();
    format.setProperty(kFieldFlags, flags);
    field.setCharFormat(format);
}

bool HighEdit::ShowFieldValues() const
{
    return letter_->fields().view() == FieldTable::View::Values;
}

bool HighEdit::ShowFieldCodes() const
{
    return letter_->fields().view() == FieldTable::View::Codes;
}

void HighEdit::setShowFieldValues(bool on)
{
    letter_->fields().setView(on ? FieldTable::View::Values : FieldTable::View::Codes);
    Refresh(true);
}

void HighEdit::setShowFieldCodes(bool on)
{
    letter_->fields().setView(on ? FieldTable::View::Codes : FieldTable::View::Values);
    Refresh(true);
}

bool HighEdit::ShowHiddenFields() const
{
    return letter_->fields().showHidden();
}

void HighEdit::setShowHiddenFields(bool on)
{
    letter_->fields().setShowHidden(on);
    Refresh(true);
}

// --- Files

bool HighEdit::LoadFile(const QString& path, int format)
{
    // The count goes to a local variable first, so a failed load keeps the number that belongs to
    // the letter in hand.
    int unshown = 0;
    if (!readLetterFile(*letter_, path, format, &unshown))
        return false;
    unshownCharacters_ = unshown;
    // The folder keeps its closing slash: "letters/a.hed" has it at 7, which gives "letters/" and
    // "a.hed". A path without a slash leaves the folder empty and is the file name as a whole.
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    filePath_ = slash >= 0 ? path.left(slash + 1) : QString();
    fileName_ = slash >= 0 ? path.mid(slash + 1) : path;
    if (PageViewActive())
        showPages();
    return true;
}

bool HighEdit::SaveFile(const QString& path, int format)
{
    // The folder and file name are not touched here, even on success. SaveAsDialog() sets them
    // after this method returns true.
    if (!writeLetterFile(*letter_, path, format))
        return false;
    letter_->setModified(false);
    return true;
}

void HighEdit::SetFilePath(const QString& folder)
{
    // An empty folder stays empty, since adding a slash would turn it into the root folder.
    filePath_ = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool HighEdit::Modified() const
{
    return letter_->isModified();
}

void HighEdit::setModified(bool modified)
{
    letter_->setModified(modified);
}

void HighEdit::NewDocument()
{
    letter_->clear();
    filePath_.clear();
    fileName_.clear();
    if (PageViewActive())
        showPages();
}

bool HighEdit::CloseDocument()
{
    // Leaving the page view releases the preview's pages. The modified mark is not looked at and
    // nothing is saved, so a caller that wants to ask about changes has to do so itself.
    if (PageViewActive())
        TogglePageView();
    return true;
}

// --- Print and view

void HighEdit::GetPageInfo(int& first, int& pages) const
{
    first = 1;
    pages = letter_->pageCount();
}

bool HighEdit::PrintPages(int from, int to, const QString&, int, print::PagedOutput& output)
{
    // The letter is laid out once, and the same pages serve both the range check and the printing.
    const std::vector<print::Page> laidOut = letter_->pages();
    const int pages = int(laidOut.size());
    // With three pages, 0 to 99 prints 1 to 3, while 4 to 5 prints nothing and returns false. The
    // start is raised before the comparison, so 0 to 0 becomes 1 to 0 and is refused as well. No
    // pages at all also ends here, because the start is at least 1.
    if (from < 1)
        from = 1;
    if (from > pages || to < from)
        return false;
    return letter_->print(output, laidOut, from, std::min(to, pages));
}

void HighEdit::TogglePageView()
{
    // On the way back the preview is hidden before its pages are taken away, and the body gets the
    // focus wherever it was before. On the way in the pages are set before the preview comes to
    // the front.
    if (PageViewActive()) {
        stack_->setCurrentIndex(0);
        preview_->setPages(nullptr);
        edit_->setFocus();
        return;
    }
    showPages();
    stack_->setCurrentIndex(1);
}

void HighEdit::showPages()
{
    // The source is brought up to date before the preview receives it. pageSource_ stays the
    // owner; the preview gets a plain pointer that must be withdrawn before the source goes.
    pageSource_->update();
    preview_->setPages(pageSource_.get());
}

bool HighEdit::PageViewActive() const
{
    return stack_->currentIndex() == 1;
}

void HighEdit::ShowHeaderFooter(bool show)
{
    // The choice has its own flag because isVisible() is also false while the page view covers the
    // editing page.
    headerFooterShown_ = show;
    for (const char* name : {"headerLabel", "footerLabel"})
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setVisible(show);
    headerEdit_->setVisible(show);
    footerEdit_->setVisible(show);
}

void HighEdit::Refresh(bool)
{
    // The fields are renewed first, so that the repaint and the pages below show their new text.
    // The argument makes no difference.
    letter_->refreshFields();
    // A text editor paints on its viewport, so the repaint has to be requested there and not on
    // the editor itself.
    for (QTextEdit* edit : {headerEdit_, edit_, footerEdit_})
        edit->viewport()->update();
    if (PageViewActive())
        showPages();
}

void HighEdit::FinishSetup(bool)
{
    // What the caller filled in while setting up the letter counts as its starting state: it is no
    // change to save, and Undo cannot take it out of the body.
    letter_->setModified(false);
    letter_->body().clearUndoRedoStacks();
}

// --- Editing

void HighEdit::TypeChar(int code)
{
    // The range is checked before the cast, which would otherwise fold larger codes into a byte:
    // 321 would become 65 and type an "A". Codes without a character are dropped by the test
    // below.
    const QChar c =
        code >= 0 && code < 256 ? runtime::windows1252Char(static_cast<unsigned char>(code)) : QChar();
    if (c.isNull() || c == QChar::ReplacementCharacter)
        return;
    // Inserting through the cursor replaces a selection, as typing does.
    activeEditor().textCursor().insertText(QString(c));
}

void HighEdit::Cut()
{
    activeEditor().cut();
}

void HighEdit::Copy()
{
    activeEditor().copy();
}

void HighEdit::Paste()
{
    activeEditor().paste();
}

void HighEdit::DeleteSelection()
{
    activeEditor().textCursor().removeSelectedText();
}

void HighEdit::SelectAll()
{
    activeEditor().selectAll();
}

void HighEdit::Undo(int)
{
    // Each of the three documents has its own undo history, so this takes back the last step of
    // the active editor and not the last step in the letter.
    activeEditor().undo();
}

bool HighEdit::HasSelection() const
{
    return activeEditor().textCursor().hasSelection();
}

bool HighEdit::CanPaste() const
{
    return activeEditor().canPaste();
}

bool HighEdit::CanUndo() const
{
    return activeEditor().document()->isUndoAvailable();
}

void HighEdit::InsertTable(int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    // A width in percent lets the table follow the text width when the page set-up changes.
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor cursor = activeEditor().textCursor();
    // Qt takes the rows first, the reverse of this method's own order.
    QTextTable* table = cursor.insertTable(rows, columns, format);
    activeEditor().setTextCursor(table->cellAt(0, 0).firstCursorPosition());
}

void HighEdit::InsertTableRow(int)
{
    const QTextCursor cursor = activeEditor().textCursor();
    // The new row goes below the caret's row. In the last row the index equals the row count,
    // which appends. Outside a table nothing happens.
    if (QTextTable* table = cursor.currentTable())
        table->insertRows(table->cellAt(cursor).row() + 1, 1);
}

void HighEdit::DeleteTableRow(int)
{
    const QTextCursor cursor = activeEditor().textCursor();
    QTextTable* table = cursor.currentTable();
    if (!table)
        return;
    // Removing the last row means removing the table. The selection starts one position before the
    // table's content and ends one after it, so that it takes in the characters that mark the
    // table's borders in the document.
    if (table->rows() == 1) {
        QTextCursor whole = cursor;
        whole.setPosition(table->firstPosition() - 1);
        whole.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
        whole.removeSelectedText();
        return;
    }
    const QTextTableCell cell = table->cellAt(cursor);
    table->removeRows(cell.row(), 1);
    activeEditor().setTextCursor(
        table->cellAt(std::min(cell.row(), table->rows() - 1), cell.column()).firstCursorPosition());
}

int HighEdit::CurrentTable() const
{
    QTextTable* table = activeEditor().textCursor().currentTable();
    // The added 1 keeps the result above 0 for every table, which leaves 0 free for no table. The
    // number depends on the position and shifts when text before the table grows or shrinks.
    return table ? table->firstPosition() + 1 : 0;
}

void HighEdit::InsertPageBreak()
{
    QTextCursor cursor = activeEditor().textCursor();
    // Starting from the current block format keeps alignment and spacing. The text behind the
    // caret moves into the new block, which begins the new page.
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(format);
    activeEditor().setTextCursor(cursor);
}

void HighEdit::Paginate()
{
    // While editing there are no displayed pages to renew.
    if (PageViewActive())
        showPages();
}

void HighEdit::FormatText()
{
    Refresh(true);
}

int HighEdit::PictureSizeMode() const
{
    QTextCursor cursor = activeEditor().textCursor();
    // A cursor reports the format of the character before it, so the picture at character 5 is
    // found with position 6. The first candidate tests the start of the selection, or the
    // character after the caret when nothing is selected, the second the character before the
    // caret. A picture after the caret therefore wins over one before it.
    for (int position : {cursor.selectionStart() + 1, cursor.position(), cursor.position() + 1}) {
        QTextCursor probe(activeEditor().document());
        // Position 0 has no character before it, and the last valid position is characterCount() -
        // 1.
        if (position < 1 || position >= activeEditor().document()->characterCount())
            continue;
        probe.setPosition(position);
        if (probe.charFormat().isImageFormat())
            return probe.charFormat().intProperty(kPictureSizeModeProperty);
    }
    return -1;
}

void HighEdit::SetPictureSizeMode(int mode)
{
    QTextCursor cursor = activeEditor().textCursor();
    // The candidates and their order must match PictureSizeMode(), so that the mode is set on the
    // picture whose mode was read.
    for (int position : {cursor.selectionStart() + 1, cursor.position(), cursor.position() + 1}) {
        if (position < 1 || position >= activeEditor().document()->characterCount())
            continue;
        QTextCursor probe(activeEditor().document());
        // The selection covers just the picture's character. Without a selection setCharFormat()
        // would change the format for new text and not the picture.
        probe.setPosition(position - 1);
        probe.setPosition(position, QTextCursor::KeepAnchor);
        if (!probe.charFormat().isImageFormat())
            continue;
        QTextImageFormat image = probe.charFormat().toImageFormat();
        const QImage picture = letter_->picture(image.name());
        const double textWidth = letter_->pageSetup().textWidth() * kUnitsPerMillimetre;
        const QSizeF own = picture.size();
        QSizeF size = own;
        // With a text width of 600, a picture of 1200 by 800 not yet given a height becomes 600 by
        // 800 in mode 1 and 600 by 400 in mode 2. Mode 1 keeps a height set earlier, and mode 2
        // also enlarges small pictures. The width test avoids a division by zero when there is no
        // picture data.
        if (mode == 1)
            size = QSizeF(textWidth, image.height() > 0 ? image.height() : own.height());
        else if (mode != 0 && own.width() > 0)
            size = QSizeF(textWidth, own.height() * textWidth / own.width());
        image.setWidth(size.width());
        image.setHeight(size.height());
        // Modes other than 0 and 1 were sized as mode 2 and are stored as 2, so that
        // PictureSizeMode() reports a known value.
        image.setProperty(kPictureSizeModeProperty, mode == 0 || mode == 1 ? mode : 2);
        probe.setCharFormat(image);
        return;
    }
}

bool HighEdit::insertPicture(const QByteArray& fileBytes)
{
    const QString name = letter_->addPicture(fileBytes);
    if (name.isEmpty())
        return false;
    const QImage picture = letter_->picture(name);
    const double textWidth = letter_->pageSetup().textWidth() * kUnitsPerMillimetre;
    QSizeF size = picture.size();
    int mode = 0;
    // A picture that fits keeps its own size and mode 0. A wider one is scaled down in proportion:
    // 1200 by 800 becomes 600 by 400 at a text width of 600. Nothing is enlarged here.
    if (size.width() > textWidth) {
        size = QSizeF(textWidth, size.height() * textWidth / size.width());
        mode = 2;
    }
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(size.width());
    image.setHeight(size.height());
    image.setProperty(kPictureSizeModeProperty, mode);
    activeEditor().textCursor().insertImage(image);
    return true;
}

// --- Settings

int HighEdit::CharAttributes() const
{
    const QTextCharFormat format = activeEditor().textCursor().charFormat();
    int attributes = 0;
    // Weights above bold count as bold too. For a selection of mixed formats the answer is that of
    // the cursor's position alone.
    if (format.fontWeight() >= QFont::Bold)
        attributes |= 1;
    if (format.fontUnderline())
        attributes |= 2;
    if (format.fontItalic())
        attributes |= 4;
    if (format.fontStrikeOut())
        attributes |= 8;
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        attributes |= 16;
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        attributes |= 32;
    return attributes;
}

void HighEdit::SetCharAttributes(int attributes, int)
{
    QTextCharFormat format;
    // Every attribute is set, the ones switched off as well, so that the merge can also take them
    // away: 5 makes the text bold and italic and removes an underline. Font family, size and
    // colour are not in this format and stay.
    format.setFontWeight(attributes & 1 ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(attributes & 2);
    format.setFontItalic(attributes & 4);
    format.setFontStrikeOut(attributes & 8);
    // Both positions at once are impossible, so superscript wins when bits 16 and 32 are both set.
    format.setVerticalAlignment(attributes & 32   ? QTextCharFormat::AlignSuperScript
                                : attributes & 16 ? QTextCharFormat::AlignSubScript
                                                  : QTextCharFormat::AlignNormal);
    QTextEdit& edit = activeEditor();
    QTextCursor cursor = edit.textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    edit.mergeCurrentCharFormat(format);
}

int HighEdit::Alignment() const
{
    const Qt::Alignment align = activeEditor().textCursor().blockFormat().alignment();
    // Single bits are tested because setAlignment() stores left and right together with
    // AlignAbsolute. A paragraph with no alignment set counts as left.
    if (align & Qt::AlignRight)
        return 1;
    if (align & Qt::AlignHCenter)
        return 2;
    if (align & Qt::AlignJustify)
        return 3;
    return 0;
}

void HighEdit::setAlignment(int alignment)
{
    // The index is the code that Alignment() returns. AlignAbsolute keeps left and right where
    // they are in right-to-left paragraphs, where Qt would otherwise mirror them.
    static constexpr Qt::Alignment kinds[] = {Qt::AlignLeft | Qt::AlignAbsolute,
                                              Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignHCenter,
                                              Qt::AlignJustify};
    if (alignment < 0 || alignment > 3)
        return;
    QTextBlockFormat format;
    format.setAlignment(kinds[alignment]);
    activeEditor().textCursor().mergeBlockFormat(format);
}

int HighEdit::LineSpacing() const
{
    const QTextBlockFormat format = activeEditor().textCursor().blockFormat();
    if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight)
        return 0;
    // The limits lie halfway between the heights setLineSpacing() writes, 100, 150 and 200
    // percent, so other values go to the nearest step: 120 reads as single, 180 as double.
    if (format.lineHeight() >= 175)
        return 2;
    if (format.lineHeight() >= 125)
        return 1;
    return 0;
}

void HighEdit::setLineSpacing(int spacing)
{
    static constexpr double heights[] = {100, 150, 200};
    if (spacing < 0 || spacing > 2)
        return;
    QTextBlockFormat format;
    format.setLineHeight(heights[spacing], QTextBlockFormat::ProportionalHeight);
    activeEditor().textCursor().mergeBlockFormat(format);
}

bool HighEdit::ShowLineBreaks() const
{
    return letter_->body().defaultTextOption().flags() & QTextOption::ShowLineAndParagraphSeparators;
}

bool HighEdit::ShowSpaces() const
{
    // Qt has one flag for spaces and tabs together, so the option cannot tell which was asked for;
    // the property can.
    return letter_->body().property("zvShowSpaces").toBool();
}

bool HighEdit::ShowTabs() const
{
    return letter_->body().property("zvShowTabs").toBool();
}

void HighEdit::setShowLineBreaks(bool on)
{
    letter_->body().setProperty("zvShowLineBreaks", on);
    applyTextOptions();
}

void HighEdit::setShowSpaces(bool on)
{
    letter_->body().setProperty("zvShowSpaces", on);
    applyTextOptions();
}

void HighEdit::setShowTabs(bool on)
{
    letter_->body().setProperty("zvShowTabs", on);
    applyTextOptions();
}

// Qt shows spaces and tabs only together: either shows both.
void HighEdit::applyTextOptions()
{
    // The body's properties decide for the header and footer too. With spaces on and tabs off both
    // are drawn, and switching spaces off while tabs stay on changes nothing on screen.
    for (QTextDocument* document : {&letter_->body(), &letter_->header(), &letter_->footer()}) {
        QTextOption option = document->defaultTextOption();
        QTextOption::Flags flags = option.flags();
        flags.setFlag(QTextOption::ShowLineAndParagraphSeparators,
                      letter_->body().property("zvShowLineBreaks").toBool());
        flags.setFlag(QTextOption::ShowTabsAndSpaces, letter_->body().property("zvShowSpaces").toBool() ||
                                                          letter_->body().property("zvShowTabs").toBool());
        option.setFlags(flags);
        document->setDefaultTextOption(option);
    }
}

void HighEdit::setFramePictures(bool on)
{
    framePictures_ = on;
}

bool HighEdit::WordWrap() const
{
    // The body speaks for all three editors, which setWordWrap() keeps in the same mode.
    return edit_->lineWrapMode() != QTextEdit::NoWrap;
}

void HighEdit::setWordWrap(bool on)
{
    for (QTextEdit* edit : {headerEdit_, edit_, footerEdit_})
        edit->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

int HighEdit::replaceAll(const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return 0;
    QTextDocument& document = *activeEditor().document();
    QTextCursor edit(&document);
    // The edit block makes all replacements one step for Undo.
    edit.beginEditBlock();
    int count = 0;
    QTextCursor found(&document);
    // After insertText() the cursor stands behind the replacement and the next search goes on from
    // there. Replacing "a" by "aa" therefore ends, with "a a" giving "aa aa" and a count of 2.
    // Upper and lower case are not told apart.
    while (!(found = document.find(search, found)).isNull()) {
        found.insertText(replacement);
        ++count;
    }
    edit.endEditBlock();
    return count;
}

bool HighEdit::FindNext(bool forward)
{
    if (searchText_.isEmpty())
        return false;
    QTextEdit& edit = activeEditor();
    // The search starts at the caret or selection and stops at the end of the active document
    // without starting over. A match becomes the selection, which ReplaceDialog() relies on.
    return edit.find(searchText_, forward ? QTextDocument::FindFlags() : QTextDocument::FindBackward);
}

} // namespace zv::briefe
