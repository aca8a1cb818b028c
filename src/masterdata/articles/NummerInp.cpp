#include "masterdata/articles/NummerInp.h"

#include "app/state/global_state.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

NummerInp::NummerInp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NummerInp"));
    setWindowTitle(QStringLiteral("Artikel suchen"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(25, QLatin1Char('0'))));
    seekButton_ = new QPushButton(QStringLiteral("&Suchen"), this);
    seekButton_->setObjectName(QStringLiteral("SeekButton"));
    seekButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    connect(seekButton_, &QPushButton::clicked, this, [this] { ui::runTrapped([this] { suchen(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Bestellnummer:"), this), 0, 0);
    grid->addWidget(text1_, 0, 1, 1, 2);
    grid->addWidget(seekButton_, 1, 1);
    grid->addWidget(cancelButton_, 1, 2);
    ui::centreOnScreen(this);
}

void NummerInp::suchen()
{
    const QString nummer = text1_->text().trimmed();
    if (nummer.isEmpty()) {
        ui::information(QStringLiteral("Zuerst eine Artikelnummer eingeben"));
        text1_->setFocus();
        return;
    }
    G().Auswahl_Bestellnummer = nummer;
    accept();
}

} // namespace zv
