#pragma once

// The window "Rechnungen in Kassenbuch übernehmen...": the chosen invoices in a grid (read as they
// are shown), one after the other taken into the booking boxes, completed by the user and booked
// into the open year.

#include "bookkeeping/rechnungsuebernahme.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace zv::db
{
class Database;
}

namespace zv::ui
{
class BoundGrid;
}

namespace zv::kasse
{

class Buchungsmaske;
class Kassenbuchjahr;

class RTransfer1 : public QDialog
{
    Q_OBJECT
  public:
    // Reads the invoices of `auswahl` from `firmenDB` (throws db::DbError); the first one, when
    // there is one, stands in the boxes.
    RTransfer1(Kassenbuchjahr& jahr, db::Database& firmenDB, const Rechnungsauswahl& auswahl,
               QWidget* parent = nullptr, QDate heute = QDate::currentDate());

    int anzahlRechnungen() const;

    // The booking numbers stored so far.
    const QList<std::int32_t>& gebucht() const { return gebucht_; }

    ui::BoundGrid* sevgrid1 = nullptr;
    Buchungsmaske* maske = nullptr;
    std::array<QCheckBox*, 9> Check1{};     // "Beibehalten" at the account, text, rate and place
    std::array<QRadioButton*, 2> Option1{}; // "Rechnungsdatum", "Zahlungsdatum"
    QCheckBox* Check2 = nullptr;            // "Rechnungs-Nr."
    QPushButton* TransferButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* EndButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void baueRaster(db::Database& firmenDB, const Rechnungsauswahl& auswahl);
    void baueFenster();
    void waehleZeile(int zeile);
    std::optional<Rechnungszeile> gewaehlteRechnung() const;
    void zeileUebernehmen();
    void datumUebernehmen();
    void leereFelder();
    void uebernehmen();

    Kassenbuchjahr& jahr_;
    QDate heute_;
    std::optional<std::int64_t> gezeigteRechnung_; // the bookmark of the invoice in the boxes
    QList<std::int32_t> gebucht_;
};

// "Rechnungen übernehmen": "Noch keine Datenbank geladen", "Noch keine Konto-Datenbank geladen";
// RechnAusw2 (a cancel ends it silently); "Keine Rechnungen gefunden"; else RTransfer1 over the
// invoices chosen. True when the takeover window was shown (the cash book then reads its bookings
// again).
bool uebernimmRechnungen(Kassenbuchjahr& jahr, db::Database& firmenDB, QWidget* parent = nullptr);

} // namespace zv::kasse
