#pragma once

#include "platform/mail/mail_message.h"
#include "platform/mail/smtp_settings.h"
#include "platform/runtime/error_numbers.h"

#include <QString>
#include <memory>

namespace zv::mail
{

namespace mail_err = error_numbers::mail;

// The text shown when no SMTP server could be reached.
inline const QString NoConnectionText = QStringLiteral("Keine Verbindung zum SMTP-Mail-Server");

// What became of one mail that reached the server: sent, or refused with a text that says why.
struct SendResult {
    bool sent = false;
    QString errorText;
};

// One connection to the SMTP server for one or many mails: a single mail uses a session of its
// own, a serial run sends all its mails through one session and so over one connection (it is
// opened with the first mail and kept while the server allows).
//
// Security: with ssl the connection is encrypted from the start; with tls it starts plain and is
// raised by STARTTLS, and a server that does not offer STARTTLS is refused before anything else,
// the login above all, is sent. The server's certificate and host name are always checked. The
// log (settings.logPath) never holds the login exchange or the password.
//
// Errors: the constructor raises NumberedError TypeMismatch when the port is no whole number;
// send() raises NumberedError mail_err::NoConnection with NoConnectionText when the server cannot
// be found or reached or stops answering within the timeouts. Every other failure (login refused,
// recipient refused, no STARTTLS, untrusted certificate, missing attachment, no server named) is
// the SendResult's text; the session may still be used for the next mail.
class SmtpSession
{
  public:
    explicit SmtpSession(SmtpSettings settings);
    ~SmtpSession();
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;

    SendResult send(const MailMessage& message);

  private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace zv::mail
