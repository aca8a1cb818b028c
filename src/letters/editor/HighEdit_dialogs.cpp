/*
 * Runs the modal dialogs of the editor and hands accepted answers to the methods that change the
 * letter or to the active editor. A cancelled dialog ends its method before anything changes.
 * Saving and inserting letter files share one helper that derives the format from the chosen name.
 * The text last searched for is kept in searchText_, which links the find and replace dialogs with
 * FindNext().
 */
#include "letters/editor/HighEdit.h"

#include "app/dialogs/frmDlgOpen.h"
#include "letters/editor/letter_dialogs.h"
#include "letters/document/letter_files.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <optional>

namespace zv::briefe
{
namespace
{

constexpr auto kLetterPatterns = "*.hed;*.txt;*.rtf";
constexpr auto kPicturePatterns = "*.png;*.jpg;*.jpeg;*.bmp;*.gif";
// Picture files larger than this are not read.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// A letter file chosen in the file dialog, with the format its name gives.
struct Briefdatei {
    // The path as the dialog returned it; name is its last part without the folder.
    QString pfad;
    QString name;
    int format = 0;
};

// Nothing when the dialog is cancelled, or when the name has no letter format ("Falsches
// Dateiformat" shown).
std::optional<Briefdatei> waehleBriefdatei(QWidget* parent, const QString& titel, bool speichern)
{
    const auto path = dateiDialog(parent, titel, QLatin1String(kLetterPatterns), speichern, {});
    if (!path)
        return std::nullopt;
    const QString name = QFileInfo(*path).fileName();
    // The format comes from the file name, and the patterns given to the dialog do not replace
    // this check. A negative result means the name stands for no letter format.
    const int format = letterFormatOf(name);
    if (format < 0) {
        ui::information(QStringLiteral("Falsches Dateiformat"));
        return std::nullopt;
    }
    return Briefdatei{*path, name, format};
}

} // namespace

void HighEdit::FindDialog()
{
    FindBox box(false, searchText_, this);
    if (ui::execModal(box) != QDialog::Accepted)
        return;
    // The text is kept before the search, so that the next dialog offers it and FindNext() can
    // repeat it even when nothing was found this time. An empty text ends in the message, because
    // FindNext() refuses it.
    searchText_ = box.searchText->text();
    if (!FindNext(true))
        ui::information(QStringLiteral("Suchbegriff nicht gefunden"));
}

void HighEdit::ReplaceDialog()
{
    FindBox box(true, searchText_, this);
    if (ui::execModal(box) != QDialog::Accepted)
        return;
    searchText_ = box.searchText->text();
    const QString replacement = box.replacement->text();
    if (box.replaceAllChosen()) {
        replaceAll(searchText_, replacement);
        return;
    }
    QTextEdit& edit = activeEditor();
    // A match that is already selected is replaced at once; otherwise the next one is looked up
    // first. FindNext() leaves its match selected, so insertText() overwrites it in both cases.
    if (edit.textCursor().selectedText() == searchText_ || FindNext(true))
        edit.textCursor().insertText(replacement);
    else
        ui::information(QStringLiteral("Suchbegriff nicht gefunden"));
}

void HighEdit::InsertPictureDialog()
{
    const auto path =
        dateiDialog(this, QStringLiteral("Grafik einfügen"), QLatin1String(kPicturePatterns), false, {});
    if (!path)
        return;
    QFile file(*path);
    // The tests run from left to right and stop at the first failure, so a folder or a file that
    // is too large is turned down before its content is read. The limit itself, 64 MiB, is still
    // accepted. insertPicture() decides whether the bytes are a picture.
    if (!QFileInfo(*path).isFile() || file.size() > kMaxPictureFileBytes || !file.open(QIODevice::ReadOnly) ||
        !insertPicture(file.readAll()))
        ui::information(QStringLiteral("Die Datei ist keine lesbare Grafik."));
}

void HighEdit::FontDialog()
{
    // The editor is picked before the dialog opens, because the dialog takes the focus that
    // activeEditor() goes by.
    QTextEdit& edit = activeEditor();
    QFontDialog dialog(edit.currentCharFormat().font(), this);
    dialog.setWindowTitle(QStringLiteral("Schriftart"));
    if (ui::execModal(dialog) != QDialog::Accepted)
        return;
    QTextCharFormat format;
    // Only properties set explicitly in the chosen font enter the format, so the merge leaves the
    // others as they are in the text.
    format.setFont(dialog.selectedFont(), QTextCharFormat::FontPropertiesSpecifiedOnly);
    edit.mergeCurrentCharFormat(format);
}

void HighEdit::TextColorDialog()
{
    chooseColour(QStringLiteral("Textfarbe"), QTextFormat::ForegroundBrush, Qt::black);
}

void HighEdit::BackgroundColorDialog()
{
    chooseColour(QStringLiteral("Hintergrundfarbe"), QTextFormat::BackgroundBrush, Qt::white);
}

void HighEdit::chooseColour(const QString& title, int property, const QColor& unset)
{
    QTextEdit& edit = activeEditor();
    const QBrush current = edit.currentCharFormat().brushProperty(property);
    // Text without a brush has no colour of its own, so the dialog starts from the colour the
    // caller names for that case. Accepting it unchanged still writes it as an explicit colour.
    QColorDialog dialog(current.style() == Qt::NoBrush ? unset : current.color(), this);
    dialog.setWindowTitle(title);
    if (ui::execModal(dialog) != QDialog::Accepted)
        return;
    // The format holds this one property, so font and other attributes survive the merge.
    QTextCharFormat format;
    format.setProperty(property, QBrush(dialog.selectedColor()));
    edit.mergeCurrentCharFormat(format);
}

void HighEdit::ParagraphDialog()
{
    QTextEdit& edit = activeEditor();
    ParagraphBox box(edit.textCursor().blockFormat(), units_, this);
    if (ui::execModal(box) != QDialog::Accepted)
        return;
    // The merge reaches every paragraph the selection touches, although the dialog started from
    // the format at the cursor.
    edit.textCursor().mergeBlockFormat(box.format());
}

void HighEdit::DocumentFormatDialog()
{
    PageBox box(letter_->pageSetup(), this);
    if (ui::execModal(box) != QDialog::Accepted)
        return;
    const PageSetup page = box.page();
    // The set-up is tested before it reaches the letter, so a refused one leaves the old margins
    // in force.
    if (!page.isUsable()) {
        ui::information(QStringLiteral("Die Ränder lassen für den Text keinen Platz."));
        return;
    }
    // Accepting the dialog without a change must not mark the letter as modified.
    if (page == letter_->pageSetup())
        return;
    letter_->setPageSetup(page);
    letter_->setModified(true);
    if (PageViewActive())
        showPages();
}

void HighEdit::PrinterSetupDialog()
{
    // Printer and page set-up share one dialog.
    DocumentFormatDialog();
}

bool HighEdit::SaveAsDialog()
{
    const std::optional<Briefdatei> datei =
        waehleBriefdatei(this, QStringLiteral("Datei speichern unter"), true);
    if (!datei)
        return false;
    if (!SaveFile(datei->pfad, datei->format)) {
        ui::information(QStringLiteral("Die Datei '") + datei->pfad +
                        QStringLiteral("' konnte nicht gespeichert werden."));
        return false;
    }
    // Folder and name change only after the file is written, so a failed save leaves the letter
    // under its old name. absolutePath() ends without a slash, except for a root folder, and
    // SetFilePath() adds it.
    SetFilePath(QFileInfo(datei->pfad).absolutePath());
    fileName_ = datei->name;
    return true;
}

bool HighEdit::InsertFileDialog()
{
    const std::optional<Briefdatei> datei = waehleBriefdatei(this, QStringLiteral("Datei einfügen"), false);
    if (!datei)
        return false;
    // The file is read into a letter of its own, so a file that cannot be read leaves the letter
    // in hand untouched.
    LetterDocument inserted;
    // The temporary letter starts with this letter's field table, so that the file is read against
    // the fields known here.
    inserted.fields() = letter_->fields();
    if (!readLetterFile(inserted, datei->pfad, datei->format)) {
        ui::information(QStringLiteral(" Fehler beim Laden der Datei oder falsches Format"));
        return false;
    }
    for (const QString& picture : inserted.pictureNames()) {
        // The picture bytes have to be in this letter before the text arrives, because the text
        // refers to its pictures by name alone. addPicture() may return a name other than the one
        // used in the file.
        const QString name = letter_->addPicture(inserted.pictureBytes(picture));
        // The inserted text names its pictures anew where the names differ.
        if (name != picture) {
            QTextCursor find(&inserted.body());
            for (QTextBlock block = inserted.body().begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    if (!fragment.charFormat().isImageFormat() ||
                        fragment.charFormat().toImageFormat().name() != picture)
                        continue;
                    QTextImageFormat image = fragment.charFormat().toImageFormat();
                    image.setName(name);
                    find.setPosition(fragment.position());
                    // Neighbouring characters with the same format can share a fragment, so the
                    // selection covers its whole length and not one character.
                    find.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                    find.setCharFormat(image);
                }
        }
    }
    // The body alone is inserted, in place of a selection; header and footer of the file go away
    // with the temporary letter.
    activeEditor().textCursor().insertFragment(QTextDocumentFragment(&inserted.body()));
    SetFilePath(QFileInfo(datei->pfad).absolutePath());
    fileName_ = datei->name;
    return true;
}

void HighEdit::DeleteFileDialog()
{
    const auto path =
        dateiDialog(this, QStringLiteral("Datei löschen"), QLatin1String(kLetterPatterns), false, {});
    if (!path || !QFileInfo(*path).isFile())
        return;
    // Any answer but Yes keeps the file. Deleting works on the disk alone: the letter being edited
    // stays, even when the file was its own.
    if (ui::question(QStringLiteral("Datei '") + *path + QStringLiteral("' löschen ?")) !=
        ui::MessageButton::Yes)
        return;
    if (!QFile::remove(*path))
        ui::information(QStringLiteral("Die Datei '") + *path +
                        QStringLiteral("' konnte nicht gelöscht werden."));
}

void HighEdit::AboutDialog()
{
    ui::information(
        QStringLiteral("Briefeditor für Briefe mit Datenfeldern.\nDateiformate: *.hed, *.txt, *.rtf"),
        QStringLiteral("Info"));
}

void HighEdit::SaveAsDefault()
{
    // This assigns to the object shared by all editors. It lives in memory, so the defaults last
    // until the program ends.
    defaultSettings() = currentSettings();
}

} // namespace zv::briefe
