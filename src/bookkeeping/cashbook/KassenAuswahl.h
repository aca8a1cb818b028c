#pragma once

// The cash book's small selection dialogs "Bitte auswählen...": a period of the business year, the
// kinds of accounts and one cash or bank place (or all of them). One dialog with the members
// DatumAusw2 to DatumAusw6 and AuswForm1.

#include "app/state/global_state.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::kasse
{

enum class Auswahldialog {
    DatumAusw2, // period (fixed or free interval), "für Privatkonten" on request, places 0 to 7
    DatumAusw3, // fixed period, the three kinds of accounts, places 0 to 6 ("Kasse" chosen)
    DatumAusw4, // fixed period, places 0 to 7
    DatumAusw5, // the three kinds of accounts, places 0 to 7
    DatumAusw6, // places 0 to 7
    AuswForm1,  // places 0 to 6, none chosen at the start
};

struct Auswahlanfrage {
    Auswahldialog dialog = Auswahldialog::DatumAusw2;
    int kassenjahr = 0;
    std::array<Bankverbindung, 5> banken{}; // the firm's banks; a bank without a name is not offered
    bool mitPrivatkontenFeld = false;       // DatumAusw2 shows "für Privatkonten"
};

struct Auswahlergebnis {
    QString datumVon; // "dd.mm.yyyy"; empty for the members without a period
    QString datumBis;
    int kasseBank = 7; // 0..4 the banks, 5 "Kasse", 6 "Sonstiges", 7 all places
    // The kinds of accounts; false where the member does not ask for them.
    bool mitEAKonten = false;
    bool mitAnlagekonten = false;
    bool mitPrivatkonten = false;
};

// The place numbers of the options.
inline constexpr int kKasse = 5;
inline constexpr int kSonstiges = 6;
inline constexpr int kAlleKassen = 7;

class KassenAuswahl : public QDialog
{
    Q_OBJECT
  public:
    explicit KassenAuswahl(const Auswahlanfrage& anfrage, QWidget* parent = nullptr);

    // The answer after OK.
    const std::optional<Auswahlergebnis>& ergebnis() const { return ergebnis_; }

    std::array<QRadioButton*, 18> Option1{}; // periods; null where the member has none
    std::array<QRadioButton*, 8> Option2{};  // places; null where the member has none
    std::array<QLineEdit*, 2> Text1{};       // the free interval (DatumAusw2)
    std::array<QCheckBox*, 3> Check1{};      // kinds of accounts; in DatumAusw2 [2] "für Privatkonten"
    QPushButton* EndButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* baueZeitraum(bool mitIntervall);
    QWidget* baueKontoarten();
    QWidget* baueKassen(bool mitAllen);
    void ok();
    bool nimmIntervall(Auswahlergebnis& ergebnis);

    Auswahlanfrage anfrage_;
    QButtonGroup* zeitraeume_ = nullptr;
    QButtonGroup* kassen_ = nullptr;
    std::optional<Auswahlergebnis> ergebnis_;
};

// Shows the dialog modally; the answer after OK, nothing after cancel or the window frame.
std::optional<Auswahlergebnis> waehleZeitraum(const Auswahlanfrage& anfrage, QWidget* parent = nullptr);

// The request with the open year and the firm's banks (Kassenjahr, Firmenbanken).
Auswahlanfrage auswahlanfrage(Auswahldialog dialog, bool mitPrivatkontenFeld = false);

} // namespace zv::kasse
