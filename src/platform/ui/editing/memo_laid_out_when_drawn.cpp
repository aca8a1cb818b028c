#include "platform/ui/editing/memo_laid_out_when_drawn.h"

#include <QAccessible>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <optional>

namespace zv::ui
{

namespace
{

const char* const kHelperName = "zvMemoLaidOutWhenDrawn";

class MemoLaidOutWhenDrawn final : public QObject
{
  public:
    explicit MemoLaidOutWhenDrawn(QPlainTextEdit* box) : QObject(box), box_(box)
    {
        setObjectName(QString::fromLatin1(kHelperName));
        box_->installEventFilter(this);
    }

    static MemoLaidOutWhenDrawn* of(const QPlainTextEdit* box)
    {
        return box->findChild<MemoLaidOutWhenDrawn*>(QString::fromLatin1(kHelperName),
                                                     Qt::FindDirectChildrenOnly);
    }

    QString text() const { return pending_ ? *pending_ : box_->toPlainText(); }

    void set(const QString& text)
    {
        if (box_->isEnabled() || QAccessible::isActive()) {
            pending_.reset();
            write(text);
            return;
        }
        if (text == this->text())
            return;
        const bool scheduled = pending_.has_value();
        pending_ = text;
        if (!scheduled)
            QMetaObject::invokeMethod(this, &MemoLaidOutWhenDrawn::flush, Qt::QueuedConnection);
    }

    void flush()
    {
        if (!pending_)
            return;
        const QString text = *pending_;
        pending_.reset();
        write(text);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && (event->type() == QEvent::EnabledChange || event->type() == QEvent::FocusIn))
            flush();
        return false;
    }

  private:
    void write(const QString& text)
    {
        if (box_->document()->isEmpty() ? !text.isEmpty() : box_->toPlainText() != text)
            box_->setPlainText(text);
    }

    QPlainTextEdit* box_;
    std::optional<QString> pending_;
};

} // namespace

void layOutMemoWhenDrawn(QPlainTextEdit* box)
{
    if (box && !MemoLaidOutWhenDrawn::of(box))
        new MemoLaidOutWhenDrawn(box); // belongs to the box
}

void setMemoText(QPlainTextEdit* box, const QString& text)
{
    if (MemoLaidOutWhenDrawn* helper = MemoLaidOutWhenDrawn::of(box)) {
        helper->set(text);
    } else if (box->document()->isEmpty() ? !text.isEmpty() : box->toPlainText() != text) {
        box->setPlainText(text);
    }
}

QString memoText(const QPlainTextEdit* box)
{
    const MemoLaidOutWhenDrawn* helper = MemoLaidOutWhenDrawn::of(box);
    return helper ? helper->text() : box->toPlainText();
}

} // namespace zv::ui
