#pragma once

#include <QHash>
#include <QString>
#include <QTextFormat>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace zv::briefe
{

// A data field in a letter is one object character (U+FFFC) of the text whose character format has
// the object type kFieldObjectType and carries the field's id (kFieldId) and flags word
// (kFieldFlags) as properties; the font and colour of that format are the field's own. What the
// field shows, its code or its value, is not stored in the text: it is drawn from the letter's
// field table at the time of drawing, so setting a value changes no text, leaves the undo history
// and the modified mark alone, and an empty value keeps the field in place.
inline constexpr int kFieldObjectType = QTextFormat::UserObject + 1;
inline constexpr int kFieldId = QTextFormat::UserProperty + 1;
inline constexpr int kFieldFlags = QTextFormat::UserProperty + 2;
// The size mode of a picture (an image format): 0 own size, 1 fitted, 2 same proportions.
inline constexpr int kPictureSizeModeProperty = QTextFormat::UserProperty + 3;

// The flags word of a field (FieldFlags/SetFieldFlags).
namespace feldflag
{
inline constexpr int kAlignment = 0x0003; // 0 left, else right
inline constexpr int kEditable = 0x0004;
inline constexpr int kCodeInsert = 0x0008;
inline constexpr int kVisible = 0x0020;
inline constexpr int kLineRemovable = 0x0040;
inline constexpr int kFixedWidth = 0x0080;
inline constexpr int kMultiline = 0x0100;
} // namespace feldflag

// The flags of a newly inserted field: visible, left aligned.
inline constexpr int kNewFieldFlags = feldflag::kVisible;

// The fields known to a letter by id: the code text (such as {Name_Firma}) and the current value.
class FieldTable
{
  public:
    enum class View { Codes, Values };

    void define(int id, const QString& code);
    bool isDefined(int id) const { return codes_.contains(id); }
    QString code(int id) const;
    QList<int> definedIds() const;
    // Defines the codes of the other table that this one lacks.
    void takeCodes(const FieldTable& other);
    void setValue(int id, const QString& value) { values_.insert(id, value); }
    QString value(int id) const { return values_.value(id); }
    void clearValues() { values_.clear(); }

    View view() const { return view_; }
    void setView(View view) { view_ = view; }
    bool showHidden() const { return showHidden_; }
    void setShowHidden(bool show) { showHidden_ = show; }

    // What a field of this id and flags shows in the current view; empty for a hidden field
    // while hidden fields are not shown.
    QString shownText(int id, int flags) const;

  private:
    QHash<int, QString> codes_;
    QHash<int, QString> values_;
    View view_ = View::Codes;
    bool showHidden_ = false;
};

bool isField(const QTextFormat& format);
int fieldId(const QTextFormat& format);
int fieldFlags(const QTextFormat& format);
// The format of a field of this id and flags, with the font and colour of `base`.
QTextCharFormat fieldFormat(int id, int flags, const QTextCharFormat& base);

// Inserts a field at the cursor (replacing its selection) in the cursor's character format.
void insertField(QTextCursor& cursor, int id, int flags);

// The field at a cursor: the object character after the cursor, or else the one before it. The
// cursor returned selects that character; a null cursor when none is there.
QTextCursor fieldAt(const QTextCursor& cursor);

} // namespace zv::briefe
