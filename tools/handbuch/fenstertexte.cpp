#include "handbuch/fenstertexte.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace zv::handbuch
{
namespace
{

void sammlePfade(const QList<QAction*>& aktionen, const QString& vorne, QStringList& pfade)
{
    for (QAction* a : aktionen) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        const QString pfad =
            vorne.isEmpty() ? wieGezeigt(a->text()) : vorne + QStringLiteral(" › ") + wieGezeigt(a->text());
        if (!vorne.isEmpty())
            pfade << pfad;
        if (a->menu())
            sammlePfade(a->menu()->actions(), pfad, pfade);
    }
}

void nimm(QStringList& texte, const QString& text)
{
    const QString t = wieGezeigt(text);
    if (!t.isEmpty() && !texte.contains(t))
        texte << t;
}

void kopfzeilen(QStringList& texte, const QAbstractItemModel* modell, Qt::Orientation richtung, int anzahl)
{
    for (int i = 0; modell && i < anzahl; ++i)
        nimm(texte, modell->headerData(i, richtung, Qt::DisplayRole).toString());
}

} // namespace

QString wieGezeigt(const QString& text)
{
    QString t = text;
    t.remove(QChar(0x00AD));
    // "&&" is a shown "&"; a single "&" marks the accelerator.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t.simplified();
}

QStringList menuepfade(const QWidget& fenster)
{
    QStringList pfade;
    const QMenuBar* leiste = qobject_cast<const QMenuBar*>(&fenster);
    if (!leiste) {
        for (const QMenuBar* b : fenster.findChildren<QMenuBar*>()) {
            if (b->window() == &fenster) {
                leiste = b;
                break;
            }
        }
    }
    if (leiste)
        sammlePfade(leiste->actions(), QString(), pfade);
    // A command on the bar itself is a path of one step.
    if (leiste) {
        for (QAction* a : leiste->actions()) {
            if (!a->menu() && !a->isSeparator())
                pfade << wieGezeigt(a->text());
        }
    }
    return pfade;
}

QStringList beschriftungen(const QWidget& fenster)
{
    QStringList texte;
    nimm(texte, fenster.windowTitle());
    for (const QLabel* l : fenster.findChildren<QLabel*>()) {
        if (Qt::mightBeRichText(l->text())) {
            QTextDocument d;
            d.setHtml(l->text());
            nimm(texte, d.toPlainText());
        } else {
            nimm(texte, l->text());
        }
    }
    for (const QAbstractButton* b : fenster.findChildren<QAbstractButton*>()) {
        nimm(texte, b->text());
        if (qobject_cast<const QToolButton*>(b))
            nimm(texte, b->toolTip());
    }
    for (const QGroupBox* g : fenster.findChildren<QGroupBox*>())
        nimm(texte, g->title());
    for (const QTabBar* t : fenster.findChildren<QTabBar*>()) {
        for (int i = 0; i < t->count(); ++i)
            nimm(texte, t->tabText(i));
    }
    for (const QToolBar* leiste : fenster.findChildren<QToolBar*>()) {
        for (const QAction* a : leiste->actions()) {
            nimm(texte, a->toolTip());
            nimm(texte, a->text());
        }
    }
    for (const QAbstractItemView* v : fenster.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (m)
            kopfzeilen(texte, m, Qt::Horizontal, m->columnCount());
    }
    return texte;
}

} // namespace zv::handbuch
