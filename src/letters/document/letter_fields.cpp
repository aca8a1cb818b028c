/*
 * Stores field codes and values by id, and builds, recognises and finds the object characters that
 * stand for fields in a text. Such a character carries its id and flags, which shownText() turns
 * into text through a FieldTable, so the same letter text can show codes, values or nothing.
 */
#include "letters/document/letter_fields.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace zv::briefe
{

void FieldTable::define(int id, const QString& code)
{
    codes_.insert(id, code);
}

QString FieldTable::code(int id) const
{
    const auto it = codes_.constFind(id);
    if (it != codes_.cend())
        return *it;
    // An id without a code still shows something: 17 gives {17}.
    return QLatin1Char('{') + QString::number(id) + QLatin1Char('}');
}

QList<int> FieldTable::definedIds() const
{
    QList<int> ids = codes_.keys();
    // QHash returns its keys in no fixed order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void FieldTable::takeCodes(const FieldTable& other)
{
    for (auto it = other.codes_.cbegin(); it != other.codes_.cend(); ++it)
        if (!codes_.contains(it.key()))
            codes_.insert(it.key(), it.value());
}

QString FieldTable::shownText(int id, int flags) const
{
    // Being hidden outranks the view: without kVisible even the code stays empty unless
    // showHidden_ is set.
    if (!(flags & feldflag::kVisible) && !showHidden_)
        return {};
    return view_ == View::Codes ? code(id) : value(id);
}

bool isField(const QTextFormat& format)
{
    return format.objectType() == kFieldObjectType;
}

int fieldId(const QTextFormat& format)
{
    return format.intProperty(kFieldId);
}

int fieldFlags(const QTextFormat& format)
{
    return format.intProperty(kFieldFlags);
}

QTextCharFormat fieldFormat(int id, int flags, const QTextCharFormat& base)
{
    QTextCharFormat format = base;
    // An object index copied from the base would tie the field to that other object.
    format.clearProperty(QTextFormat::ObjectIndex);
    format.setObjectType(kFieldObjectType);
    format.setProperty(kFieldId, id);
    format.setProperty(kFieldFlags, flags);
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    return format;
}

void insertField(QTextCursor& cursor, int id, int flags)
{
    QTextCharFormat base = cursor.charFormat();
    if (isField(base)) {
        base.clearProperty(kFieldId);
        base.clearProperty(kFieldFlags);
        base.setObjectType(QTextFormat::NoObject);
    }
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), fieldFormat(id, flags, base));
}

QTextCursor fieldAt(const QTextCursor& cursor)
{
    const QTextDocument* document = cursor.document();
    if (!document)
        return {};
    const int position = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
    // With the cursor at 5, character 5 is tried before 4, so between two adjacent fields the
    // following one wins.
    for (int at : {position, position - 1}) {
        if (at < 0 || document->characterAt(at) != QChar::ObjectReplacementCharacter)
            continue;
        QTextCursor probe(const_cast<QTextDocument*>(document));
        // charFormat() describes the character before the cursor's position, so the probe must end
        // behind the object character. Pictures use the same character, hence the isField() check.
        probe.setPosition(at);
        probe.setPosition(at + 1, QTextCursor::KeepAnchor);
        if (isField(probe.charFormat()))
            return probe;
    }
    return {};
}

} // namespace zv::briefe
