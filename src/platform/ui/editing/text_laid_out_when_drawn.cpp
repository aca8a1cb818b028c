#include "platform/ui/editing/text_laid_out_when_drawn.h"

#include "platform/ui/editing/line_panel_picture.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <optional>

namespace zv::ui
{

namespace
{

class TextLaidOutWhenDrawn;

// The helper of each box given to layOutTextWhenDrawn, found at every text a browsing window writes.
QHash<const QLineEdit*, TextLaidOutWhenDrawn*>& helpers()
{
    static auto* byBox = new QHash<const QLineEdit*, TextLaidOutWhenDrawn*>; // outlives every box
    return *byBox;
}

// While the box is off it holds its text with no echo, which a line edit does not lay out, and the
// text is drawn here where and as the line edit draws it.
class TextLaidOutWhenDrawn final : public QObject
{
  public:
    explicit TextLaidOutWhenDrawn(QLineEdit* box) : QObject(box), box_(box)
    {
        helpers().insert(box_, this);
        box_->installEventFilter(this);
        // Without an echo the line edit draws nothing, so it asks to be drawn again only when its
        // cursor moves: a text of the same length as the one before (the next customer's number
        // or postal code) would leave the former one on the screen.
        connect(box_, &QLineEdit::textChanged, this, [this] {
            if (!writing_) {
                pending_.reset(); // written directly: the text waiting is outdated
                shownValue_.reset();
            }
            if (deferred_ && !paintAsked_) // a text waiting asked for the box to be drawn already
                box_->update();
        });
        follow();
    }

    ~TextLaidOutWhenDrawn() override { helpers().remove(box_); }
    TextLaidOutWhenDrawn(const TextLaidOutWhenDrawn&) = delete;
    TextLaidOutWhenDrawn& operator=(const TextLaidOutWhenDrawn&) = delete;

    static TextLaidOutWhenDrawn* of(const QLineEdit* box) { return helpers().value(box); }

    QString text() const
    {
        if (!pending_)
            return box_->text();
        if (!pending_->text) // as the box would keep it
            pending_->text = pending_->make(pending_->value).left(box_->maxLength());
        return *pending_->text;
    }
    bool defers() const { return deferred_ && !QAccessible::isActive(); }

    void set(const QString& text)
    {
        if (!defers()) {
            pending_.reset();
            shownValue_.reset();
            write(text);
            return;
        }
        if (text == this->text())
            return;
        wait({.text = text.left(box_->maxLength()), .value = {}, .make = {}, .way = 0});
    }

    void setValue(QVariant value, TextMaker make, int way)
    {
        if (!defers()) {
            pending_.reset();
            shownValue_.reset();
            write(make(value));
            return;
        }
        if (!pending_ && shownValue_ && shownWay_ == way && *shownValue_ == value)
            return; // the box shows that value's text, made the same way, already
        wait({.text = std::nullopt, .value = std::move(value), .make = std::move(make), .way = way});
    }

    void flush()
    {
        if (!pending_)
            return;
        const QString text = this->text();
        std::optional<QVariant> value;
        if (pending_->make)
            value = std::move(pending_->value);
        shownWay_ = pending_->way;
        pending_.reset();
        write(text);
        shownValue_ = std::move(value);
        paintAsked_ = false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Paint:
            flush();
            break;
        default:
            break;
        }
        if (event->type() == QEvent::EnabledChange) {
            follow();
        } else if (event->type() == QEvent::Paint && deferred_) {
            follow();
            if (deferred_) {
                QPainter painter(box_);
                drawPanel(painter, *static_cast<QPaintEvent*>(event));
                drawText(painter);
                return true;
            }
        }
        return false;
    }

  private:
    void write(const QString& text)
    {
        if (box_->text() == text)
            return;
        writing_ = true;
        box_->setText(text);
        writing_ = false;
    }

    bool mayDefer() const
    {
        return !box_->isEnabled() && !QAccessible::isActive() && box_->inputMask().isEmpty() &&
               !box_->hasSelectedText() && !box_->isClearButtonEnabled() && box_->actions().isEmpty() &&
               box_->echoMode() == (deferred_ ? QLineEdit::NoEcho : QLineEdit::Normal);
    }

    void follow()
    {
        const bool defer = mayDefer();
        if (defer == deferred_)
            return;
        deferred_ = defer;
        if (defer) {
            hints_ = box_->inputMethodHints();
            box_->setEchoMode(QLineEdit::NoEcho);
        } else {
            box_->setEchoMode(QLineEdit::Normal);
            box_->setInputMethodHints(hints_);
        }
    }

    // The frame and background. Without an echo the box itself draws nothing more but a placeholder
    // for an empty text, and lays out no text.
    void drawPanel(QPainter& painter, QPaintEvent& event)
    {
        if ((!box_->text().isEmpty() || box_->placeholderText().isEmpty()) &&
            drawLinePanelFromPicture(painter, *box_, event.region()))
            return;
        painter.end(); // the box paints itself with a painter of its own
        box_->event(&event);
        painter.begin(box_);
    }

    // The text as a line edit shows it: characters that draw as boxes become blanks.
    static QString shownText(QString text)
    {
        for (QChar& c : text) {
            if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
                c = QChar(0x20);
        }
        return text;
    }

    void layOut(const QString& text)
    {
        if (text == laidOut_ && layout_.font() == box_->font() &&
            layout_.textOption().textDirection() == box_->layoutDirection())
            return;
        laidOut_ = text;
        layout_.setText(shownText(text));
        layout_.setFont(box_->font());
        QTextOption option = layout_.textOption();
        option.setTextDirection(box_->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine();
        layout_.endLayout();
    }

    void drawText(QPainter& painter)
    {
        const QString text = box_->text();
        if (text.isEmpty())
            return; // a placeholder is drawn by the box itself
        layOut(text);
        const QTextLine line = layout_.lineAt(0);

        // The contents rectangle as the line edit finds it.
        QStyleOptionFrame panel;
        panel.initFrom(box_);
        panel.rect = box_->contentsRect();
        panel.lineWidth =
            box_->hasFrame() ? box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box_) : 0;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        if (box_->isReadOnly())
            panel.state |= QStyle::State_ReadOnly;
        panel.features = QStyleOptionFrame::None;
        const QRect contents = box_->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &panel, box_)
                                   .marginsRemoved(box_->textMargins());

        // The line, placed by the box's alignment, and scrolled so that the cursor is seen when the
        // text is wider than the box.
        constexpr int verticalMargin = 1;
        constexpr int horizontalMargin = 2;
        const QFontMetrics metrics = box_->fontMetrics();
        const int height = std::max(metrics.boundingRect(text).height(), metrics.height());
        const Qt::Alignment alignment = QStyle::visualAlignment(box_->layoutDirection(), box_->alignment());
        int top = contents.y() + (contents.height() - height + 1) / 2;
        if (alignment & Qt::AlignBottom)
            top = contents.y() + contents.height() - height - verticalMargin;
        else if (alignment & Qt::AlignTop)
            top = contents.y() + verticalMargin;
        const QRect lineRect(contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin,
                             height);
        const int widthUsed = qRound(line.naturalTextWidth()) + 1;
        int scroll = 0;
        if (widthUsed <= lineRect.width()) {
            if (alignment & Qt::AlignRight)
                scroll = widthUsed - lineRect.width() + 1;
            else if (alignment & Qt::AlignHCenter)
                scroll = (widthUsed - lineRect.width()) / 2;
        } else if (const int cursorX = qRound(line.cursorToX(box_->cursorPosition()));
                   cursorX >= lineRect.width()) {
            scroll = cursorX - lineRect.width() + 1;
        }
        const QPoint topLeft = lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent());

        painter.setClipRect(contents);
        painter.setPen(box_->palette().text().color());
        layout_.draw(&painter, topLeft, {}, contents);
    }

    QLineEdit* box_;
    // What the box is to show when the program next waits for events: a text, or a value whose
    // text is made when it is written or asked for.
    struct Waiting {
        mutable std::optional<QString> text;
        QVariant value;
        TextMaker make;
        int way = 0;
    };
    void wait(Waiting waiting)
    {
        const bool scheduled = pending_.has_value();
        pending_ = std::move(waiting);
        if (!scheduled) {
            // Written when the program next waits for events, and drawn in the same turn.
            QMetaObject::invokeMethod(this, &TextLaidOutWhenDrawn::flush, Qt::QueuedConnection);
            box_->update();
            paintAsked_ = true;
        }
    }
    std::optional<Waiting> pending_;
    std::optional<QVariant> shownValue_; // the value whose text the box shows, where it showed one
    int shownWay_ = 0;                   // and the way that text was made
    bool paintAsked_ = false;
    bool writing_ = false;
    bool deferred_ = false;
    Qt::InputMethodHints hints_;
    QString laidOut_;
    QTextLayout layout_;
};

} // namespace

void layOutTextWhenDrawn(QLineEdit* box)
{
    if (box && !TextLaidOutWhenDrawn::of(box))
        new TextLaidOutWhenDrawn(box); // belongs to the box
}

void setLineText(QLineEdit* box, const QString& text)
{
    if (TextLaidOutWhenDrawn* helper = TextLaidOutWhenDrawn::of(box)) {
        helper->set(text);
    } else if (box->text() != text) {
        box->setText(text);
    }
}

QString lineText(const QLineEdit* box)
{
    const TextLaidOutWhenDrawn* helper = TextLaidOutWhenDrawn::of(box);
    return helper ? helper->text() : box->text();
}

void setLineValue(QLineEdit* box, QVariant value, TextMaker text, int way)
{
    if (TextLaidOutWhenDrawn* helper = TextLaidOutWhenDrawn::of(box)) {
        helper->setValue(std::move(value), std::move(text), way);
    } else if (const QString made = text(value); box->text() != made) {
        box->setText(made);
    }
}

void flushLineText(QLineEdit* box)
{
    if (TextLaidOutWhenDrawn* helper = TextLaidOutWhenDrawn::of(box))
        helper->flush();
}

void setEditText(QComboBox* list, const QString& text)
{
    TextLaidOutWhenDrawn* helper = list->lineEdit() ? TextLaidOutWhenDrawn::of(list->lineEdit()) : nullptr;
    if (helper && helper->defers()) {
        helper->set(text);
    } else {
        if (helper)
            helper->flush();
        list->setEditText(text);
    }
}

} // namespace zv::ui
