#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace zv::bench
{

// An SMTP server on the loopback address that takes every mail and answers at once, in a thread
// of its own: fast enough that a sender's own cost shows. One connection at a time; no login, no
// encryption. Counts the mails it was given.
class SmtpSink
{
  public:
    SmtpSink();
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int port() const { return port_; }
    int mails() const { return mails_.load(); }

  private:
    void serve();
    void converse(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> mails_{0};
    std::thread thread_;
};

} // namespace zv::bench
