/*
 * Writes the SMTP conversation to a file, one prefixed line at a time. record() splits the text
 * and asks hides() about each non-empty line; hides() also moves the inLogin_ state on, so lines
 * must come in the order they were exchanged.
 */
#include "platform/mail/smtp_log.h"

namespace zv::mail
{

SmtpLog::SmtpLog(const QString& path, const QString& password) : file_(path), password_(password.toUtf8())
{
    if (!path.isEmpty()) {
        QFile::remove(path);
        (void)file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
}

bool SmtpLog::hides(Direction direction, const QByteArray& line)
{
    if (!password_.isEmpty() && line.contains(password_)) {
        return true;
    }
    // Starts the login phase: from here the client's lines stay hidden until a server line that
    // does not begin with 334 ends it.
    if (direction == Direction::ToServer && line.trimmed().toUpper().startsWith("AUTH")) {
        inLogin_ = true;
        return true;
    }
    if (!inLogin_) {
        return false;
    }
    if (direction == Direction::ToServer) {
        return true; // an answer to a challenge
    }
    if (direction == Direction::FromServer) {
        if (line.startsWith("334")) {
            return true; // a challenge
        }
        inLogin_ = false; // the server's verdict on the login may be shown
    }
    return false;
}

void SmtpLog::record(Direction direction, const QByteArray& text)
{
    if (!file_.isOpen()) {
        return;
    }
    // Indexed by the value of Direction, so the order must stay that of the enum: Info,
    // FromServer, ToServer.
    static constexpr const char* Prefixes[] = {"* ", "< ", "> "};
    const char* prefix = Prefixes[static_cast<int>(direction)];
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.isEmpty()) {
            continue;
        }
        if (hides(direction, line)) {
            if (direction == Direction::ToServer && line.trimmed().toUpper().startsWith("AUTH")) {
                file_.write(QByteArray(prefix) + "AUTH (login not recorded)\n");
            }
            continue;
        }
        file_.write(prefix + line + '\n');
    }
    file_.flush();
}

} // namespace zv::mail
