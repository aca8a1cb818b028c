#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zv::mail
{

// The record of one session's conversation with the SMTP server. The login is left out: the AUTH
// command, the server's challenges and the answers to them never reach the file, nor does any
// line that holds the password.
class SmtpLog
{
  public:
    enum class Direction { Info, FromServer, ToServer };

    // Starts the log afresh at the path; an empty path records nothing. A file that cannot be
    // written is ignored: the log never stops a send.
    SmtpLog(const QString& path, const QString& password);

    // Records what passed in one direction; the text may hold several lines.
    void record(Direction direction, const QByteArray& text);

  private:
    bool hides(Direction direction, const QByteArray& line);

    QFile file_;
    QByteArray password_;
    bool inLogin_ = false;
};

} // namespace zv::mail
