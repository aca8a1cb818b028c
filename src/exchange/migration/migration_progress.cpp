/*
 * Shows how far a run is in an application-modal box and lets the user cancel it. The run calls
 * tabelle before a block and abgebrochen during it.
 */
#include "exchange/migration/migration_progress.h"

#include <QApplication>
#include <QProgressDialog>

namespace zv::exchange
{

Migrationsfortschritt::Migrationsfortschritt(QWidget* parent, int tabellen)
    : box_(std::make_unique<QProgressDialog>(parent))
{
    box_->setObjectName(QStringLiteral("Migrationsfortschritt"));
    box_->setWindowTitle(QStringLiteral("Daten übernehmen"));
    box_->setCancelButtonText(QStringLiteral("&Abbrechen"));
    box_->setAutoClose(false);
    box_->setAutoReset(false);
    box_->setMinimumDuration(0);
    box_->setMinimumWidth(380);
    box_->setWindowModality(Qt::ApplicationModal);
    box_->setRange(0, tabellen);
    box_->setValue(0);
    box_->show();
}

// Defined here because the unique_ptr needs the complete QProgressDialog to delete it.
Migrationsfortschritt::~Migrationsfortschritt() = default;

void Migrationsfortschritt::tabelle(int nummer, const QString& name)
{
    // Numbers count from 0: the first of 73 tables reads "Tabelle 1 von 73" with the bar at 0.
    box_->setLabelText(
        QStringLiteral("Übernehme %1\n(Tabelle %2 von %3)").arg(name).arg(nummer + 1).arg(box_->maximum()));
    box_->setValue(nummer);
    QApplication::processEvents();
}

bool Migrationsfortschritt::abgebrochen()
{
    QApplication::processEvents();
    return box_->wasCanceled();
}

} // namespace zv::exchange
