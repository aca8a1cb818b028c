/*
 * Sends mails through libcurl, which is loaded when the first Connection is built. A Connection
 * parses the port, starts the log and sets up one curl handle with the options of the whole
 * session. Its send() checks the mail, builds headers and MIME parts, hangs them on that handle,
 * runs the transfer and takes them off again. An unreachable or silent server is thrown as an
 * error; other transfer failures come back as text in the SendResult. Handle, log and error buffer
 * serve all sends, so mails must go one after another.
 */
#include "platform/mail/smtp_session.h"

#include "platform/mail/mime_headers.h"
#include "platform/mail/smtp_log.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/shared_library.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>

namespace zv::mail
{
namespace
{

// libcurl with the functions the sessions use. It is loaded when the first session opens, not at
// the program's start: it brings some thirty libraries of its own (TLS, Kerberos, LDAP, ...), and
// loading and binding them would slow every start of the program down by several milliseconds.
struct CurlFunctions {
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_mime_addpart) mimeAddpart;
    decltype(&curl_mime_data) mimeData;
    decltype(&curl_mime_encoder) mimeEncoder;
    decltype(&curl_mime_filedata) mimeFiledata;
    decltype(&curl_mime_filename) mimeFilename;
    decltype(&curl_mime_free) mimeFree;
    decltype(&curl_mime_headers) mimeHeaders;
    decltype(&curl_mime_init) mimeInit;
    decltype(&curl_mime_type) mimeType;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

const CurlFunctions& curl()
{
    // The lambda runs once, at the first call, even when several threads arrive together. No
    // handle can be created before curl_global_init, because easyInit is reached through curl().
    static const CurlFunctions functions = [] {
        static const runtime::SharedLibrary library("libcurl.so.4");
        ZV_SHARED_FUNCTION(library, curl_global_init)(CURL_GLOBAL_DEFAULT);
        // Filled by position, so the order must match the fields. curl_mime_encoder,
        // curl_mime_filedata, curl_mime_filename and curl_mime_type share one signature: two of
        // them swapped would still compile.
        return CurlFunctions{
            ZV_SHARED_FUNCTION(library, curl_easy_cleanup),  ZV_SHARED_FUNCTION(library, curl_easy_init),
            ZV_SHARED_FUNCTION(library, curl_easy_perform),  ZV_SHARED_FUNCTION(library, curl_easy_setopt),
            ZV_SHARED_FUNCTION(library, curl_easy_strerror), ZV_SHARED_FUNCTION(library, curl_mime_addpart),
            ZV_SHARED_FUNCTION(library, curl_mime_data),     ZV_SHARED_FUNCTION(library, curl_mime_encoder),
            ZV_SHARED_FUNCTION(library, curl_mime_filedata), ZV_SHARED_FUNCTION(library, curl_mime_filename),
            ZV_SHARED_FUNCTION(library, curl_mime_free),     ZV_SHARED_FUNCTION(library, curl_mime_headers),
            ZV_SHARED_FUNCTION(library, curl_mime_init),     ZV_SHARED_FUNCTION(library, curl_mime_type),
            ZV_SHARED_FUNCTION(library, curl_slist_append),  ZV_SHARED_FUNCTION(library, curl_slist_free_all),
        };
    }();
    return functions;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl().easyCleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl().slistFreeAll(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl().mimeFree(mime); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

void append(StringList& list, const QByteArray& line)
{
    // curl returns the head of the list: a new one for an empty list, otherwise the same pointer.
    // On null the old list is intact and still owned. Without the release, reset would free the
    // very list it is given.
    curl_slist* grown = curl().slistAppend(list.get(), line.constData());
    if (grown == nullptr) {
        throw runtime::RuntimeError::standard(runtime::runtime_err::OutOfMemory);
    }
    (void)list.release();
    list.reset(grown);
}

// The port as a number; 0 for an empty text (the default port of the mode).
long portNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const int port = trimmed.toInt(&ok);
    // 65536, -1 and 25a are refused; a typed 0 passes and means the default port, like an empty
    // text.
    if (!ok || port < 0 || port > 65535) {
        throw runtime::RuntimeError::standard(runtime::runtime_err::TypeMismatch);
    }
    return port;
}

QByteArray serverUrl(const SmtpSettings& settings, long port)
{
    QString host = settings.server.trimmed();
    // A colon is taken as the sign of an IPv6 address, which needs brackets in a URL to keep its
    // colons apart from the one before the port.
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    QString url = (settings.ssl ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + host;
    // Without a port in the URL curl takes the default of the scheme: 465 for smtps, 25 for smtp.
    if (port > 0) {
        url += QLatin1Char(':') + QString::number(port);
    }
    return url.toUtf8();
}

// Splits at commas and semicolons and drops parts whose address text comes out empty. The result
// may be an empty list, which send() refuses.
QStringList recipientsOf(const QString& field)
{
    QStringList recipients;
    for (const QString& part : field.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString address = QString::fromUtf8(addressText(part));
        if (!address.isEmpty()) {
            recipients << address;
        }
    }
    return recipients;
}

// Line breaks of the body as the mail format wants them.
QByteArray bodyText(const QString& body)
{
    QString text = body;
    // The order matters: CR LF, CR and LF all become LF first, then each LF becomes CR LF.
    // Replacing single CRs first would turn one CR LF into two line breaks; skipping this step
    // would leave CR CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toUtf8();
}

SmtpLog::Direction directionOf(curl_infotype type)
{
    switch (type) {
    case CURLINFO_HEADER_IN:
        return SmtpLog::Direction::FromServer;
    case CURLINFO_HEADER_OUT:
        return SmtpLog::Direction::ToServer;
    default:
        return SmtpLog::Direction::Info;
    }
}

// Only the commands and answers and curl's own notes reach the log, never the message itself.
int recordInLog(CURL*, curl_infotype type, char* data, size_t size, void* log)
{
    if (type == CURLINFO_TEXT || type == CURLINFO_HEADER_IN || type == CURLINFO_HEADER_OUT) {
        static_cast<SmtpLog*>(log)->record(directionOf(type), QByteArray(data, static_cast<qsizetype>(size)));
    }
    return 0;
}

// The codes that send() throws instead of returning as text. The timeout code also covers a server
// that accepted the connection and then fell silent.
bool isNoConnection(CURLcode code)
{
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
           code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT;
}

// Chooses a sentence by error code and adds the reason in parentheses: the detail curl left in the
// error buffer or, when that is empty, its general text for the code. Codes without a case get the
// general sentence.
QString failureText(CURLcode code, const char* detail)
{
    QString text;
    switch (code) {
    case CURLE_USE_SSL_FAILED:
        text = QStringLiteral("Der SMTP-Server bietet keine verschlüsselte Verbindung (STARTTLS) an");
        break;
    case CURLE_LOGIN_DENIED:
        text = QStringLiteral("Die Anmeldung am SMTP-Server wurde abgelehnt");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        text = QStringLiteral("Das Zertifikat des SMTP-Servers ist nicht vertrauenswürdig");
        break;
    case CURLE_SSL_CONNECT_ERROR:
        text = QStringLiteral("Die verschlüsselte Verbindung zum SMTP-Server kam nicht zustande");
        break;
    default:
        text = QStringLiteral("Die E-Mail wurde nicht versendet");
        break;
    }
    const QString reason = detail != nullptr && detail[0] != '\0'
                               ? QString::fromUtf8(detail)
                               : QString::fromUtf8(curl().easyStrerror(code));
    return text + QStringLiteral(" (") + reason + QLatin1Char(')');
}

} // namespace

// The state behind a session. curl keeps raw pointers to log and errorBuffer, so a Connection must
// not move in memory; SmtpSession holds it by unique_ptr.
struct SmtpSession::Connection {
    SmtpSettings settings;
    long port = 0;
    // Declared before handle and so destroyed after it: closing the connection in easyCleanup may
    // still call recordInLog.
    SmtpLog log;
    EasyHandle handle;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Members are initialised in declaration order: port and log read the settings already moved
    // in, and a bad port throws before the log constructor removes an earlier log file.
    explicit Connection(SmtpSettings given)
        : settings(std::move(given)), port(portNumber(settings.port)),
          log(settings.logPath, settings.password)
    {
        handle.reset(curl().easyInit());
        if (!handle) {
            throw runtime::RuntimeError::standard(runtime::runtime_err::OutOfMemory);
        }
        configure();
    }

    // The options that stay the same for every mail of the session, so that curl keeps using the
    // connection it opened for the first.
    void configure()
    {
        CURL* h = handle.get();
        curl().easySetopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        curl().easySetopt(h, CURLOPT_NOSIGNAL, 1L);
        curl().easySetopt(h, CURLOPT_URL, serverUrl(settings, port).constData());
        // CURLUSESSL_ALL makes the transfer fail when encryption cannot be had, rather than go on
        // in plain text. With neither flag set, STARTTLS is not tried.
        curl().easySetopt(h, CURLOPT_USE_SSL,
                          settings.ssl || settings.tls ? static_cast<long>(CURLUSESSL_ALL)
                                                       : static_cast<long>(CURLUSESSL_NONE));
        curl().easySetopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easySetopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.certificateAuthorityFile.isEmpty()) {
            curl().easySetopt(h, CURLOPT_CAINFO, settings.certificateAuthorityFile.toLocal8Bit().constData());
        }
        if (!settings.server.trimmed().isEmpty()) {
            if (!settings.userName.isEmpty()) {
                curl().easySetopt(h, CURLOPT_USERNAME, settings.userName.toUtf8().constData());
            }
            if (!settings.password.isEmpty()) {
                curl().easySetopt(h, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
            }
        }
        // easySetopt is variadic and converts nothing: curl reads numeric options as long, hence
        // the casts and the 1L.
        const long connectSeconds = static_cast<long>(settings.connectTimeout.count());
        const long answerSeconds = static_cast<long>(settings.answerTimeout.count());
        curl().easySetopt(h, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        curl().easySetopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, answerSeconds);
        // A transfer that stalls completely for the answer time counts as no answer.
        curl().easySetopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // With the default answerTimeout, less than 1 byte per second for 60 seconds ends the
        // transfer with CURLE_OPERATION_TIMEDOUT, which send() turns into NoConnection.
        curl().easySetopt(h, CURLOPT_LOW_SPEED_TIME, answerSeconds);
        if (!settings.logPath.isEmpty()) {
            curl().easySetopt(h, CURLOPT_DEBUGFUNCTION, recordInLog);
            curl().easySetopt(h, CURLOPT_DEBUGDATA, &log);
            curl().easySetopt(h, CURLOPT_VERBOSE, 1L);
        }
    }

    SendResult send(const MailMessage& message)
    {
        // The checks come before anything is set on the handle, so a mail refused here leaves the
        // session as it was.
        if (settings.server.trimmed().isEmpty()) {
            return {false, QStringLiteral("Kein SMTP-Server angegeben")};
        }
        const QStringList recipients = recipientsOf(message.recipient);
        if (recipients.isEmpty()) {
            return {false, QStringLiteral("Kein Empfänger angegeben")};
        }
        if (!message.attachmentPath.isEmpty()) {
            const QFileInfo file(message.attachmentPath);
            if (!file.isFile() || !file.isReadable()) {
                return {false,
                        QStringLiteral("Die Anlage kann nicht gelesen werden: ") + message.attachmentPath};
            }
        }
        CURL* h = handle.get();
        const QByteArray sender = addressText(message.sender);

        StringList envelopeRecipients;
        for (const QString& recipient : recipients) {
            append(envelopeRecipients, '<' + recipient.toUtf8() + '>');
        }
        StringList headers;
        append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
        append(headers, "From: " + sender);
        append(headers, "To: " + recipients.join(QStringLiteral(", ")).toUtf8());
        append(headers, "Subject: " + headerText(message.subject.trimmed()));
        // The part after the last @: a sender ending in @firma gives firma, one without @ gives
        // localhost.
        const QByteArray domain =
            sender.contains('@') ? sender.mid(sender.lastIndexOf('@') + 1) : QByteArray("localhost");
        append(headers,
               "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain + '>');

        Mime mime(curl().mimeInit(h));
        curl_mimepart* text = curl().mimeAddpart(mime.get());
        const QByteArray body = bodyText(message.body);
        curl().mimeData(text, body.constData(), static_cast<size_t>(body.size()));
        curl().mimeType(text, "text/plain; charset=UTF-8");
        curl().mimeEncoder(text, "quoted-printable");
        // Declared outside the block because curl only borrows this list (the 0 passed to
        // mimeHeaders): it must live until easyPerform has returned.
        StringList attachmentHeaders;
        if (!message.attachmentPath.isEmpty()) {
            curl_mimepart* attachment = curl().mimeAddpart(mime.get());
            curl().mimeFiledata(attachment, QFile::encodeName(message.attachmentPath).constData());
            curl().mimeFilename(attachment, nullptr); // the disposition below names it
            curl().mimeType(attachment, attachmentType(message.attachmentPath).constData());
            curl().mimeEncoder(attachment, "base64");
            append(attachmentHeaders,
                   "Content-Disposition: " +
                       attachmentDisposition(QFileInfo(message.attachmentPath).fileName()));
            curl().mimeHeaders(attachment, attachmentHeaders.get(), 0);
        }

        // Set only when every list is complete: if an append() above throws, the handle holds no
        // pointer to a list being freed. curl copies the sender text but keeps bare pointers to
        // the lists and the message.
        curl().easySetopt(h, CURLOPT_MAIL_FROM, ('<' + sender + '>').constData());
        curl().easySetopt(h, CURLOPT_MAIL_RCPT, envelopeRecipients.get());
        curl().easySetopt(h, CURLOPT_HTTPHEADER, headers.get());
        curl().easySetopt(h, CURLOPT_MIMEPOST, mime.get());
        // Cleared so that failureText() cannot show a detail left by an earlier mail.
        errorBuffer[0] = '\0';
        const CURLcode code = curl().easyPerform(h);
        // The lists and the message die with this call; curl must not keep pointers to them.
        curl().easySetopt(h, CURLOPT_MAIL_RCPT, nullptr);
        curl().easySetopt(h, CURLOPT_HTTPHEADER, nullptr);
        curl().easySetopt(h, CURLOPT_MIMEPOST, nullptr);
        if (code == CURLE_OK) {
            return {true, {}};
        }
        // Thrown only after the pointers were taken off the handle, so a caller that catches this
        // can send again.
        if (isNoConnection(code)) {
            throw NumberedError(mail_err::NoConnection, NoConnectionText);
        }
        return {false, failureText(code, errorBuffer)};
    }
};

SmtpSession::SmtpSession(SmtpSettings settings)
    : connection_(std::make_unique<Connection>(std::move(settings)))
{
}

// Defined here because unique_ptr needs the complete Connection to delete it, and the header only
// declares that type.
SmtpSession::~SmtpSession() = default;

SendResult SmtpSession::send(const MailMessage& message)
{
    return connection_->send(message);
}

} // namespace zv::mail
