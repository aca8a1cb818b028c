#include "banking/transfers/gutschrift_datei.h"

#include "app/state/path_helpers.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/sequential_file.h"
#include "platform/runtime/text_file.h"

namespace zv::gutschrift
{
namespace
{

// Windows-1252 when the text comes back from that code page as it was, else UTF-8.
runtime::TextEncoding kodierungFuer(const QString& text)
{
    using runtime::TextEncoding;
    const QByteArray einzelbyte = runtime::encodeText(text, TextEncoding::Windows1252);
    return runtime::decodeText(einzelbyte) == text ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

void schreibeAnweisungen(const QString& pfad, const QList<QVariantList>& anweisungen)
{
    QString inhalt;
    for (const QVariantList& anweisung : anweisungen)
        inhalt += runtime::SequentialFileWriter::formatStatement(anweisung) + QStringLiteral("\r\n");
    runtime::writeTextFile(pfad, inhalt, kodierungFuer(inhalt));
}

runtime::SequentialFileReader oeffne(const QString& pfad)
{
    std::optional<runtime::SequentialFileReader> leser = runtime::SequentialFileReader::open(pfad);
    if (!leser)
        throw runtime::RuntimeError::standard(runtime::runtime_err::FileNotFound);
    return std::move(*leser);
}

} // namespace

void leseFormular(const QString& pfad, Formularfelder& felder)
{
    runtime::SequentialFileReader leser = oeffne(pfad);
    leser.readText();
    for (QString& feld : felder)
        feld = leser.readText();
}

void schreibeFormular(const QString& pfad, const Formularfelder& felder)
{
    QList<QVariantList> anweisungen{{Formatnummer}};
    for (const QString& feld : zumSpeichern(felder))
        anweisungen.append({feld});
    schreibeAnweisungen(pfad, anweisungen);
}

std::optional<QString> liesMasterpfad()
{
    std::optional<runtime::SequentialFileReader> leser =
        runtime::SequentialFileReader::open(ProgrammDatei(QString::fromLatin1(Master_Datei)));
    if (!leser)
        return std::nullopt;
    return leser->readText();
}

void schreibeMasterpfad(const QString& pfad)
{
    schreibeAnweisungen(ProgrammDatei(QString::fromLatin1(Master_Datei)), {{pfad}});
}

QString mitGutEndung(const QString& gewaehlt)
{
    return Get_Pfad(gewaehlt) + Ohne_Endung(Get_Dateiname(gewaehlt)) + QStringLiteral(".gut");
}

} // namespace zv::gutschrift
