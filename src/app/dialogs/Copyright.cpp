#include "app/dialogs/Copyright.h"

#include "app/state/settings_files.h"
#include "platform/runtime/error_info.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QVBoxLayout>

namespace zv
{
namespace
{

QRegion Abgerundet(const QSize& groesse, int ellipse)
{
    QPainterPath pfad;
    pfad.addRoundedRect(QRectF(QPointF(0, 0), groesse), ellipse / 2.0, ellipse / 2.0);
    return QRegion(pfad.toFillPolygon().toPolygon());
}

QLabel* Zeile(QWidget* fenster, const char* name, const QString& text, int punktgroesse = 0,
              bool fett = false)
{
    auto* label = new QLabel(text, fenster);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    if (punktgroesse > 0 || fett) {
        QFont schrift = label->font();
        if (punktgroesse > 0)
            schrift.setPointSize(punktgroesse);
        schrift.setBold(fett);
        label->setFont(schrift);
    }
    return label;
}

} // namespace

Copyright::Copyright(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Copyright"));
    setWindowTitle(QStringLiteral("Copyright"));

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Picture1"));
    // The theme's computer by its own name: the style's picture of a computer asks the theme for
    // names it lacks first, and reading the parent themes for them costs the start-up as much
    // as the rest of the box.
    QIcon computer = QIcon::fromTheme(QStringLiteral("computer"));
    if (computer.isNull())
        computer = style()->standardIcon(QStyle::SP_ComputerIcon);
    bild->setPixmap(computer.pixmap(48, 48));
    bild->setAlignment(Qt::AlignHCenter);

    Check1 = new QCheckBox(QStringLiteral("Fenster beim Programmstart anzeigen"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setFixedSize(96, 30);
    connect(OKButton, &QPushButton::clicked, this, &Copyright::OKButton_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->addWidget(bild);
    layout->addWidget(Zeile(this, "ProduktLabel", QStringLiteral("Zorbel-Vendrak"), 18, true));
    layout->addWidget(Zeile(this, "VersionLabel", QStringLiteral("Version 2.5")));
    layout->addWidget(Zeile(this, "SystemLabel1", QStringLiteral("Entwickelt für Linux-Arbeitsplätze")));
    layout->addWidget(Zeile(this, "SystemLabel2", QStringLiteral("mit grafischer Oberfläche")));
    layout->addSpacing(8);
    layout->addWidget(
        Zeile(this, "RechteLabel", QStringLiteral("© Zorbel-Vendrak. Alle Rechte vorbehalten.")));
    layout->addWidget(
        Zeile(this, "HinweisLabel",
              QStringLiteral("Unerlaubtes Vervielfältigen, Verbreiten oder Ausführen dieses Programms "
                             "wird zivil- und strafrechtlich verfolgt.")));
    layout->addSpacing(8);
    layout->addWidget(Check1, 0, Qt::AlignHCenter);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    setFixedWidth(420);

    try {
        ui::centreOnScreen(this);
        OKButton->setMask(Abgerundet(OKButton->size(), 20));
    } catch (...) {
        Fehler_Anzeigen();
    }
}

void Copyright::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    setMask(Abgerundet(size(), 30));
}

void Copyright::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        griff_ = event->position().toPoint();
    QDialog::mousePressEvent(event);
}

void Copyright::mouseMoveEvent(QMouseEvent* event)
{
    if (griff_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *griff_);
    QDialog::mouseMoveEvent(event);
}

void Copyright::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        griff_.reset();
    QDialog::mouseReleaseEvent(event);
}

void Copyright::OKButton_Click()
{
    try {
        schreibeCopyrightConf(Check1->isChecked());
    } catch (...) {
        if (runtime::currentErrorInfo().number != runtime::runtime_err::PathNotFound)
            Fehler_Anzeigen();
    }
    accept();
}

} // namespace zv
