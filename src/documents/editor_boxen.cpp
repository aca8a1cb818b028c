#include "documents/editor_boxen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zv::belege
{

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
    box->setEditable(editierbar);
    box->setInsertPolicy(QComboBox::NoInsert);
    if (editierbar && laenge > 0)
        box->lineEdit()->setMaxLength(laenge);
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
