#pragma once

#include <QString>
#include <chrono>

namespace zv::mail
{

// How to reach and log in to the firm's SMTP server. The windows fill it from the stored settings
// or from the boxes of the settings window.
struct SmtpSettings {
    QString server;   // host name or IP address; empty: every send fails
    QString port;     // the digits of a whole number; empty: the default port of the chosen mode
    QString userName; // empty: no login
    QString password; // handed to the login only; never written to the log
    bool ssl = false; // encrypted from the start of the connection (wins over tls)
    bool tls = false; // plain start raised by STARTTLS; a server without STARTTLS is refused
    // The log of the conversation with the server; empty: no log. It never holds the login.
    QString logPath;
    // Waiting for the connection, and for each answer of the server.
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds answerTimeout{60};
    // A certificate file of the authorities trusted instead of the system's; empty: the system's.
    // The server's certificate and host name are always checked.
    QString certificateAuthorityFile;
};

} // namespace zv::mail
