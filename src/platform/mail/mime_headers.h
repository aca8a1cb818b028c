#pragma once

#include <QByteArray>
#include <QString>

namespace zv::mail
{

// A header value as it may travel in a mail header: plain printable ASCII as it is, any other text
// as UTF-8 encoded-words (base64), each short enough for one header line.
QByteArray headerText(const QString& text);

// The value of the Content-Disposition header of an attached file: the name as it is when it is
// plain ASCII, otherwise as a UTF-8 parameter value ("filename*=UTF-8''...") so that umlauts arrive.
QByteArray attachmentDisposition(const QString& fileName);

// The content type of an attached file by its name's extension ("application/pdf" for a PDF);
// "application/octet-stream" for a name that tells none.
QByteArray attachmentType(const QString& fileName);

// An address for the envelope and the address headers, with line breaks and other control
// characters removed so that no text can add a header of its own.
QByteArray addressText(const QString& address);

} // namespace zv::mail
