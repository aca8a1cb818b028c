// The manuals read back from their PDFs: every heading, paragraph, list item, table cell and picture
// caption of the sources is printed, no line stands hidden in the text that search and copy find
// (a line drawn beyond the page's type area, once more at a page break), no heading stands at a
// page's foot without its first line, and no paragraph leaves a single line at a page's foot or head.
#include "handbuch/handbuchsatz.h"
#include "handbuch/kapitelquellen.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::handbuch
{
namespace
{

// The page as the typesetter sets it, in points from the top left corner of A4: the type area from
// 28 mm below the top to 24 mm above the foot, the running head above its rule 19 mm below the top,
// the page number below its rule 33 mm above the foot.
constexpr double SatzOben = 28 / 25.4 * 72, SatzUnten = (297 - 24) / 25.4 * 72;
constexpr double KopfRegel = 19 / 25.4 * 72 + 3, FussRegel = (297 - 14) / 25.4 * 72 - 11;

struct Zeile {
    int seite = 0;
    QString text;
    QRectF flaeche;
    int anfang = 0; // where the text begins in its page's text
};

// The lines of a PDF's text as its reader finds them, with where each stands.
std::vector<Zeile> zeilenDerPdf(const QString& pfad)
{
    QPdfDocument pdf;
    EXPECT_EQ(pdf.load(pfad), QPdfDocument::Error::None) << pfad.toStdString();
    std::vector<Zeile> zeilen;
    for (int seite = 0; seite < pdf.pageCount(); ++seite) {
        const QString text = pdf.getAllText(seite).text();
        qsizetype anfang = 0;
        while (anfang < text.size()) {
            qsizetype ende = text.indexOf(QLatin1Char('\n'), anfang);
            if (ende < 0)
                ende = text.size();
            const QString roh = text.mid(anfang, ende - anfang);
            const QString zeile = roh.trimmed();
            if (!zeile.isEmpty()) {
                const QPdfSelection auswahl =
                    pdf.getSelectionAtIndex(seite, static_cast<int>(anfang), static_cast<int>(ende - anfang));
                zeilen.push_back({seite, zeile, auswahl.boundingRectangle(),
                                  static_cast<int>(anfang + roh.indexOf(zeile.front()))});
            }
            anfang = ende + 1;
        }
    }
    return zeilen;
}

// Where single characters of a PDF stand.
class Zeichenorte
{
  public:
    explicit Zeichenorte(const QString& pfad) { pdf_.load(pfad); }
    QRectF at(int seite, int index) { return pdf_.getSelectionAtIndex(seite, index, 1).boundingRectangle(); }

  private:
    QPdfDocument pdf_;
};

bool imSatz(const QRectF& r)
{
    return r.top() >= SatzOben - 1 && r.bottom() <= SatzUnten + 1;
}

bool kopfOderFuss(const QRectF& r)
{
    return r.bottom() <= KopfRegel || r.top() >= FussRegel;
}

// A text as compared: without spaces and line breaks, and without hyphens, which the reader drops
// or marks where a line ends with one.
bool verglichen(QChar c)
{
    return !(c.isSpace() || c == QLatin1Char('-') || c == QChar(0xad) || c == QChar(2) ||
             c == QChar(0xfffe) || c == QChar::ObjectReplacementCharacter);
}

QString ohneLeerraum(QString text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](QChar c) { return !verglichen(c); }), text.end());
    return text;
}

// What the sources print, block by block, in their order: the title page's text, then each heading,
// paragraph, list item and table cell of the chapters (a bar written "\|" in a table stands there as
// "|"), each picture's caption after its picture.
struct Quellblock {
    QString text;
    bool ueberschrift = false;
    bool zelle = false;
    bool titelseite = false;
};

std::vector<Quellblock> bloeckeDerQuellen(const QString& ordner)
{
    const Handbuchquelle quelle = leseKapitel(ordner);
    std::vector<Quellblock> bloecke;
    int bild = 0;
    for (const bool titelseite : {true, false}) {
        const QString& markdown = titelseite ? quelle.titelseite : quelle.text;
        QTextDocument doc;
        doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            QString text = b.text();
            const bool mitBild = text.contains(QChar::ObjectReplacementCharacter);
            text.remove(QChar::ObjectReplacementCharacter);
            if (QTextCursor(b).currentTable())
                text.replace(QStringLiteral("\\|"), QStringLiteral("|"));
            if (!text.trimmed().isEmpty())
                bloecke.push_back({text.simplified(), b.blockFormat().headingLevel() > 0,
                                   QTextCursor(b).currentTable() != nullptr, titelseite});
            if (mitBild && !titelseite) {
                ++bild;
                if (bild <= quelle.bilder.size())
                    bloecke.push_back(
                        {QStringLiteral("Bild %1: %2").arg(bild).arg(quelle.bilder[bild - 1].unterschrift),
                         false});
            }
        }
    }
    return bloecke;
}

struct Befund {
    QStringList fehlend;      // blocks of the sources that the PDF does not print
    QStringList verdeckt;     // lines in the text that no page shows
    QStringList amSeitenfuss; // headings that end a page, apart from the text below them
    QStringList allein;       // paragraphs that leave a single line at a page's foot or head
};

// Where the character `index` of a page's text stands.
using Zeichenort = std::function<QRectF(int seite, int index)>;

Befund pruefe(const QString& quellordner, const std::vector<Zeile>& zeilen, const Zeichenort& zeichenort)
{
    Befund befund;
    // The printed text without spaces, and for each of its characters the line it stands in and
    // its place in its page's text.
    QString gedruckt;
    std::vector<std::size_t> zeileVon;
    std::vector<int> stelleImText;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Zeile& z = zeilen[i];
        if (imSatz(z.flaeche)) {
            for (qsizetype k = 0; k < z.text.size(); ++k) {
                if (!verglichen(z.text[k]))
                    continue;
                gedruckt += z.text[k];
                zeileVon.push_back(i);
                stelleImText.push_back(z.anfang + static_cast<int>(k));
            }
        } else if (!kopfOderFuss(z.flaeche)) {
            befund.verdeckt << QStringLiteral("Seite %1: %2").arg(z.seite + 1).arg(z.text);
        }
    }
    // A link to a heading prints the heading's number and page after itself, which the sources do
    // not hold.
    static const QRegularExpression seitenverweis(
        QStringLiteral("\\((Kapitel|Abschnitt)[0-9.]+,Seite[0-9]+\\)"));
    for (auto t = gedruckt.lastIndexOf(seitenverweis); t >= 0;
         t = gedruckt.lastIndexOf(seitenverweis, t - 1)) {
        const qsizetype laenge = seitenverweis.match(gedruckt, t).capturedLength();
        gedruckt.remove(t, laenge);
        zeileVon.erase(zeileVon.begin() + t, zeileVon.begin() + t + laenge);
        stelleImText.erase(stelleImText.begin() + t, stelleImText.begin() + t + laenge);
        if (t == 0)
            break;
    }
    // Each block is looked for after the one before it; a block that is not there leaves the place.
    // A found block's lines tell its pages.
    qsizetype stelle = 0;
    std::optional<Quellblock> ueberschrift;
    int seiteDerUeberschrift = 0;
    bool imText = false;
    for (const Quellblock& b : bloeckeDerQuellen(quellordner)) {
        const QString gesucht = ohneLeerraum(b.text);
        qsizetype gefunden = gedruckt.indexOf(gesucht, stelle);
        // The first chapter's heading stands in the contents first.
        if (!b.titelseite && !imText && gefunden >= 0) {
            imText = true;
            if (const qsizetype nochmal = gedruckt.indexOf(gesucht, gefunden + 1); nochmal >= 0)
                gefunden = nochmal;
        }
        if (gefunden < 0) {
            befund.fehlend << b.text.left(70);
            continue;
        }
        stelle = gefunden + gesucht.size();
        const std::size_t erste = zeileVon[static_cast<std::size_t>(gefunden)];
        const std::size_t letzte = zeileVon[static_cast<std::size_t>(stelle - 1)];
        if (ueberschrift && !b.ueberschrift && zeilen[erste].seite != seiteDerUeberschrift)
            befund.amSeitenfuss
                << QStringLiteral("Seite %1: %2").arg(seiteDerUeberschrift + 1).arg(ueberschrift->text);
        if (b.ueberschrift) {
            if (!ueberschrift)
                seiteDerUeberschrift = zeilen[letzte].seite;
            ueberschrift = b;
        } else {
            ueberschrift.reset();
        }
        // A paragraph over a page break leaves two lines at least on either page. The reader joins
        // some lines of a page into one of its text, so a paragraph's part on a page is one line
        // where its first and last characters there stand on one line.
        if (!b.zelle && zeilen[erste].seite != zeilen[letzte].seite) {
            const auto eineZeile = [&](int seite) {
                qsizetype von = -1, bis = -1;
                for (qsizetype i = gefunden; i < stelle; ++i) {
                    if (zeilen[zeileVon[static_cast<std::size_t>(i)]].seite != seite)
                        continue;
                    if (von < 0)
                        von = i;
                    bis = i;
                }
                const QRectF a = zeichenort(seite, stelleImText[static_cast<std::size_t>(von)]);
                const QRectF z = zeichenort(seite, stelleImText[static_cast<std::size_t>(bis)]);
                return std::abs(a.center().y() - z.center().y()) < a.height() / 2;
            };
            if (eineZeile(zeilen[erste].seite) || eineZeile(zeilen[letzte].seite))
                befund.allein
                    << QStringLiteral("Seite %1: %2").arg(zeilen[erste].seite + 1).arg(b.text.left(60));
        }
    }
    return befund;
}

Befund pruefe(const QString& quellordner, const QString& pdf)
{
    Zeichenorte zeichen(pdf);
    return pruefe(quellordner, zeilenDerPdf(pdf),
                  [&](int seite, int index) { return zeichen.at(seite, index); });
}

std::string zeilen(const QStringList& liste)
{
    return liste.join(QLatin1Char('\n')).toStdString();
}

// Both manuals as the build makes them.
struct Handbuch {
    const char* name;
    const char* quellen;
    const char* pdf;
};

void PrintTo(const Handbuch& handbuch, std::ostream* aus)
{
    *aus << handbuch.name;
}

class GebautesHandbuch : public ::testing::TestWithParam<Handbuch>
{
};

TEST_P(GebautesHandbuch, PrintsEveryBlockOfItsSourcesOnceAndBreaksPagesBetweenWholeLines)
{
    const Befund befund = pruefe(QString::fromUtf8(GetParam().quellen), QString::fromUtf8(GetParam().pdf));
    EXPECT_TRUE(befund.fehlend.isEmpty()) << "not printed:\n" << zeilen(befund.fehlend);
    EXPECT_TRUE(befund.verdeckt.isEmpty()) << "hidden beyond the type area:\n" << zeilen(befund.verdeckt);
    EXPECT_TRUE(befund.amSeitenfuss.isEmpty()) << "heading at a page's foot:\n"
                                               << zeilen(befund.amSeitenfuss);
    EXPECT_TRUE(befund.allein.isEmpty()) << "a single line at a page's foot or head:\n"
                                         << zeilen(befund.allein);
}

INSTANTIATE_TEST_SUITE_P(Handbuecher, GebautesHandbuch,
                         ::testing::Values(Handbuch{"Handbuch", ZV_HANDBUCH_QUELLEN, ZV_HANDBUCH_PDF},
                                           Handbuch{"Designer", ZV_DESIGNER_QUELLEN, ZV_DESIGNER_PDF}),
                         [](const ::testing::TestParamInfo<Handbuch>& info) {
                             return std::string(info.param.name);
                         });

// Sets the manual of the folder's "quellen" as "Probe.pdf" and gives the PDF's path.
QString setzeQuellen(const test::TempFolder& ordner)
{
    const QString pdf = ordner.file(QStringLiteral("Probe.pdf"));
    QString hinweise;
    const QString fehler =
        setzeHandbuch({QStringLiteral("Zorbel-Vendrak"), QStringLiteral("Probe"),
                       ordner.file(QStringLiteral("quellen")), ordner.file(QStringLiteral("bilder")), pdf},
                      hinweise);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    return pdf;
}

// A small manual of a few pages: a chapter of long paragraphs that run over page breaks, a list,
// a table with a code span holding a bar, and a section heading.
QString setzeProbe(const test::TempFolder& ordner)
{
    QDir().mkpath(ordner.file(QStringLiteral("quellen")));
    QDir().mkpath(ordner.file(QStringLiteral("mehr")));
    QByteArray kapitel = "# Lange Absätze\n\n";
    for (int i = 1; i <= 40; ++i) {
        kapitel += "Absatz " + QByteArray::number(i) + " beginnt hier.";
        for (int satz = 0; satz < 3 + i % 5; ++satz)
            kapitel += " Ein Satz, der die Zeile füllt und dem Absatz seine Länge gibt.";
        kapitel += "\n\n";
        if (i % 9 == 0)
            kapitel +=
                "## Abschnitt " + QByteArray::number(i / 9) + "\n\n- erster Punkt\n- zweiter Punkt\n\n";
    }
    kapitel += "| Feld | Format |\n|---|---|\n| Preis | `{Einzelpreis\\|#,##0.00}` |\n";
    ordner.write(QStringLiteral("quellen/01-lang.md"), kapitel);
    return setzeQuellen(ordner);
}

TEST(Ruecklesen, ParagraphsOverPageBreaksStandOnceAndABlockNotPrintedIsNamed)
{
    test::TempFolder ordner;
    const QString pdf = setzeProbe(ordner);
    const Befund gesetzt = pruefe(ordner.file(QStringLiteral("quellen")), pdf);
    EXPECT_EQ(zeilen(gesetzt.fehlend), "");
    EXPECT_EQ(zeilen(gesetzt.verdeckt), "");
    EXPECT_EQ(zeilen(gesetzt.amSeitenfuss), "");
    EXPECT_EQ(zeilen(gesetzt.allein), "");

    // The code span in the table's cell prints its bar without the escape that the cell needs.
    QStringList texte;
    for (const Zeile& z : zeilenDerPdf(pdf))
        texte << z.text;
    EXPECT_TRUE(texte.contains(QStringLiteral("Preis {Einzelpreis|#,##0.00}")))
        << zeilen(texte.mid(texte.size() - 3));

    // Sources with more than the PDF prints: the check names what is missing.
    QFile quelle(ordner.file(QStringLiteral("quellen/01-lang.md")));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    QByteArray mehr = quelle.readAll();
    mehr.replace("## Abschnitt 2\n\n",
                 "## Abschnitt 2\n\nEin Absatz, den niemand gesetzt hat.\n\n- ein Punkt dazu\n\n");
    mehr += "\n## Ein Abschnitt mehr\n";
    ordner.write(QStringLiteral("mehr/01-lang.md"), mehr);
    const Befund weniger = pruefe(ordner.file(QStringLiteral("mehr")), pdf);
    EXPECT_EQ(zeilen(weniger.fehlend),
              "Ein Absatz, den niemand gesetzt hat.\nein Punkt dazu\n1.5 Ein Abschnitt mehr");
}

// Small manuals, each of a kind of block that the pages once broke wrongly.
struct Probe {
    const char* name;
    QByteArray titelseite; // empty: none
    QByteArray kapitel;
};

void PrintTo(const Probe& probe, std::ostream* aus)
{
    *aus << probe.name;
}

QByteArray saetze(int anzahl, const QByteArray& satz)
{
    QByteArray text;
    for (int i = 0; i < anzahl; ++i)
        text += (i > 0 ? " " : "") + satz + " " + QByteArray::number(i + 1) + ".";
    return text;
}

// Tables whose rows of several lines fall on page breaks: a table of two columns after a heading,
// and a box of one column as the manual's cautions are.
QByteArray tabellen()
{
    QByteArray text =
        "# Tabellen\n\n" + saetze(20, "Ein Satz vor der Tabelle, der eine Zeile füllt") + "\n\n";
    for (int tabelle = 1; tabelle <= 3; ++tabelle) {
        text += "## Tabelle " + QByteArray::number(tabelle) + "\n\n| Feld | Bedeutung |\n|---|---|\n";
        for (int zeile = 1; zeile <= 14; ++zeile)
            text += "| Feld " + QByteArray::number(tabelle * 100 + zeile) + " | " +
                    saetze(3 + zeile % 4, "Die Bedeutung des Feldes in einer langen Zelle") + " |\n";
        text +=
            "\n| Vorsicht |\n|---|\n| " + saetze(12, "Ein Hinweis, der über viele Zeilen geht") + " |\n\n";
    }
    return text;
}

class GesetzteProbe : public ::testing::TestWithParam<Probe>
{
};

TEST_P(GesetzteProbe, PrintsEveryBlockOnceAndBreaksPagesBetweenWholeLines)
{
    test::TempFolder ordner;
    QDir().mkpath(ordner.file(QStringLiteral("quellen")));
    if (!GetParam().titelseite.isEmpty())
        ordner.write(QStringLiteral("quellen/00-titel.md"), GetParam().titelseite);
    ordner.write(QStringLiteral("quellen/01-probe.md"), GetParam().kapitel);
    const QString pdf = setzeQuellen(ordner);
    const Befund befund = pruefe(ordner.file(QStringLiteral("quellen")), pdf);
    EXPECT_EQ(zeilen(befund.fehlend), "");
    EXPECT_EQ(zeilen(befund.verdeckt), "");
    EXPECT_EQ(zeilen(befund.amSeitenfuss), "");
    EXPECT_EQ(zeilen(befund.allein), "");
}

INSTANTIATE_TEST_SUITE_P(
    Seitenumbrueche, GesetzteProbe,
    ::testing::Values(Probe{"TableRowsOverPageBreaks", {}, tabellen()},
                      Probe{"TitlePageLongerThanItsRoom",
                            "# Probe\n\nVersion 1\n\n## Über dieses Handbuch\n\n" +
                                saetze(70, "Ein Satz über das Handbuch, der die Titelseite füllt") + "\n\n" +
                                saetze(6, "Ein Absatz nach dem langen") + "\n",
                            "# Kapitel\n\nEin kurzes Kapitel.\n"}),
    [](const ::testing::TestParamInfo<Probe>& info) { return std::string(info.param.name); });

// The check on a paragraph of four lines over a page break as the reader gives it: it is named
// where it leaves one line alone on either page, and not where the reader joins two lines of a
// page into one line of its text.
struct Umbruch {
    const char* name;
    int vorn;       // lines at the first page's foot
    bool verbunden; // the reader joins the lines on each page into one
    const char* erwartet;
};

void PrintTo(const Umbruch& umbruch, std::ostream* aus)
{
    *aus << umbruch.name;
}

class ZeilenAmUmbruch : public ::testing::TestWithParam<Umbruch>
{
};

TEST_P(ZeilenAmUmbruch, ASingleLineAtAPagesFootOrHeadIsNamed)
{
    test::TempFolder ordner;
    QDir().mkpath(ordner.file(QStringLiteral("quellen")));
    ordner.write(QStringLiteral("quellen/01-eins.md"),
                 "# Eins\n\nAlpha beta gamma delta epsilon zeta eta theta iota kappa lambda my.\n");
    const QStringList teile{QStringLiteral("Alpha beta gamma"), QStringLiteral("delta epsilon zeta"),
                            QStringLiteral("eta theta iota"), QStringLiteral("kappa lambda my.")};
    // The lines as drawn, 14 points apart: the heading and the first lines at the first page's foot,
    // the rest at the second page's head; each with its place in its page's text.
    struct Gezeichnet {
        int seite;
        QString text;
        double oben;
        int anfang;
    };
    std::vector<Gezeichnet> gezeichnet{{0, QStringLiteral("1 Eins"), SatzOben + 10, 0}};
    const int vorn = GetParam().vorn;
    for (int i = 0; i < teile.size(); ++i) {
        const int seite = i < vorn ? 0 : 1;
        const double oben =
            seite == 0 ? SatzUnten - 12 - 14 * (vorn - 1 - i) : SatzOben + 10 + 14 * (i - vorn);
        const int anfang =
            gezeichnet.back().seite == seite
                ? gezeichnet.back().anfang + static_cast<int>(gezeichnet.back().text.size()) + 1
                : 0;
        gezeichnet.push_back({seite, teile[i], oben, anfang});
    }
    std::vector<Zeile> gelesen;
    for (const Gezeichnet& g : gezeichnet) {
        const QRectF flaeche(72, g.oben, 300, 10);
        if (GetParam().verbunden && !gelesen.empty() && gelesen.back().seite == g.seite &&
            g.text != QStringLiteral("1 Eins") && gelesen.back().text != QStringLiteral("1 Eins")) {
            gelesen.back().text += QLatin1Char(' ') + g.text;
            gelesen.back().flaeche |= flaeche;
        } else {
            gelesen.push_back({g.seite, g.text, flaeche, g.anfang});
        }
    }
    const auto zeichenort = [&](int seite, int index) {
        for (const Gezeichnet& g : gezeichnet) {
            if (g.seite == seite && index >= g.anfang && index < g.anfang + g.text.size())
                return QRectF(72 + 5 * (index - g.anfang), g.oben, 5, 10);
        }
        return QRectF();
    };
    EXPECT_EQ(zeilen(pruefe(ordner.file(QStringLiteral("quellen")), gelesen, zeichenort).allein),
              GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Gelesen, ZeilenAmUmbruch,
    ::testing::Values(Umbruch{"OneLineAtTheFoot", 1, false,
                              "Seite 1: Alpha beta gamma delta epsilon zeta eta theta iota kappa lam"},
                      Umbruch{"TwoLinesOnEitherPage", 2, false, ""},
                      Umbruch{"TwoLinesOnEitherPageJoinedByTheReader", 2, true, ""},
                      Umbruch{"OneLineAtTheHeadJoinedByTheReader", 3, true,
                              "Seite 1: Alpha beta gamma delta epsilon zeta eta theta iota kappa lam"}),
    [](const ::testing::TestParamInfo<Umbruch>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zv::handbuch
