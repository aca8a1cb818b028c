#pragma once

#include "bookkeeping/store/buchung.h"
#include "platform/db/core/file_state.h"

#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <array>
#include <optional>
#include <unordered_map>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zv::db
{
class Database;
}

namespace zv::kasse
{

// The boxes of one booking, shared by every window that books (cash book, booking editor, transfer,
// invoice takeover): Text1(0..11) and Combo1(2, 4, 7, 8) at the positions of the fields of
// EinAus_Tabelle, the account-number entry Text2, the kind options and EA_Label. It holds the
// choice lists (accounts, VAT rows, places), the account and rate rules, the keys of the boxes and
// the rules of a box that is left; what the boxes hold is read once, as one Buchungsformular.
class Buchungsmaske : public QWidget
{
    Q_OBJECT

  public:
    // Where the windows differ.
    struct Art {
        QString betragTitel = QStringLiteral("Bruttobetrag:");
        int betragLaenge = 10;
        // Enter and Page Down in the last box go back to the first (the booking editor).
        bool letztesFeldZumErsten = false;
        // An account without a rate chooses rate row 0 (cash book); else the rate stays.
        bool kontoOhneSteuersatzAufNull = true;
        // A typed account number that does not exist is emptied and keeps the focus (cash book).
        bool unbekannteNummerLeeren = true;
        // A click on a kind option puts the focus into the date box (cash book).
        bool artWahlZumDatum = true;
        // The account, the rate and a left amount compute the tax part again; else the tax part
        // stays what was put or typed there (the invoice takeover).
        bool rechnetSteuer = true;
    };

    Buchungsmaske(db::Database& firmenDB, Art art, QWidget* parent = nullptr);

    // The account, rate and place lists from the firm: Konten_Tabelle by number, the named rows of
    // Ust_Tabelle (G().Steuersaetze loaded with them), and the places from G().Firmenbanken.
    // Throws the database layer's error; the lists read before stay.
    void ladeListen();
    void setKassenjahr(int jahr) { kassenjahr_ = jahr; }
    int kassenjahr() const { return kassenjahr_; }

    // The entries as one booking form: the date read for the business year, the amount as a number.
    Buchungsformular formular() const;
    // A stored booking (the 16 values of EinAus_Tabelle in field order) put into the boxes; the
    // account first, so what the booking stores wins over what its account proposes.
    void zeige(const QVariantList& werte);
    // ClearDataFields: every text empty, every list without choice, the kind label empty.
    void leere();
    // Boxes open for typing (add, edit) with Text2 and the kind options shown, or closed (browse).
    void setEingabe(bool offen);
    bool eingabeOffen() const { return eingabe_; }

    // The account at a position of the account list, chosen as the user does (the account rule).
    void waehleKonto(int position);
    // The tax part again from amount and rate ("0,00" without a rate or with row 0).
    void rechneSteuer();
    // A tax part computed already (by the checks of a save) shown as rechneSteuer shows it.
    void zeigeSteuer(const format::Decimal& steuer);
    // The box of a field (a refusal's box; EinAus the option "Einnahme").
    QWidget* box(int feld) const;

    // Which way the booking in the boxes goes, as the account or the kind option set it (none while
    // neither did); EA_Label shows it.
    enum class Richtung { Keine, Einnahme, Ausgabe };
    Richtung richtung() const { return richtung_; }

    // Boxes and lists, by the system's names.
    QLineEdit* Text1(int feld) const;
    QComboBox* Combo1(int feld) const;
    QLineEdit* Text2() const { return text2_; }
    QRadioButton* E_Option() const { return eOption_; }
    QRadioButton* A_Option() const { return aOption_; }
    QLabel* EA_Label() const { return eaLabel_; }
    QLabel* Label1(int feld) const { return labels_.at(std::size_t(feld)); }
    // The account numbers of the account list (List1), in its order.
    const QList<std::int32_t>& List1() const { return kontonummern_; }

    // The booking text the account rule sets for an account of the firm; empty where it has none
    // or the firm no longer has the account. Throws db::DbError.
    QString buchungstextDesKontos(std::int32_t nummer);

  Q_SIGNALS:
    // The account rule has run: account, rate, text and kind may have changed.
    void kontoGewaehlt();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the account rule takes from an account: its rate row, text, kind and ten categories.
    struct Kontoregel {
        QVariant satz;
        QString buchungstext;
        QString art;
        QStringList kategorien;
        // "E" or "A": the account fixes the kind of its bookings.
        bool artFestgelegt() const { return art == QLatin1String("E") || art == QLatin1String("A"); }
    };
    // The rule of the account at a position of the list; none for an account the firm no longer
    // has. Read once while the firm file is unchanged.
    const std::optional<Kontoregel>& kontoregelVon(int position);
    const std::optional<Kontoregel>& kontoregelDerNummer(std::int32_t nummer);
    // The rate row the rule sets: the row of the account's rate (the first row where the list lacks
    // it) or, for an account without a rate where the firm wants none, the row of rate 0; no value
    // where the rule leaves the rate as it is.
    std::optional<int> satzzeileVon(const Kontoregel& regel) const;
    // The kind options unchecked, enabled where the account leaves the kind open.
    void loeseOptionen(bool waehlbar);
    // The same, with the option of a booking's mark checked; left alone where they stand so.
    void setzeOptionen(bool waehlbar, const QString& art);
    void baueBoxen();
    void baueLayout();
    int feldVon(QObject* watched) const;
    bool tasteGedrueckt(int feld, QKeyEvent* event);
    void feldVerlassen(int feld);
    void nummerVerlassen();
    void kontoRegel(int position);
    void steuerRegel();
    void artGewaehlt(bool einnahme);
    void setzeRichtung(Richtung richtung);
    void springe(QWidget* von, bool vorwaerts);

    db::Database& firmenDB_;
    Art art_;
    int kassenjahr_ = 0;
    bool eingabe_ = false;
    bool regelLaeuft_ = false;
    std::array<QLineEdit*, 12> texte_{};
    std::array<QComboBox*, 12> listen_{};
    std::array<QLabel*, 12> labels_{};
    QLineEdit* text2_ = nullptr;
    QRadioButton* eOption_ = nullptr;
    QRadioButton* aOption_ = nullptr;
    QButtonGroup* artGruppe_ = nullptr;
    QLabel* eaLabel_ = nullptr;
    Richtung richtung_ = Richtung::Keine;
    QList<std::int32_t> kontonummern_;
    std::unordered_map<std::int32_t, std::optional<Kontoregel>> kontoregeln_;
    db::detail::FileState kontoregelnStand_; // the firm file's state they were read in
};

// The text a booking's place shows in the lists: the bank's name, "Bank<n>: Kein Eintrag" for a bank
// without one, "Kasse" and "Sonstiges".
QString ortText(int ort);

} // namespace zv::kasse
