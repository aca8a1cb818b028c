/*
 * Text editor for a letter that opens settings on a double click and carries fields and pictures
 * through copy and paste. Copying keeps the selection as a fragment inside the program and puts
 * only a key to it in the mime data, beside HTML and plain text. Pasting tries that fragment
 * first, then HTML, then plain text; the last two lose their embedded objects.
 */
#include "letters/document/letter_edit.h"

#include "letters/document/letter_fields.h"
#include "letters/document/letter_text.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocumentFragment>

namespace zv::briefe
{
namespace
{

constexpr auto kFragmentMime = "application/x-zv-brief-fragment";

// A fragment of a letter held by the clipboard of this program: the fragment's text kept in a
// document of its own, addressed by the key the mime data carries.
QHash<QString, QTextDocumentFragment>& heldFragments()
{
    // One table for all editors of the process, so a fragment copied in one letter can be pasted
    // into another.
    static QHash<QString, QTextDocumentFragment> fragments;
    return fragments;
}

} // namespace

LetterEdit::LetterEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
}

void LetterEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextCursor at = cursorForPosition(event->position().toPoint());
    // The cursor stands between two characters, and the clicked object may be on either side. At
    // position 5 the character from 5 to 6 is tried first, then the one from 4 to 5.
    for (int position : {at.position(), at.position() - 1}) {
        if (position < 0)
            continue;
        QTextCursor probe(document());
        probe.setPosition(position);
        probe.setPosition(position + 1, QTextCursor::KeepAnchor);
        if (probe.selectedText() != QString(QChar::ObjectReplacementCharacter))
            continue;
        // Selected before the signal goes out, so that a receiver finds the object as the current
        // selection.
        setTextCursor(probe);
        if (isField(probe.charFormat())) {
            Q_EMIT fieldSettingsRequested();
            return;
        }
        if (probe.charFormat().isImageFormat()) {
            Q_EMIT pictureSettingsRequested();
            return;
        }
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

QMimeData* LetterEdit::createMimeDataFromSelection() const
{
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    QString plain = cursor.selection().toPlainText();
    plain.remove(QChar::ObjectReplacementCharacter);
    data->setText(plain);
    static int serial = 0;
    // The process id keeps a key of another running instance from matching here, even when the
    // serial is the same.
    const QString key =
        QString::number(QCoreApplication::applicationPid()) + QLatin1Char(':') + QString::number(++serial);
    // Only the latest copy is held; mime data made earlier no longer finds its fragment and is
    // pasted as HTML or text.
    heldFragments().clear();
    heldFragments().insert(key, cursor.selection());
    data->setData(QLatin1String(kFragmentMime), key.toUtf8());
    return data;
}

bool LetterEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(QLatin1String(kFragmentMime)) || source->hasText() || source->hasHtml();
}

void LetterEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasFormat(QLatin1String(kFragmentMime))) {
        const auto held =
            heldFragments().constFind(QString::fromUtf8(source->data(QLatin1String(kFragmentMime))));
        if (held != heldFragments().cend()) {
            textCursor().insertFragment(*held);
            ensureCursorVisible();
            return;
        }
    }
    if (source->hasHtml()) {
        LetterText pasted;
        pasted.setHtml(source->html());
        // Pictures named by the pasted text are not loaded: they become nothing.
        QTextCursor find(&pasted);
        // Removing the match leaves the cursor in its place, so the search goes on from there
        // until none is left.
        while (!(find = pasted.find(QString(QChar::ObjectReplacementCharacter), find)).isNull())
            find.removeSelectedText();
        textCursor().insertFragment(QTextDocumentFragment(&pasted));
        ensureCursorVisible();
        return;
    }
    QString text = source->text();
    // An object character without its format would be neither field nor picture.
    text.remove(QChar::ObjectReplacementCharacter);
    textCursor().insertText(text);
    ensureCursorVisible();
}

} // namespace zv::briefe
