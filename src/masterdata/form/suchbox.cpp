#include "masterdata/form/suchbox.h"

#include <QScopedValueRollback>

namespace zv
{

void Suchbox::meldeCursorGleich()
{
    if (!nimmtEingabemethode_ && !hasSelectedText())
        setCursorPosition(cursorPosition());
}

void Suchbox::inputMethodEvent(QInputMethodEvent* event)
{
    // Moving the cursor would end the composition of the text the input method is composing.
    const QScopedValueRollback<bool> innen(nimmtEingabemethode_, true);
    QLineEdit::inputMethodEvent(event);
}

} // namespace zv
