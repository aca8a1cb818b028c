#include "platform/ui/status_bar.h"
#include "platform/runtime/uhr.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace zv::ui
{

namespace
{
QString dateText()
{
    return runtime::heute().toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText()
{
    return runtime::jetzt().time().toString(QStringLiteral("HH:mm"));
}
} // namespace

std::vector<QLabel*> buildStatusBar(QWidget& window, QBoxLayout& column, const StatusBarSpec& spec)
{
    auto* bar = new QStatusBar(&window);
    if (!spec.name.isEmpty()) {
        bar->setObjectName(spec.name);
    }
    bar->setSizeGripEnabled(false);
    std::vector<QLabel*> made;
    QLabel* datum = nullptr;
    QLabel* zeit = nullptr;
    for (const StatusField& field : spec.fields) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(field.name));
        if (!field.widestText.isEmpty()) {
            label->setMinimumWidth(window.fontMetrics().horizontalAdvance(field.widestText) + 8);
        }
        switch (field.shows) {
        case StatusField::Shows::Text:
            bar->addWidget(label, field.stretch);
            break;
        case StatusField::Shows::Date:
            datum = label;
            datum->setText(dateText());
            bar->addPermanentWidget(label);
            break;
        case StatusField::Shows::Time:
            zeit = label;
            zeit->setText(timeText());
            bar->addPermanentWidget(label);
            break;
        }
        made.push_back(label);
    }
    if (spec.refreshSeconds > 0 && (datum || zeit)) {
        auto* takt = new QTimer(zeit ? zeit : datum);
        QObject::connect(takt, &QTimer::timeout, takt, [datum, zeit] {
            if (zeit) {
                zeit->setText(timeText());
            }
            if (datum) {
                datum->setText(dateText());
            }
        });
        takt->start(spec.refreshSeconds * 1000);
    }
    column.addWidget(bar);
    return made;
}

} // namespace zv::ui
