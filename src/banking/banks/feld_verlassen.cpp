/*
 * Runs a check when a widget loses the focus, through an event filter that is the widget's child
 * and so is deleted with it.
 */
#include "banking/banks/feld_verlassen.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace zv::banking
{
namespace
{

class Verlassen : public QObject
{
  public:
    Verlassen(QWidget* feld, std::function<void()> pruefung) : QObject(feld), pruefung_(std::move(pruefung))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto grund = static_cast<QFocusEvent*>(event)->reason();
            auto* feld = static_cast<QWidget*>(watched);
            // Switching to another window or opening a popup, such as the context menu, does not
            // count as leaving the field.
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && feld->isEnabled())
                pruefung_();
        }
        return false;
    }

  private:
    std::function<void()> pruefung_;
};

} // namespace

void beimVerlassen(QWidget* feld, std::function<void()> pruefung)
{
    feld->installEventFilter(new Verlassen(feld, std::move(pruefung)));
}

} // namespace zv::banking
