#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace zv::exchange
{

// The progress box of a migration: the table in hand and how many of the run's tables are done.
// Events are handled at each step, so the window stays painted; only the box takes input.
class Migrationsfortschritt
{
  public:
    Migrationsfortschritt(QWidget* parent, int tabellen);
    ~Migrationsfortschritt();
    Migrationsfortschritt(const Migrationsfortschritt&) = delete;
    Migrationsfortschritt& operator=(const Migrationsfortschritt&) = delete;

    void tabelle(int nummer, const QString& name);
    // Handles the events waiting; true when the user cancelled.
    bool abgebrochen();

  private:
    std::unique_ptr<QProgressDialog> box_;
};

} // namespace zv::exchange
