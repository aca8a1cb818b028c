#pragma once

// The window "Rechnungen in Kassenbuch übernehmen...": the chosen invoices in a grid (read as they
// are shown), one after the other taken into the booking boxes, completed by the user and booked
// into the open year. The grid marks an invoice already booked in the year ("400000 (gebucht)"),
// and taking it over again is asked first.

#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/rechnungsuebernahme.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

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
               QWidget* parent = nullptr, QDate heute = runtime::heute());

    int anzahlRechnungen() const;

    // The booking numbers stored so far.
    const QList<std::int32_t>& gebucht() const { return gebucht_; }

    ui::BoundGrid* sevgrid1 = nullptr;
    Buchungsmaske* maske = nullptr;
    std::array<QCheckBox*, 9> Check1{};     // "Beibehalten" at the account, text, rate and place
    std::array<QRadioButton*, 2> Option1{}; // "Rechnungsdatum", "Zahlungsdatum"
    QCheckBox* Check2 = nullptr;            // "Rechnungs-Nr."
    // An invoice of several VAT rates: one booking per rate, shown before it is taken over. The first
    // row is booked on the account above, each further row on the account chosen in its row; each
    // takes its own account's booking text, where the text is the account's and not typed.
    QLabel* AufteilungLabel = nullptr;
    QTableWidget* Aufteilung = nullptr;
    QComboBox* aufteilungKonto(int zeile) const;
    const std::vector<Satzanteil>& anteile() const { return anteile_; }
    // The part payments received on the invoice in the boxes, shown beside the amount still due
    // while it has any: each with its amount and the date it is booked on. Ticked, the takeover books
    // each of them too, split by rate like the rest; unticked, the hint says that they are not part
    // of this booking.
    QWidget* Teilzahlungen = nullptr;
    std::array<QLabel*, 3> TeilzahlungBetrag{};
    std::array<QLineEdit*, 3> TeilzahlungDatum{};
    QCheckBox* TeilzahlungenBuchen = nullptr;
    QLabel* TeilzahlungHinweis = nullptr;
    QPushButton* TransferButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* EndButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void baueRaster(db::Database& firmenDB, const Rechnungsauswahl& auswahl);
    // The invoice-number column marks each invoice already taken over into the year.
    void markiereGebuchte();
    bool gebuchtImJahr(const QString& rechnungsnummer) const;
    bool nochEinmalUebernehmen() const;
    void baueFenster();
    void waehleZeile(int zeile);
    std::optional<Rechnungszeile> gewaehlteRechnung() const;
    void zeileUebernehmen();
    void datumUebernehmen();
    void leereFelder();
    void uebernehmen();
    void baueAufteilung();
    void zeigeAufteilung();
    // The tax of an invoice of one rate follows the amount typed, at the invoice's rate.
    void steuerFolgtBetrag();
    std::optional<format::Decimal> hauptsatz() const;
    // The bookings of an amount split by rate (`anteile`; none: `haupt` alone), each further rate on
    // the account chosen in its row of Aufteilung; none when a rate or an account is missing (said).
    std::optional<std::vector<Buchung>> aufgeteilt(const Buchung& haupt,
                                                   const std::vector<Satzanteil>& anteile);
    QWidget* baueTeilzahlungen();
    void zeigeTeilzahlungen(const Rechnungszeile& rechnung);
    void zeigeTeilzahlungsHinweis();
    // The bookings of the part payments to be booked with the rest; none when a date is refused (said).
    std::optional<std::vector<Buchung>> teilzahlungsBuchungen();

    Kassenbuchjahr& jahr_;
    QDate heute_;
    std::optional<std::int64_t> gezeigteRechnung_; // the bookmark of the invoice in the boxes
    QList<std::int32_t> gebucht_;
    db::Database& firmenDB_;
    QString rechnungsnummer_;                    // the invoice in the boxes
    belege::Belegsummen summen_;                 // its totals by rate
    std::vector<Satzanteil> anteile_;            // its bookings by rate, when it has several rates
    std::vector<format::Decimal> zeilen_;        // the rates of the rows of Aufteilung
    std::optional<Rechnungszeile> rechnung_;     // the invoice in the boxes
    bool textVomKonto_ = false;                  // the booking text is the one the account rule set
    std::vector<Teilzahlung> teilzahlungen_;     // its part payments
    std::array<QLabel*, 3> teilzahlungAm_{};     // "gebucht am:" before each date box
    mutable QHash<QString, bool> gebuchtImJahr_; // the invoices looked up, while nothing is booked
};

// "Rechnungen übernehmen": "Noch keine Datenbank geladen", "Noch keine Konto-Datenbank geladen";
// RechnAusw2 (a cancel ends it silently); "Keine Rechnungen gefunden"; else RTransfer1 over the
// invoices chosen. True when the takeover window was shown (the cash book then reads its bookings
// again).
bool uebernimmRechnungen(Kassenbuchjahr& jahr, db::Database& firmenDB, QWidget* parent = nullptr);

} // namespace zv::kasse
