#include "documents/editor/editor_boxen.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace zv::belege
{

namespace
{

// Stands in as the line edit's completer while a list takes its line edit, so the list makes no
// completer of its own at once; the list's line edit never keeps it.
QCompleter* platzhalter()
{
    static QPointer<QCompleter> vervollstaendiger;
    if (!vervollstaendiger)
        vervollstaendiger = new QCompleter(qApp);
    return vervollstaendiger;
}

// Gives a typed-into list the inline completion from its entries that an editable list has, the
// first time the list gets the focus or a key: a window full of lists opens without making a
// completer for each.
class SpaeteVervollstaendigung : public QObject
{
  public:
    explicit SpaeteVervollstaendigung(QComboBox* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            vervollstaendige();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    // The completer an editable list makes for itself: inline, case-insensitive, from its entries.
    void vervollstaendige()
    {
        box_->removeEventFilter(this);
        box_->lineEdit()->removeEventFilter(this);
        auto* vervollstaendiger = new QCompleter(box_->model(), box_->lineEdit());
        vervollstaendiger->setCaseSensitivity(Qt::CaseInsensitive);
        vervollstaendiger->setCompletionMode(QCompleter::InlineCompletion);
        vervollstaendiger->setCompletionColumn(box_->modelColumn());
        box_->setCompleter(vervollstaendiger);
        deleteLater();
    }

    QComboBox* box_;
};

} // namespace

QPushButton* neuerKnopf(QWidget* parent, const QString& name, const QString& text, const QString& tipp)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (!tipp.isEmpty())
        button->setToolTip(tipp);
    return button;
}

QLineEdit* neueZeile(QWidget* parent, int laenge)
{
    auto* box = new QLineEdit(parent);
    box->setMaxLength(laenge);
    return box;
}

QComboBox* neueListe(QWidget* parent, int laenge, bool editierbar)
{
    auto* box = new QComboBox(parent);
    if (editierbar) {
        // What making the list editable does, with its completer made when first needed.
        auto* zeile = new QLineEdit(box);
        zeile->setPalette(box->palette());
        zeile->setCompleter(platzhalter());
        box->setLineEdit(zeile);
        zeile->setCompleter(nullptr);
        new SpaeteVervollstaendigung(box);
        box->adjustSize();
        if (laenge > 0)
            zeile->setMaxLength(laenge);
    }
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPlainTextEdit* neuesMehrzeilig(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setTabChangesFocus(true);
    box->setMaximumHeight(60);
    return box;
}

} // namespace zv::belege
