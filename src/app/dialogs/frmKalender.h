#pragma once

#include "app/state/holidays.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv
{

// "Kalender": a month calendar with the German public holidays, January 1990 to December 2050.
// Opens on the month of `heute` (tests fix it), marks today, colours Sundays and holidays red and
// lists the month's holidays. Only displays; hands nothing back.
class frmKalender : public QDialog
{
    Q_OBJECT
  public:
    explicit frmKalender(QWidget* parent = nullptr, QDate heute = runtime::heute());

    static constexpr int Erstes_Jahr = 1990;
    static constexpr int Letztes_Jahr = 2050;

    // One month forward or back within January 1990 .. December 2050 (at the ends nothing changes).
    void Monat_Weiter();
    void monatZurueck();

    int angezeigterMonat() const { return monat_; }
    int angezeigtesJahr() const { return jahr_; }

    QLabel* MonatLabel = nullptr;
    QLabel* JahrLabel = nullptr;
    std::array<QLabel*, 42> Tage{}; // 6 rows of 7 days, Monday first
    QListWidget* List1 = nullptr;   // the month's holidays: "day. name"
    QPushButton* ZurueckButton = nullptr;
    QPushButton* WeiterButton = nullptr;
    QPushButton* EndButton = nullptr;

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Setze_Jahr();
    void Zeige_Monat();

    QDate heute_;
    int monat_ = 1;
    int jahr_ = Erstes_Jahr;
    std::array<Feiertag, Anzahl_Feiertage> feiertage_{};
};

} // namespace zv
