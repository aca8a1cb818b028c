#include "platform/report/ui/progress_box.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::report
{

ProgressBox::ProgressBox(QWidget* parent, const QString& title) : QDialog(parent)
{
    setWindowTitle(title.isEmpty() ? QStringLiteral("Drucken...") : title);
    setObjectName(QStringLiteral("ProgressBox"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(title, this);
    text_->setMinimumWidth(300);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("abortButton"));
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, &ProgressBox::reject);
    setWindowModality(Qt::ApplicationModal);
}

void ProgressBox::setText(const QString& text)
{
    text_->setText(text);
}

void ProgressBox::setPercent(int percent)
{
    bar_->setValue(std::clamp(percent, 0, 100));
}

void ProgressBox::reject()
{
    cancelled_ = true;
    text_->setText(QStringLiteral("Abbruch..."));
}

} // namespace zv::report
