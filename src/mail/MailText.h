#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv
{

// "E-Mail-Text (Formulare)": subject and body of the mails that carry a document, kept in
// "F_Mail.txt" of the program folder, or of those that carry a supplier order, in "L_Mail.txt".
class MailText : public QDialog
{
  public:
    explicit MailText(QWidget* parent = nullptr);
    MailText(QWidget* parent, const QString& dateiname);

    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text1 = nullptr;      // "Betreff:"
    QPlainTextEdit* Text2 = nullptr; // "Text:"
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void Load_eMailText();
    void Save_eMailText();

  protected:
    bool event(QEvent* event) override;

  private:
    QString dateiname_;
};

} // namespace zv
