#pragma once

#include <QByteArray>
#include <QColor>
#include <string>

class QTextDocument;

namespace zv::briefe
{

class LetterDocument;

// The bytes of a PNG file of one colour.
QByteArray pngBytes(int width, int height, QColor color);

// A letter with something of each kind: fields 1001 {Name_Firma} (value "Müller & Söhne {GmbH}") and
// 1007 {Ort} (editable, right aligned, no value), a centred paragraph, bold, italic and underlined
// runs, a line break, a tab, "€" and "ł", a table of 2 rows by 3 columns (A1..C2), a picture of
// 96 x 48 in size mode 1, a page break before "Seite zwei", header "Kopfzeile" and footer
// "Fußzeile" with field 1001.
void fillSampleLetter(LetterDocument& letter);

// What a text holds, as lines: paragraphs with their runs, fields as [id/flags], pictures as
// <WxH mode>, bold, italic and underlined runs marked by *, / and _, table paragraphs by "|", a
// page break before by <page>, centred and right aligned paragraphs by <center> and <right>.
std::string describe(const QTextDocument& document);

// describe() of the sample letter's body.
inline constexpr auto kSampleBody = "<center>An [1001/32] in [1007/37]\n"
                                    "*Größe* 5 € \\ /kursiv/_ unten_ Zeile\u2028umbruch\tTab ł\n"
                                    "|A1\n|B1\n|C1\n|A2\n|B2\n|C2\n"
                                    "<96x48 1>\n"
                                    "<page>Seite zwei\n";

} // namespace zv::briefe
