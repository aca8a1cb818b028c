#include "platform/mail/smtp_session.h"

#include "platform/mail/mime_headers.h"
#include "platform/mail/smtp_log.h"
#include "platform/runtime/runtime_error.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>
#include <mutex>

namespace zv::mail
{
namespace
{

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

void append(StringList& list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown == nullptr) {
        throw runtime::RuntimeError::standard(runtime::runtime_err::OutOfMemory);
    }
    (void)list.release();
    list.reset(grown);
}

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
    if (!ok || port < 0 || port > 65535) {
        throw runtime::RuntimeError::standard(runtime::runtime_err::TypeMismatch);
    }
    return port;
}

QByteArray serverUrl(const SmtpSettings& settings, long port)
{
    QString host = settings.server.trimmed();
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    QString url = (settings.ssl ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + host;
    if (port > 0) {
        url += QLatin1Char(':') + QString::number(port);
    }
    return url.toUtf8();
}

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

bool isNoConnection(CURLcode code)
{
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
           code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT;
}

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
                               : QString::fromUtf8(curl_easy_strerror(code));
    return text + QStringLiteral(" (") + reason + QLatin1Char(')');
}

} // namespace

struct SmtpSession::Connection {
    SmtpSettings settings;
    long port = 0;
    SmtpLog log;
    EasyHandle handle;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    explicit Connection(SmtpSettings given)
        : settings(std::move(given)), port(portNumber(settings.port)),
          log(settings.logPath, settings.password)
    {
        initialiseCurlOnce();
        handle.reset(curl_easy_init());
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
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_URL, serverUrl(settings, port).constData());
        curl_easy_setopt(h, CURLOPT_USE_SSL,
                         settings.ssl || settings.tls ? static_cast<long>(CURLUSESSL_ALL)
                                                      : static_cast<long>(CURLUSESSL_NONE));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.certificateAuthorityFile.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_CAINFO, settings.certificateAuthorityFile.toLocal8Bit().constData());
        }
        if (!settings.server.trimmed().isEmpty()) {
            if (!settings.userName.isEmpty()) {
                curl_easy_setopt(h, CURLOPT_USERNAME, settings.userName.toUtf8().constData());
            }
            if (!settings.password.isEmpty()) {
                curl_easy_setopt(h, CURLOPT_PASSWORD, settings.password.toUtf8().constData());
            }
        }
        const long connectSeconds = static_cast<long>(settings.connectTimeout.count());
        const long answerSeconds = static_cast<long>(settings.answerTimeout.count());
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, answerSeconds);
        // A transfer that stalls completely for the answer time counts as no answer.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, answerSeconds);
        if (!settings.logPath.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, recordInLog);
            curl_easy_setopt(h, CURLOPT_DEBUGDATA, &log);
            curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        }
    }

    SendResult send(const MailMessage& message)
    {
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
        const QByteArray domain =
            sender.contains('@') ? sender.mid(sender.lastIndexOf('@') + 1) : QByteArray("localhost");
        append(headers,
               "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain + '>');

        Mime mime(curl_mime_init(h));
        curl_mimepart* text = curl_mime_addpart(mime.get());
        const QByteArray body = bodyText(message.body);
        curl_mime_data(text, body.constData(), static_cast<size_t>(body.size()));
        curl_mime_type(text, "text/plain; charset=UTF-8");
        curl_mime_encoder(text, "quoted-printable");
        StringList attachmentHeaders;
        if (!message.attachmentPath.isEmpty()) {
            curl_mimepart* attachment = curl_mime_addpart(mime.get());
            curl_mime_filedata(attachment, QFile::encodeName(message.attachmentPath).constData());
            curl_mime_filename(attachment, nullptr); // the disposition below names it
            curl_mime_type(attachment, attachmentType(message.attachmentPath).constData());
            curl_mime_encoder(attachment, "base64");
            append(attachmentHeaders,
                   "Content-Disposition: " +
                       attachmentDisposition(QFileInfo(message.attachmentPath).fileName()));
            curl_mime_headers(attachment, attachmentHeaders.get(), 0);
        }

        curl_easy_setopt(h, CURLOPT_MAIL_FROM, ('<' + sender + '>').constData());
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, envelopeRecipients.get());
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
        errorBuffer[0] = '\0';
        const CURLcode code = curl_easy_perform(h);
        // The lists and the message die with this call; curl must not keep pointers to them.
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, nullptr);
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(h, CURLOPT_MIMEPOST, nullptr);
        if (code == CURLE_OK) {
            return {true, {}};
        }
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

SmtpSession::~SmtpSession() = default;

SendResult SmtpSession::send(const MailMessage& message)
{
    return connection_->send(message);
}

} // namespace zv::mail
