#pragma once

#include <QString>

namespace zv::mail
{

// One mail as the user wrote it.
struct MailMessage {
    QString sender;         // the sender's address
    QString recipient;      // one address, or several separated by "," or ";"
    QString subject;        // any text; sent as UTF-8
    QString body;           // any text, line breaks included; sent as UTF-8
    QString attachmentPath; // full path of the one attached file; empty: no attachment
};

} // namespace zv::mail
