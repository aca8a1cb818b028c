#pragma once

#include "mail/serien_versand.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;

namespace zv
{

class AnlageListe;

// "Serien- E-Mails versenden": one subject, one body and at most one attached file to every
// customer (MailAusw) or employee (MailAusw2) of a saved filter, or to those marked in the marking
// grid. A run sends all its mails over one connection with the SMTP settings (SSL and TLS
// included), shows its progress with the count and a cancel button, and ends with the count of
// mails sent, skipped for a missing or invalid address, refused and not reached.
//
// While a run goes on, the window's commands are locked: a second "&Versenden" starts nothing,
// and "&Abbrechen" (of the window or of the progress window) stops the run after the current mail.
class MailAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit MailAusw(const MasterDataKind& art, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr; // "Betreff:"
    AnlageListe* List1 = nullptr;
    QPlainTextEdit* Text2 = nullptr; // "Text:"
    QPushButton* AuswButton = nullptr;
    QPushButton* DelButton = nullptr;
    QPushButton* Command3 = nullptr; // "Text speichern"
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* Frame2 = nullptr;
    QRadioButton* FilterOption = nullptr;
    QListWidget* FilterList1 = nullptr; // the stored conditions
    QListWidget* FilterList2 = nullptr; // hidden: their descriptions
    QListWidget* FilterList3 = nullptr; // hidden: their numbers
    QLabel* FilterBeschreibungLabel = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* PrintButton = nullptr;     // "&Versenden"
    QPushButton* EndButton = nullptr;       // "&Abbrechen"
    QLabel* InfoPanel = nullptr;            // the progress text
    QProgressDialog* Fortschritt = nullptr; // shown during a run

    bool laeuft() const { return laeuft_; }

    void Save_eMailText();
    void Load_eMailText();
    // Closes the window; during a run it stops the run after the current mail instead.
    void reject() override;

  Q_SIGNALS:
    // A mail of the run has gone out; the count so far.
    void mailVersendet(int anzahl);

  private:
    void fuelleFilterlisten();
    void keinFilter();
    void filterGewaehlt();
    void neuerFilter();
    void versenden();
    QString Auswahl_Filter_Adressen();
    bool Markiere_Adressen();
    void Versende_EMails_SMTP(const RowSelection& auswahl);
    void zeigeStatus(const QString& text);
    void sperren(bool gesperrt);

    const MasterDataKind& art_;
    bool laeuft_ = false;
    bool abbruch_ = false;
};

} // namespace zv
