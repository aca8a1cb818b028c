#include "platform/ui/editing/text_laid_out_when_drawn.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>

namespace zv::ui
{

namespace
{

// While the box is off it holds its text with no echo, which a line edit does not lay out, and the
// text is drawn here where and as the line edit draws it.
class TextLaidOutWhenDrawn final : public QObject
{
  public:
    explicit TextLaidOutWhenDrawn(QLineEdit* box) : QObject(box), box_(box)
    {
        box_->installEventFilter(this);
        // Without an echo the line edit draws nothing, so it asks to be drawn again only when its
        // cursor moves: a text of the same length as the one before (the next customer's number
        // or postal code) would leave the former one on the screen.
        connect(box_, &QLineEdit::textChanged, this, [this] {
            if (deferred_)
                box_->update();
        });
        follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::EnabledChange) {
            follow();
        } else if (event->type() == QEvent::Paint && deferred_) {
            follow();
            if (deferred_) {
                box_->event(event); // the frame and background; the text is not laid out
                drawText();
                return true;
            }
        }
        return false;
    }

  private:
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

    void drawText()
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
        const int cursorX = qRound(line.cursorToX(box_->cursorPosition()));
        int scroll = 0;
        if (widthUsed <= lineRect.width()) {
            if (alignment & Qt::AlignRight)
                scroll = widthUsed - lineRect.width() + 1;
            else if (alignment & Qt::AlignHCenter)
                scroll = (widthUsed - lineRect.width()) / 2;
        } else if (cursorX >= lineRect.width()) {
            scroll = cursorX - lineRect.width() + 1;
        }
        const QPoint topLeft = lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent());

        QPainter painter(box_);
        painter.setClipRect(contents);
        painter.setPen(box_->palette().text().color());
        layout_.draw(&painter, topLeft, {}, contents);
    }

    QLineEdit* box_;
    bool deferred_ = false;
    Qt::InputMethodHints hints_;
    QString laidOut_;
    QTextLayout layout_;
};

} // namespace

void layOutTextWhenDrawn(QLineEdit* box)
{
    constexpr auto marked = "zvTextLaidOutWhenDrawn";
    if (!box || box->property(marked).toBool())
        return;
    box->setProperty(marked, true);
    new TextLaidOutWhenDrawn(box); // belongs to the box
}

} // namespace zv::ui
