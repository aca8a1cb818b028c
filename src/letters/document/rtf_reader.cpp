/*
 * Reads RTF in one pass over its bytes and turns it into JSON for the letter's body, header and
 * footer, which fillLetterPart() then puts into the letter. Reader keeps a stack of groups: an
 * opening brace copies the innermost state, a closing one finishes the picture, field or part
 * begun at that depth and drops it. The destination of the innermost group decides what becomes of
 * a character. Text gathers into runs, runs into paragraphs, and these go to the current part or
 * through cells and rows into a table. Broken or oversized input throws Failure, which readRtf()
 * turns into false. Pictures enter the letter during the pass, before the rest is known to be
 * readable.
 */
#include "letters/document/rtf_reader.h"

#include "letters/document/hed_format.h"
#include "letters/document/letter_document.h"
#include "letters/document/letter_fields.h"
#include "platform/runtime/windows1252.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace zv::briefe
{
namespace
{

// Bounds on what the input may ask for; going past one of them ends the whole read with Failure
// rather than cutting the text short.
constexpr int kMaxDepth = 100;
constexpr int kMaxWordLength = 32;
constexpr int kMaxDigits = 10;
constexpr qsizetype kMaxPictureBytes = 32 * 1024 * 1024;
constexpr int kMaxCellsInRow = 64;
constexpr int kMaxRows = 10000;
// A twip is 1/1440 inch, so one is 1/15 of a unit: an indent of 720 twips becomes 48 units.
constexpr double kUnitsPerTwip = kUnitsPerInch / 1440.0;

// Carries no reason: it is thrown from any depth of the parser and only ends the read.
struct Failure {
};

// A control word as it stands in the input, compared with the words this reader knows: by its
// length first, so that most comparisons of the long chains below end at once.
class Word
{
  public:
    constexpr explicit Word(QByteArrayView text) : text_(text) {}

    template <std::size_t N> bool operator==(const char (&known)[N]) const
    {
        // N counts the literal's closing NUL, hence N - 1. The size is compared first, which also
        // keeps memcmp within the word's bytes.
        return text_.size() == qsizetype(N - 1) && std::memcmp(text_.data(), known, N - 1) == 0;
    }

    template <std::size_t N> bool startsWith(const char (&known)[N]) const
    {
        return text_.startsWith(QByteArrayView(known, qsizetype(N - 1)));
    }

    QByteArrayView text() const { return text_; }

  private:
    // A view into the input, so a Word must not outlive the bytes it was cut from.
    QByteArrayView text_;
};

// What becomes of the characters in a group. Inner groups inherit it until a word of their own
// changes it.
enum class Dest {
    Text,
    Skip,
    FontTable,
    ColourTable,
    Picture,
    FieldInstruction,
    FieldResult,
    FieldId,
    PictureMode
};

// Character formatting as the control words set it; the defaults are what \plain restores. 24 half
// points are 12 points, and font -1 is no entry of the font table, so the run names no font.
struct CharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int script = 0; // 1 super, 2 sub
    int colour = 0;
    int background = 0;
    bool operator==(const CharState&) const = default;
};

// Paragraph formatting, lengths in twips as read; paragraphObject() converts them. A tab's kind
// stands before its position, so tabKind waits here for the next \tx.
struct ParaState {
    int align = 0;
    int left = 0;
    int right = 0;
    int first = 0;
    int above = 0;
    int below = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    QJsonArray tabs;
    QString tabKind;
    bool inTable = false;
    bool pageBreakBefore = false;
};

struct Group {
    Dest dest = Dest::Text;
    CharState chars;
    ParaState para;
    int uc = 1;
};

struct Field {
    // The size of the group stack where the field began; closeGroup() ends the field when that
    // group closes.
    int depth = 0;
    QString instruction;
    QString idText;
    bool placed = false;
    // The characters where the instruction's words stand: the field's own, which the groups of
    // the instruction and of the result may set apart from those around the field.
    std::optional<CharState> chars{};
};

struct Picture {
    int depth = 0;
    QString kind;
    QByteArray bytes;
    // The first hex digit of a byte whose second has not come yet, -1 when none waits.
    int hexHigh = -1;
    int width = 0;
    int height = 0;
    // The size wanted on paper, in twips; 0 when the file gives none.
    int goalWidth = 0;
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    int mode = -1;
    CharState chars;
};

// Good for one read() of one input. The results lie in body, header, footer and page afterwards
// and count only if read() did not throw. The bytes and the letter are held by reference and must
// outlive the reader.
class Reader
{
  public:
    Reader(const QByteArray& bytes, LetterDocument& letter) : in_(bytes), letter_(letter) {}

    void read()
    {
        // Only a check: pos_ stays at 0, so the loop below opens the first group and reads \rtf as
        // an ordinary word.
        if (!in_.startsWith("{\\rtf"))
            throw Failure{};
        while (pos_ < in_.size()) {
            const char c = in_.at(pos_);
            if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                closeGroup();
                // The document ends with the group it began with, whatever follows.
                if (stack_.empty())
                    break;
            } else if (stack_.empty()) {
                throw Failure{};
            } else if (c == '\\') {
                ++pos_;
                control();
            } else if (c == '\r' || c == '\n') {
                // Line breaks in the source only wrap the file; paragraphs come from \par.
                ++pos_;
            } else {
                ++pos_;
                character(runtime::windows1252Char(static_cast<unsigned char>(c)));
            }
        }
        if (!stack_.empty())
            throw Failure{}; // cut off
        // After the document's closing brace only blanks and NULs may follow.
        for (; pos_ < in_.size(); ++pos_)
            if (!std::isspace(static_cast<unsigned char>(in_.at(pos_))) && in_.at(pos_) != '\0')
                throw Failure{};
    }

    QJsonArray body, header, footer;
    std::optional<PageSetup> page;

  private:
    // Needs an open group; read() fails on content outside one before anything here can be called.
    Group& top() { return stack_.back(); }
    Dest dest() const { return stack_.empty() ? Dest::Skip : stack_.back().dest; }

    void openGroup()
    {
        if (int(stack_.size()) >= kMaxDepth)
            throw Failure{};
        // The document's group starts from the defaults, each further one from a copy of the group
        // around it.
        stack_.push_back(stack_.empty() ? Group{} : stack_.back());
    }

    void closeGroup()
    {
        if (stack_.empty())
            throw Failure{};
        // Everything begun at this depth is finished before the pop, because placing it still
        // needs this group's character and paragraph formatting from top().
        const int depth = int(stack_.size());
        if (picture_ && picture_->depth == depth)
            placePicture();
        // A field without a result group is placed here at the latest. One that stands for no data
        // field is just forgotten, and its result stays as ordinary text.
        if (field_ && field_->depth == depth) {
            if (!field_->placed)
                placeField();
            field_.reset();
        }
        // Takes a last font name that no semicolon ended.
        if (dest() == Dest::FontTable && !fontName_.isEmpty())
            finishFont();
        // Depth 1 is the document itself: its closing brace ends the body's last paragraph and
        // table.
        if (partDepth_ == depth || depth == 1)
            endPart();
        stack_.pop_back();
    }

    // --- tokens

    void control()
    {
        if (pos_ >= in_.size())
            throw Failure{};
        const char c = in_.at(pos_);
        // A control symbol is a single character; it takes no number and no blank after it.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            symbol(c);
            return;
        }
        const qsizetype start = pos_;
        // 32 letters pass, the 33rd fails.
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_.at(pos_))))
            if (pos_++ - start >= kMaxWordLength)
                throw Failure{};
        const Word word(QByteArrayView(in_).sliced(start, pos_ - start));
        std::optional<int> parameter;
        bool negative = false;
        if (pos_ < in_.size() && in_.at(pos_) == '-') {
            negative = true;
            ++pos_;
        }
        const qsizetype digits = pos_;
        qint64 value = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_.at(pos_)))) {
            // Ten digits at most keep the value far inside 64 bits, so the comparison with the
            // 32-bit limit below is made on the true number: 2147483647 passes, 2147483648 fails.
            if (pos_ - digits >= kMaxDigits)
                throw Failure{};
            value = value * 10 + (in_.at(pos_++) - '0');
        }
        if (pos_ > digits) {
            if (value > std::numeric_limits<qint32>::max())
                throw Failure{};
            parameter = int(negative ? -value : value);
        } else if (negative) {
            throw Failure{};
        }
        // One blank only ends the word and is dropped; a second one is text.
        if (pos_ < in_.size() && in_.at(pos_) == ' ')
            ++pos_;
        controlWord(word, parameter);
    }

    void symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QLatin1Char(c));
            return;
        case '\'': {
            if (pos_ + 2 > in_.size())
                throw Failure{};
            bool ok = false;
            // Two hex digits for one byte: e4 is 14 * 16 + 4 = 228, the "ä" of Windows-1252.
            const int byte = in_.mid(pos_, 2).toInt(&ok, 16);
            if (!ok)
                throw Failure{};
            pos_ += 2;
            character(runtime::windows1252Char(static_cast<unsigned char>(byte)));
            return;
        }
        case '~':
            character(QChar::Nbsp);
            return;
        // The hyphen that must not break becomes a plain one; the optional hyphen below is
        // dropped, as it shows only at a line's end.
        case '_':
            character(QLatin1Char('-'));
            return;
        case '-':
            return;
        case '*':
            // Holds for the next control word only, which takes the mark away again.
            starred_ = true;
            return;
        // A backslash at the end of a line means the same as \par.
        case '\r':
        case '\n':
            controlWord(Word("par"), std::nullopt);
            return;
        default:
            return;
        }
    }

    // A character of the text, after the fallback characters of a \u are skipped.
    void character(QChar c)
    {
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        // Control characters are no text; breaks and tabs come as control words.
        if (c.unicode() < 0x20)
            return;
        switch (dest()) {
        case Dest::Text:
        case Dest::FieldResult:
            text(QStringView(&c, 1));
            return;
        // A font entry is a number, set by \f, and a name that ends at the semicolon.
        case Dest::FontTable:
            if (c == QLatin1Char(';'))
                finishFont();
            else
                fontName_ += c;
            return;
        case Dest::ColourTable:
            if (c == QLatin1Char(';')) {
                colours_.append(colourDefined_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colourDefined_ = false;
            }
            return;
        case Dest::Picture:
            pictureHex(c);
            return;
        case Dest::FieldInstruction:
            if (field_) {
                // Blanks before the instruction's first word may still carry the formatting around
                // the field, so they do not settle it.
                if (!field_->chars && !c.isSpace())
                    field_->chars = top().chars;
                field_->instruction += c;
            }
            return;
        case Dest::FieldId:
            if (field_)
                field_->idText += c;
            return;
        case Dest::PictureMode:
            // Builds the number digit by digit from -1: "12" gives 1, then 1 * 10 + 2 = 12.
            // Without digits it stays -1, and placePicture() uses mode 0.
            if (picture_ && c.isDigit())
                picture_->mode = std::max(picture_->mode, 0) * 10 + c.digitValue();
            return;
        case Dest::Skip:
            return;
        }
    }

    void controlWord(const Word& word, std::optional<int> parameter)
    {
        const bool starred = std::exchange(starred_, false);
        // A word without a number counts as 1, so \b switches bold on just as \b1 does, while \b0
        // switches it off.
        const int value = parameter.value_or(1);
        // A control word among the fallback characters counts as one of them and has no effect.
        if (ucSkip_ > 0 && word != "u") {
            --ucSkip_;
            return;
        }
        if (destination(word, starred))
            return;
        // Comes after destination(), so that the starred words this reader does know are still
        // read; the text of the others must not show up in the letter.
        if (starred) {
            // A destination this reader does not know.
            top().dest = Dest::Skip;
            return;
        }
        if (dest() == Dest::Skip)
            return;
        // Raw bytes may contain braces and backslashes, so they are taken as one block and pos_
        // moves behind them before read() goes on.
        if (word == "bin") {
            if (value < 0 || pos_ + value > in_.size())
                throw Failure{};
            if (dest() == Dest::Picture && picture_) {
                if (picture_->bytes.size() + value > kMaxPictureBytes)
                    throw Failure{};
                picture_->bytes += in_.mid(pos_, value);
            }
            pos_ += value;
            return;
        }
        if (word == "u") {
            if (ucSkip_ > 0)
                --ucSkip_;
            character(QChar(char16_t(value < 0 ? value + 65536 : value)));
            ucSkip_ = top().uc;
            return;
        }
        // Takes every word inside a picture, so formatting words there change nothing; the picture
        // keeps the formatting from where it began.
        if (dest() == Dest::Picture) {
            pictureWord(word, value);
            return;
        }
        if (dest() == Dest::FontTable) {
            if (word == "f")
                fontNumber_ = value;
            return;
        }
        if (dest() == Dest::ColourTable) {
            if (word == "red" || word == "green" || word == "blue") {
                (word == "red" ? red_ : word == "green" ? green_ : blue_) = std::clamp(value, 0, 255);
                colourDefined_ = true;
            }
            return;
        }
        if (word == "uc") {
            // At most 10 fallback characters are skipped, so a wild number cannot swallow the text
            // that follows.
            top().uc = std::clamp(value, 0, 10);
            return;
        }
        if (word == "paperw" || word == "paperh" || word == "margl" || word == "margr" || word == "margt" ||
            word == "margb" || word == "headery" || word == "footery") {
            pageWord(word, value);
            return;
        }
        // Stands before the check for text, since the formatting inside a field's instruction is
        // needed too: it becomes the formatting of the placed field.
        if (charWord(word, parameter) || paraWord(word, value))
            return;
        // The words below make text, paragraphs and tables, which only groups that show text may
        // do.
        if (dest() != Dest::Text && dest() != Dest::FieldResult)
            return;
        if (word == "par")
            endParagraph();
        else if (word == "line")
            text(QString(QChar::LineSeparator));
        else if (word == "tab")
            text(QStringLiteral("\t"));
        else if (word == "page")
            pageBreak();
        else if (word == "cell" || word == "nestcell")
            endCell();
        else if (word == "row" || word == "nestrow")
            endRow();
        else if (word == "trowd")
            cellRights_.clear();
        else if (word == "cellx")
            cellRights_.append(value);
        else if (word == "brdrs" || word == "brdrw")
            tableBorder_ = true;
        else if (word == "emdash")
            text(QString(QChar(0x2014)));
        else if (word == "endash")
            text(QString(QChar(0x2013)));
        else if (word == "bullet")
            text(QString(QChar(0x2022)));
        else if (word == "lquote")
            text(QString(QChar(0x2018)));
        else if (word == "rquote")
            text(QString(QChar(0x2019)));
        else if (word == "ldblquote")
            text(QString(QChar(0x201c)));
        else if (word == "rdblquote")
            text(QString(QChar(0x201d)));
    }

    // Words that begin a destination; true when the word was one.
    bool destination(const Word& word, bool starred)
    {
        static constexpr QByteArrayView skipped[] = {
            "stylesheet", "info",     "listtable",  "listoverridetable",
            "revtbl",     "rsidtbl",  "footnote",   "annotation",
            "xe",         "tc",       "pntext",     "pntxta",
            "pntxtb",     "listtext", "nonshppict", "object",
            "filetbl",    "shp",      "comment",    "private",
            "pgdsctbl"};
        // A destination is set on the innermost group only, so the one around it is back after the
        // closing brace.
        if (word == "fonttbl") {
            top().dest = Dest::FontTable;
        } else if (word == "colortbl") {
            top().dest = Dest::ColourTable;
            colours_.clear();
        } else if (std::find(std::begin(skipped), std::end(skipped), word.text()) != std::end(skipped)) {
            top().dest = Dest::Skip;
        } else if (word == "header" || word == "headerl" || word == "headerr" || word == "headerf" ||
                   word == "footer" || word == "footerl" || word == "footerr" || word == "footerf") {
            const bool isHeader = word.startsWith("header");
            // The first header and the first footer with content win. Those for left-hand or first
            // pages are skipped, and so is one inside another, because only one outer part can be
            // remembered.
            if (dest() == Dest::Skip || partDepth_ > 0 || !(isHeader ? header : footer).isEmpty() ||
                (word != "header" && word != "footer" && word != "headerr" && word != "footerr")) {
                top().dest = Dest::Skip;
                return true;
            }
            beginPart(isHeader ? &header : &footer);
        } else if (word == "shppict") {
            // holds the picture shown
        } else if (word == "pict") {
            // A picture inside a picture is no picture: the outer one goes on after it.
            if (dest() == Dest::Skip || picture_) {
                top().dest = Dest::Skip;
                return true;
            }
            top().dest = Dest::Picture;
            // The formatting is noted now, as it stands where the picture begins.
            picture_ = Picture{int(stack_.size()), {}, {}, -1, 0, 0, 0, 0, 100, 100, -1, top().chars};
        } else if (word == "zvbildmodus") {
            top().dest = picture_ ? Dest::PictureMode : Dest::Skip;
        } else if (word == "field") {
            if (dest() == Dest::Skip)
                return true;
            // field_ stays the outer field, so the depth that ends it does not change.
            if (field_) // a field inside a field shows its result
                return true;
            field_ = Field{int(stack_.size()), {}, {}, false};
        } else if (word == "fldinst") {
            top().dest = field_ ? Dest::FieldInstruction : Dest::Skip;
        } else if (word == "zvfeld") {
            top().dest = field_ ? Dest::FieldId : Dest::Skip;
        } else if (word == "fldrslt") {
            // A result without a field around it is shown as plain text.
            if (!field_) {
                top().dest = Dest::Text;
                return true;
            }
            // A data field shows its own value, so the result stored in the file is skipped. When
            // the instruction names no field of this letter, that result is all there is and is
            // read as text.
            if (placeField())
                top().dest = Dest::Skip;
            else
                top().dest = Dest::FieldResult;
        } else {
            return false;
        }
        (void)starred;
        return true;
    }

    // Changes the innermost group's character formatting; false leaves the word to the next reader
    // in controlWord(). Nothing is flushed here: text() notices the change when the next character
    // arrives.
    bool charWord(const Word& word, std::optional<int> parameter)
    {
        CharState& c = top().chars;
        const int value = parameter.value_or(1);
        if (word == "plain")
            c = CharState{};
        else if (word == "f")
            c.font = value;
        else if (word == "fs")
            c.halfPoints = std::clamp(value, 2, 3276);
        else if (word == "b")
            c.bold = value != 0;
        else if (word == "i")
            c.italic = value != 0;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
                 word == "ulth")
            c.underline = value != 0;
        else if (word == "ulnone")
            c.underline = false;
        else if (word == "strike")
            c.strike = value != 0;
        else if (word == "super")
            c.script = 1;
        else if (word == "sub")
            c.script = 2;
        else if (word == "nosupersub")
            c.script = 0;
        else if (word == "cf")
            c.colour = value;
        else if (word == "highlight" || word == "chcbpat" || word == "cb")
            c.background = value;
        else
            return false;
        return true;
    }

    // Changes the innermost group's paragraph formatting. It is read only when the paragraph ends,
    // so a word in the middle of the text still applies to the whole paragraph.
    bool paraWord(const Word& word, int value)
    {
        ParaState& p = top().para;
        if (word == "pard") {
            // Clears inTable as well, so a paragraph after a table is outside it unless \intbl
            // comes again.
            p = ParaState{};
        } else if (word == "ql") {
            p.align = 0;
        } else if (word == "qr") {
            p.align = 1;
        } else if (word == "qc") {
            p.align = 2;
        } else if (word == "qj") {
            p.align = 3;
        } else if (word == "li") {
            p.left = value;
        } else if (word == "ri") {
            p.right = value;
        } else if (word == "fi") {
            p.first = value;
        } else if (word == "sb") {
            p.above = value;
        } else if (word == "sa") {
            p.below = value;
        } else if (word == "sl") {
            p.lineSpacing = value;
        } else if (word == "slmult") {
            p.lineMultiple = value != 0;
        } else if (word == "tqr" || word == "tqc" || word == "tqdec") {
            p.tabKind = word == "tqr"   ? QStringLiteral("right")
                        : word == "tqc" ? QStringLiteral("center")
                                        : QStringLiteral("decimal");
        } else if (word == "tx") {
            // Tab stops past the 64th are dropped without failing the read.
            if (p.tabs.size() < 64) {
                QJsonObject tab;
                tab[QStringLiteral("at")] = value * kUnitsPerTwip;
                if (!p.tabKind.isEmpty())
                    tab[QStringLiteral("type")] = p.tabKind;
                p.tabs.append(tab);
            }
            // A kind holds for one stop only, even if that stop was dropped.
            p.tabKind.clear();
        } else if (word == "intbl") {
            p.inTable = true;
        } else if (word == "pagebb") {
            p.pageBreakBefore = true;
        } else {
            return false;
        }
        return true;
    }

    void pageWord(const Word& word, int value)
    {
        // Made at the first page word, so a file without any leaves the letter's page as it is,
        // and one with only some of them gets the defaults of PageSetup for the rest.
        if (!page)
            page = PageSetup{};
        // Twips to millimetres: 1440 give 25.4.
        const double millimetres = value * 25.4 / 1440.0;
        if (word == "paperw")
            page->paperWidth = millimetres;
        else if (word == "paperh")
            page->paperHeight = millimetres;
        else if (word == "margl")
            page->marginLeft = millimetres;
        else if (word == "margr")
            page->marginRight = millimetres;
        else if (word == "margt")
            page->marginTop = millimetres;
        else if (word == "margb")
            page->marginBottom = millimetres;
        else if (word == "headery")
            page->headerDistance = millimetres;
        else
            page->footerDistance = millimetres;
    }

    // --- text

    QJsonObject charJson(const CharState& c) const
    {
        QJsonObject out;
        // The table is asked when the run is written, so the fonts must have been read by then; an
        // unknown number leaves the font out.
        const QString family = fonts_.value(c.font);
        if (!family.isEmpty())
            out[QStringLiteral("font")] = family;
        out[QStringLiteral("size")] = c.halfPoints / 2.0;
        if (c.bold)
            out[QStringLiteral("bold")] = true;
        if (c.italic)
            out[QStringLiteral("italic")] = true;
        if (c.underline)
            out[QStringLiteral("underline")] = true;
        if (c.strike)
            out[QStringLiteral("strike")] = true;
        if (c.script)
            out[QStringLiteral("script")] = c.script == 1 ? QStringLiteral("super") : QStringLiteral("sub");
        if (c.colour > 0 && c.colour <= colours_.size() && colours_.at(c.colour - 1).isValid())
            out[QStringLiteral("color")] = colours_.at(c.colour - 1).name();
        if (c.background > 0 && c.background <= colours_.size() && colours_.at(c.background - 1).isValid())
            out[QStringLiteral("background")] = colours_.at(c.background - 1).name();
        return out;
    }

    void text(QStringView piece)
    {
        // Characters of equal formatting join into one run even across group borders; a new run
        // begins only where the formatting really differs.
        if (!pendingText_.isEmpty() && !(pendingChars_ == top().chars))
            flushText();
        if (pendingText_.isEmpty())
            pendingChars_ = top().chars;
        pendingText_ += piece;
        paragraphHasContent_ = true;
    }

    // Moves the gathered text into the paragraph's runs. paragraphHasContent_ stays set, as the
    // paragraph is still open.
    void flushText()
    {
        if (pendingText_.isEmpty())
            return;
        QJsonObject run;
        run[QStringLiteral("format")] = charJson(pendingChars_);
        run[QStringLiteral("text")] = pendingText_;
        runs_.append(run);
        pendingText_.clear();
    }

    void addRun(QJsonObject run)
    {
        // The text before a field or picture must become a run first, or it would land behind it.
        flushText();
        runs_.append(run);
        paragraphHasContent_ = true;
    }

    // Takes everything gathered since the last paragraph and leaves the reader ready for the next
    // one; calling it and dropping the result discards an empty paragraph.
    QJsonObject paragraphObject()
    {
        flushText();
        const ParaState& p = top().para;
        QJsonObject format;
        static const char* aligns[] = {"left", "right", "center", "justify"};
        // `align` is only ever 0 to 3, in the order of these names.
        format[QStringLiteral("align")] = QLatin1String(aligns[p.align]);
        format[QStringLiteral("left")] = p.left * kUnitsPerTwip;
        format[QStringLiteral("right")] = p.right * kUnitsPerTwip;
        format[QStringLiteral("first")] = p.first * kUnitsPerTwip;
        format[QStringLiteral("above")] = p.above * kUnitsPerTwip;
        format[QStringLiteral("below")] = p.below * kUnitsPerTwip;
        // A multiple counts 240 as single spacing, and 240 / 2.4 is 100 percent, so 360 gives 150.
        // Other line spacings are not carried over.
        if (p.lineMultiple && p.lineSpacing > 0)
            format[QStringLiteral("lineHeight")] = std::clamp(p.lineSpacing / 2.4, 50.0, 500.0);
        if (!p.tabs.isEmpty())
            format[QStringLiteral("tabs")] = p.tabs;
        if (p.pageBreakBefore || std::exchange(pendingPageBreak_, false))
            format[QStringLiteral("pageBreakBefore")] = true;
        QJsonObject paragraph;
        paragraph[QStringLiteral("format")] = format;
        paragraph[QStringLiteral("runs")] = runs_;
        runs_ = QJsonArray();
        paragraphHasContent_ = false;
        return paragraph;
    }

    void endParagraph()
    {
        // Taken before flushTable(), which would otherwise close an unfinished row with this
        // paragraph's text in its last cell.
        const QJsonObject paragraph = paragraphObject();
        if (top().para.inTable) {
            cellItems_.append(paragraph);
            return;
        }
        // A paragraph outside the table is what ends it, and the table has to stand before it in
        // the part.
        flushTable();
        part_->append(paragraph);
    }

    void pageBreak()
    {
        // Text in front of the break stays on the old page as a paragraph of its own; the mark
        // goes to the next paragraph.
        if (paragraphHasContent_)
            endParagraph();
        pendingPageBreak_ = true;
    }

    // Cells of a nested table arrive here too and join the row being read. A cell always gets at
    // least one paragraph, even an empty one.
    void endCell()
    {
        // A cell's text ends with \cell; a \par just before it ends no paragraph of its own.
        if (paragraphHasContent_ || cellItems_.isEmpty())
            cellItems_.append(paragraphObject());
        else
            paragraphObject();
        if (rowCells_.size() >= kMaxCellsInRow)
            throw Failure{};
        QJsonObject cell;
        // The current row is not in tableRows_ yet, so the number of finished rows is its index,
        // counted from 0; the same holds for the column.
        cell[QStringLiteral("row")] = int(tableRows_.size());
        cell[QStringLiteral("column")] = int(rowCells_.size());
        cell[QStringLiteral("content")] = cellItems_;
        cellItems_ = QJsonArray();
        rowCells_.append(cell);
    }

    void endRow()
    {
        // Text after the last \cell is not lost: it makes one more cell.
        if (paragraphHasContent_ || !cellItems_.isEmpty())
            endCell();
        if (rowCells_.isEmpty())
            return;
        if (tableRows_.size() >= kMaxRows)
            throw Failure{};
        // The column widths of the whole table come from its first row; later rows may set other
        // edges without effect.
        if (tableRows_.isEmpty())
            firstRowRights_ = cellRights_;
        tableRows_.append(rowCells_);
        rowCells_ = QJsonArray();
    }

    void flushTable()
    {
        // A table cut off in the middle of a row keeps the cells read so far.
        if (!rowCells_.isEmpty() || !cellItems_.isEmpty())
            endRow();
        if (tableRows_.isEmpty())
            return;
        int columns = 1;
        QJsonArray cells;
        for (const QJsonArray& row : tableRows_) {
            // The widest row sets the number of columns; shorter rows simply have no cells for the
            // last ones.
            columns = std::max(columns, int(row.size()));
            for (const QJsonValue& cell : row)
                cells.append(cell);
        }
        QJsonObject table;
        table[QStringLiteral("rows")] = int(tableRows_.size());
        table[QStringLiteral("columns")] = columns;
        table[QStringLiteral("border")] = tableBorder_ ? 1 : 0;
        table[QStringLiteral("padding")] = 3;
        // Widths are given only if there is one right edge per column and the last can serve as
        // the whole.
        if (firstRowRights_.size() == columns && firstRowRights_.back() > 0) {
            QJsonArray widths;
            int left = 0;
            for (int right : firstRowRights_) {
                QJsonObject width;
                width[QStringLiteral("kind")] = QStringLiteral("percent");
                // Edges at 2000, 6000 and 8000 twips give 25, 50 and 25 percent. An edge left of
                // the one before counts as width 0.
                width[QStringLiteral("value")] = std::max(0, right - left) * 100.0 / firstRowRights_.back();
                widths.append(width);
                left = right;
            }
            table[QStringLiteral("widths")] = widths;
        }
        table[QStringLiteral("cells")] = cells;
        QJsonObject item;
        item[QStringLiteral("table")] = table;
        part_->append(item);
        tableRows_.clear();
        tableBorder_ = false;
    }

    void beginPart(QJsonArray* part)
    {
        // Runs, cells and rows are shared by all parts, so what is open in the body is closed
        // before the header or footer starts to fill them.
        endParagraphIfAny();
        flushTable();
        outerPart_ = part_;
        outerRuns_ = runs_;
        runs_ = QJsonArray();
        part_ = part;
        // closeGroup() compares with this to end the part at its own closing brace.
        partDepth_ = int(stack_.size());
        top().dest = Dest::Text;
        // The body's indents, tabs and table state must not reach into the header or footer.
        top().para = ParaState{};
    }

    void endParagraphIfAny()
    {
        // An empty last paragraph that starts a page is kept, as its page is.
        if (paragraphHasContent_ || !pendingText_.isEmpty() || pendingPageBreak_)
            endParagraph();
    }

    void endPart()
    {
        // Still writes to the part that is ending; part_ is switched back only afterwards.
        endParagraphIfAny();
        flushTable();
        if (partDepth_ > 0) {
            part_ = outerPart_;
            runs_ = outerRuns_;
            partDepth_ = 0;
        }
    }

    // --- fonts

    void finishFont()
    {
        // An entry without a number or a name is dropped. Both are reset in any case, so nothing
        // carries over to the next font.
        const QString name = fontName_.trimmed();
        if (fontNumber_ >= 0 && !name.isEmpty() && fonts_.size() < 4096)
            fonts_.insert(fontNumber_, name);
        fontName_.clear();
        fontNumber_ = -1;
    }

    // --- fields

    // The data field the current field stands for, placed as a field run; false when it is none.
    bool placeField()
    {
        // Asked at the result group and again at the field's end; the second call must not add a
        // second run.
        if (!field_ || field_->placed)
            return field_ && field_->placed;
        int id = -1;
        int flags = kNewFieldFlags;
        const QStringList own = field_->idText.simplified().split(QLatin1Char(' '));
        bool ok = false;
        // The program's own mark, an id and flags as two numbers, is preferred to the
        // instruction's words.
        if (own.size() == 2) {
            id = own.at(0).toInt(&ok);
            flags = own.at(1).toInt();
            if (!ok)
                id = -1;
        }
        // Otherwise the name is looked up among the letter's fields: MERGEFIELD Ort searches for
        // the code {Ort}, and switches after the name are ignored.
        if (id < 0) {
            const QStringList words = field_->instruction.simplified().split(QLatin1Char(' '));
            if (words.size() >= 2 &&
                words.at(0).compare(QLatin1String("MERGEFIELD"), Qt::CaseInsensitive) == 0) {
                const QString code = QLatin1Char('{') + words.at(1) + QLatin1Char('}');
                for (int known : letter_.fields().definedIds())
                    if (letter_.fields().code(known) == code)
                        id = known;
            }
        }
        if (id < 0)
            return false;
        QJsonObject run;
        run[QStringLiteral("format")] = charJson(field_->chars.value_or(top().chars));
        run[QStringLiteral("field")] = id;
        run[QStringLiteral("flags")] = flags & 0xffff;
        addRun(run);
        field_->placed = true;
        return true;
    }

    // --- pictures

    void pictureWord(const Word& word, int value)
    {
        // Only reached with the Picture destination, which is set together with picture_ and ends
        // no later.
        Picture& p = *picture_;
        if (word == "pngblip")
            p.kind = QStringLiteral("png");
        else if (word == "jpegblip")
            p.kind = QStringLiteral("jpeg");
        else if (word == "emfblip" || word == "wmetafile" || word == "macpict" || word == "dibitmap" ||
                 word == "wbitmap" || word == "pmmetafile")
            p.kind = QStringLiteral("other");
        else if (word == "picw")
            p.width = value;
        else if (word == "pich")
            p.height = value;
        else if (word == "picwgoal")
            p.goalWidth = value;
        else if (word == "pichgoal")
            p.goalHeight = value;
        else if (word == "picscalex")
            p.scaleX = value;
        else if (word == "picscaley")
            p.scaleY = value;
    }

    void pictureHex(QChar c)
    {
        // Means nothing unless the check below finds a hex digit; toInt() gives 0 for other
        // characters.
        const int digit = QByteArray(1, char(c.unicode() & 0x7f)).toInt(nullptr, 16);
        const bool isHex =
            c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        // Blanks between the digits are passed over and do not break up a pair.
        if (!isHex)
            return;
        Picture& p = *picture_;
        if (p.hexHigh < 0) {
            p.hexHigh = digit;
            return;
        }
        if (p.bytes.size() >= kMaxPictureBytes)
            throw Failure{};
        // Two digits make a byte: 8 and then 9 give 8 * 16 + 9 = 137.
        p.bytes += char(p.hexHigh * 16 + digit);
        p.hexHigh = -1;
    }

    void placePicture()
    {
        Picture p = std::move(*picture_);
        picture_.reset();
        if (p.bytes.size() > kMaxPictureBytes)
            throw Failure{};
        QString name;
        QSize own;
        if (p.kind == QLatin1String("png") || p.kind == QLatin1String("jpeg")) {
            name = letter_.addPicture(p.bytes);
            if (!name.isEmpty())
                own = letter_.picture(name).size();
        }
        // The wanted size goes before the picture's own, then the scale applies: 2880 twips are
        // 192 units, at 50 percent 96.
        double width = p.goalWidth > 0 ? p.goalWidth * kUnitsPerTwip : own.width();
        double height = p.goalHeight > 0 ? p.goalHeight * kUnitsPerTwip : own.height();
        width *= std::clamp(p.scaleX, 1, 1000) / 100.0;
        height *= std::clamp(p.scaleY, 1, 1000) / 100.0;
        // A picture that was not taken has an empty QSize with sides of -1, so without a wanted
        // size it comes here. Both sides are replaced together, by the size the file states or by
        // 96.
        if (width <= 0 || height <= 0) {
            width = p.width > 0 ? p.width : 96;
            height = p.height > 0 ? p.height : 96;
        }
        width = std::clamp(width, 1.0, 4000.0);
        height = std::clamp(height, 1.0, 4000.0);
        // No name means that the format is not read here or that the letter did not take the
        // bytes.
        if (name.isEmpty())
            name = placeholder(QSize(int(width), int(height)));
        QJsonObject run;
        run[QStringLiteral("format")] = charJson(p.chars);
        run[QStringLiteral("picture")] = name;
        run[QStringLiteral("width")] = width;
        run[QStringLiteral("height")] = height;
        run[QStringLiteral("sizeMode")] = p.mode >= 0 && p.mode <= 2 ? p.mode : 0;
        addRun(run);
    }

    // A picture this letter cannot show stands as a grey box of its size.
    QString placeholder(QSize size)
    {
        // At most 400 pixels a side, since the run carries the size to show and the box is
        // stretched to it. The caller's sizes are at least 1, so the image is never empty.
        QImage image(size.boundedTo(QSize(400, 400)), QImage::Format_RGB32);
        image.fill(QColor(225, 225, 225));
        QPainter painter(&image);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        painter.drawLine(image.rect().topLeft(), image.rect().bottomRight());
        painter.drawLine(image.rect().bottomLeft(), image.rect().topRight());
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return letter_.addPicture(png);
    }

    const QByteArray& in_;
    LetterDocument& letter_;
    qsizetype pos_ = 0;
    std::vector<Group> stack_;
    bool starred_ = false;
    int ucSkip_ = 0;

    QHash<int, QString> fonts_;
    int fontNumber_ = -1;
    QString fontName_;
    QList<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourDefined_ = false;

    // Where finished paragraphs and tables go. It points into this very object, so a reader must
    // not be copied or moved.
    QJsonArray* part_ = &body;
    QJsonArray* outerPart_ = nullptr;
    QJsonArray outerRuns_;
    // 0 while the body is read, otherwise the depth of the header's or footer's group.
    int partDepth_ = 0;
    QJsonArray runs_;
    // Text not yet made into a run, with the one formatting that holds for all of it.
    QString pendingText_;
    CharState pendingChars_;
    // Whether the open paragraph has had text or a run, even if the text is already flushed.
    bool paragraphHasContent_ = false;
    bool pendingPageBreak_ = false;

    QJsonArray cellItems_;
    QJsonArray rowCells_;
    QList<QJsonArray> tableRows_;
    // Right edges of the cells in twips, as the last row definition gave them; \trowd begins a new
    // list.
    QList<int> cellRights_;
    QList<int> firstRowRights_;
    bool tableBorder_ = false;

    std::optional<Field> field_;
    std::optional<Picture> picture_;
};

} // namespace

// True only if the whole input was read and all three parts could be filled.
bool readRtf(const QByteArray& bytes, LetterDocument& letter)
{
    Reader reader(bytes, letter);
    try {
        reader.read();
    } catch (const Failure&) {
        return false;
    }
    if (reader.page) {
        // An unusable page is refused before any part is filled.
        if (!reader.page->isUsable())
            return false;
        letter.setPageSetup(*reader.page);
    }
    // Stops at the first part that cannot be filled; those after it are left as they were.
    return fillLetterPart(letter, int(LetterDocument::Part::Body), reader.body) &&
           fillLetterPart(letter, int(LetterDocument::Part::Header), reader.header) &&
           fillLetterPart(letter, int(LetterDocument::Part::Footer), reader.footer);
}

} // namespace zv::briefe
