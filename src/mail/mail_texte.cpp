#include "mail/mail_texte.h"

#include "app/state/path_helpers.h"
#include "platform/runtime/sequential_file.h"
#include "platform/runtime/text_file.h"

namespace zv
{
namespace
{

// The line breaks of a text box as the file holds them: each LF as CR LF. Every other character,
// a carriage return of its own included, stays as it is, so alsBoxzeilen gives the text back
// exactly.
QString alsDateizeilen(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Each CR LF of the file as the LF it was written for.
QString alsBoxzeilen(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The Windows code page when it holds every character, else UTF-8.
runtime::TextEncoding kodierungFuer(const QStringList& texte)
{
    for (const QString& text : texte) {
        const QByteArray bytes = runtime::encodeText(text, runtime::TextEncoding::Windows1252);
        if (runtime::decodeText(bytes) != text)
            return runtime::TextEncoding::Utf8;
    }
    return runtime::TextEncoding::Windows1252;
}

void schreibeItems(const QString& dateiname, const QStringList& texte)
{
    runtime::SequentialFileWriter writer(ProgrammDatei(dateiname), kodierungFuer(texte));
    for (const QString& text : texte)
        writer.write({alsDateizeilen(text)});
    writer.commit();
}

} // namespace

bool liesMailText(const QString& dateiname, QString& text)
{
    auto reader = runtime::SequentialFileReader::open(ProgrammDatei(dateiname));
    if (!reader)
        return false;
    text = alsBoxzeilen(reader->readText());
    return true;
}

void schreibeMailText(const QString& dateiname, const QString& text)
{
    schreibeItems(dateiname, {text});
}

bool liesFormulartext(Formulartext& ziel, const QString& dateiname)
{
    auto reader = runtime::SequentialFileReader::open(ProgrammDatei(dateiname));
    if (!reader)
        return false;
    ziel.betreff = alsBoxzeilen(reader->readText());
    ziel.text = alsBoxzeilen(reader->readText());
    return true;
}

void schreibeFormulartext(const Formulartext& text, const QString& dateiname)
{
    schreibeItems(dateiname, {text.betreff, text.text});
}

} // namespace zv
