/*
 * Plays the receiving end of an SMTP exchange on a loopback port the system picks. The constructor
 * opens the listener and starts a thread, which takes one connection after another and answers the
 * commands found in a buffer of received bytes. Mail texts are searched for their end mark,
 * dropped and counted. Both loops look at a shared stop flag between short waits; the destructor
 * sets it, joins the thread and only then closes the listener.
 */
#include "smtp_sink.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zv::bench
{

namespace
{

constexpr int kWaitMs = 100; // how often a waiting thread looks whether it is to stop

// send() may take only part of the text, so the loop goes on from the bytes already sent.
// MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that would
// end the process.
bool sendAll(int connection, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

// "mail FROM:<a>" gives "MAIL"; a line shorter than four characters gives a shorter word that
// matches no command.
std::string verb(const std::string& line)
{
    std::string word = line.substr(0, 4);
    for (char& c : word)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

} // namespace

SmtpSink::SmtpSink()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname() below reads back which one.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("smtp sink");
        std::exit(1);
    }
    port_ = ntohs(address.sin_port);
    // Started last, because serve() uses listener_ at once.
    thread_ = std::thread([this] { serve(); });
}

SmtpSink::~SmtpSink()
{
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void SmtpSink::serve()
{
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kWaitMs) <= 0)
            continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        // Answers go out at once, not held back until the sender acknowledges the one before.
        const int on = 1;
        ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        converse(connection);
        ::close(connection);
    }
}

void SmtpSink::converse(int connection)
{
    if (!sendAll(connection, "220 sink ESMTP\r\n"))
        return;
    // Bytes not yet consumed: recv() may deliver half a command or several at once.
    std::string input;
    bool inData = false;
    char buffer[65536];
    while (!stop_) {
        // Every complete line (or, inside DATA, the whole message up to its end mark) is answered.
        for (;;) {
            if (inData) {
                const std::size_t end = input.find("\r\n.\r\n");
                // The line break before the dot went with the DATA line, so a mail without text
                // starts with the dot itself. Otherwise "Hi\r\n.\r\nQUIT\r\n" has end = 2, seven
                // bytes go and QUIT stays.
                const bool emptyMessage = input.rfind(".\r\n", 0) == 0;
                if (end == std::string::npos && !emptyMessage)
                    break;
                input.erase(0, emptyMessage ? 3 : end + 5);
                inData = false;
                ++mails_;
                if (!sendAll(connection, "250 2.0.0 OK\r\n"))
                    return;
                continue;
            }
            const std::size_t end = input.find("\r\n");
            if (end == std::string::npos)
                break;
            const std::string line = input.substr(0, end);
            input.erase(0, end + 2);
            const std::string command = verb(line);
            std::string answer = "250 OK\r\n";
            if (command == "EHLO")
                answer = "250-sink\r\n250 8BITMIME\r\n";
            else if (command == "DATA") {
                answer = "354 end with <CRLF>.<CRLF>\r\n";
                inData = true;
            } else if (command == "QUIT") {
                sendAll(connection, "221 bye\r\n");
                return;
            } else if (command != "HELO" && command != "MAIL" && command != "RCPT" && command != "RSET" &&
                       command != "NOOP")
                answer = "502 not implemented\r\n";
            if (!sendAll(connection, answer))
                return;
        }
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, kWaitMs) <= 0)
            continue;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        input.append(buffer, std::size_t(n));
    }
}

} // namespace zv::bench
