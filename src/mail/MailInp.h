#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv
{

class AnlageListe;

// "E-Mail senden ...": one mail with at most one attached file. As the single mail window it takes
// the recipient from Mail_Empfaenger and the body from "Mail.txt"; as the document mail window
// (MailInp2) it takes recipient, subject, body and the attached document from the mail hand-over
// (Mail_Empfaenger, Mail_Betreff, Mail_Text, Mail_Anhang). Everything else is the same: the send
// checks its entries and sends through the SMTP globals, and the window stays open afterwards.
class MailInp : public QDialog
{
  public:
    enum class Art { Einzelmail, Dokumentmail };
    explicit MailInp(QWidget* parent = nullptr, Art art = Art::Einzelmail);

    QLineEdit* Text3 = nullptr; // "An:"
    QLineEdit* Text1 = nullptr; // "Betreff:"
    AnlageListe* List1 = nullptr;
    QPlainTextEdit* Text2 = nullptr; // "Text:"
    QPushButton* SendenButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* AuswButton = nullptr;
    QPushButton* DelButton = nullptr;
    QLabel* InfoPanel = nullptr;

    void Save_eMailText();
    void Load_eMailText();
    void Versende_EASendmail_SMTP();

  protected:
    bool event(QEvent* event) override;

  private:
    void senden();
};

} // namespace zv
