#include "handbuch/handbuchsatz.h"

#include "handbuch/kapitelquellen.h"
#include "handbuch/pdf_gliederung.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace zv::handbuch
{
namespace
{

constexpr int Aufloesung = 600; // device units per inch of the writer
constexpr double SeiteBreiteMm = 210, SeiteHoeheMm = 297;

double mm(double wert)
{
    return wert / 25.4 * Aufloesung;
}
double punkte(double wert)
{
    return wert / 72.0 * Aufloesung;
}
// The text document takes lengths in its formats (margins, padding, borders, pictures) as pixels of
// a screen of 96 dots per inch and scales them to the writer's resolution itself.
constexpr double FormatDpi = 96;
double formatPunkte(double wert)
{
    return wert / 72.0 * FormatDpi;
}
double alsFormatlaenge(double geraet)
{
    return geraet * FormatDpi / Aufloesung;
}

const QColor Titelfarbe(0x1f, 0x3a, 0x5f);
const QColor Linienfarbe(0x8a, 0x8f, 0x96);
const QColor Kopfzeilenfarbe(0x55, 0x5b, 0x63);

QFont schrift(const QString& familie, double groesse, bool fett = false)
{
    QFont f(familie);
    f.setPointSizeF(groesse);
    f.setBold(fett);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

const QString Serifenlos = QStringLiteral("Liberation Sans");
const QString Nichtproportional = QStringLiteral("Liberation Mono");

// The text area of every page.
const QRectF Satzspiegel(mm(25), mm(28), mm(SeiteBreiteMm - 25 - 20), mm(SeiteHoeheMm - 28 - 24));

struct Ueberschrift {
    int ebene;
    QString text;
    double oben; // in the document's coordinates
};

void gestalteUeberschrift(QTextBlock block, int ebene, bool ersteImDokument)
{
    QTextCursor c(block);
    QTextBlockFormat bf = block.blockFormat();
    QTextCharFormat cf;
    cf.setFontFamilies({Serifenlos});
    cf.setFontWeight(QFont::Bold);
    cf.setForeground(Titelfarbe);
    if (ebene == 1) {
        cf.setFontPointSize(20);
        bf.setTopMargin(0);
        bf.setBottomMargin(formatPunkte(16));
        if (!ersteImDokument)
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    } else if (ebene == 2) {
        cf.setFontPointSize(14);
        bf.setTopMargin(formatPunkte(14));
        bf.setBottomMargin(formatPunkte(6));
    } else {
        cf.setFontPointSize(11.5);
        bf.setTopMargin(formatPunkte(10));
        bf.setBottomMargin(formatPunkte(4));
    }
    bf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    c.setBlockFormat(bf);
    c.select(QTextCursor::BlockUnderCursor);
    c.setPosition(block.position());
    c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    c.mergeCharFormat(cf);
}

void gestalteTabelle(QTextTable& tabelle)
{
    QTextTableFormat tf = tabelle.format();
    tf.setBorder(formatPunkte(0.5));
    tf.setBorderBrush(Linienfarbe);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(false);
    tf.setCellSpacing(0);
    tf.setCellPadding(formatPunkte(2.5));
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setHeaderRowCount(1);
    tf.setTopMargin(formatPunkte(4));
    tf.setBottomMargin(formatPunkte(8));
    tabelle.setFormat(tf);
    QTextCursor alles(tabelle.document());
    alles.setPosition(tabelle.firstPosition());
    alles.setPosition(tabelle.lastPosition(), QTextCursor::KeepAnchor);
    QTextCharFormat klein;
    klein.setFontPointSize(9);
    alles.mergeCharFormat(klein);
    for (int spalte = 0; spalte < tabelle.columns(); ++spalte) {
        QTextTableCell zelle = tabelle.cellAt(0, spalte);
        QTextCharFormat kopf = zelle.format();
        kopf.setBackground(QColor(0xe6, 0xea, 0xef));
        zelle.setFormat(kopf);
        QTextCursor c = zelle.firstCursorPosition();
        c.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QTextCharFormat fett;
        fett.setFontWeight(QFont::Bold);
        c.mergeCharFormat(fett);
    }
}

// A bar in a table's cell is written "\|" in the source, so that it does not end the cell; the
// reader keeps the backslash in code, and the cell shows the bar alone.
void ohneStrichmaskierung(QTextTable& tabelle)
{
    QTextCursor c(tabelle.document());
    for (int zeile = 0; zeile < tabelle.rows(); ++zeile) {
        for (int spalte = 0; spalte < tabelle.columns(); ++spalte) {
            const QTextTableCell zelle = tabelle.cellAt(zeile, spalte);
            for (int pos = zelle.lastPosition() - 1; pos >= zelle.firstPosition(); --pos) {
                if (tabelle.document()->characterAt(pos) == QLatin1Char('\\') &&
                    tabelle.document()->characterAt(pos + 1) == QLatin1Char('|')) {
                    c.setPosition(pos);
                    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
                    c.removeSelectedText();
                }
            }
        }
    }
}

void sammleTabellen(QTextFrame* rahmen, std::vector<QTextTable*>& tabellen)
{
    for (QTextFrame* kind : rahmen->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(kind))
            tabellen.push_back(t);
        sammleTabellen(kind, tabellen);
    }
}

QImage fehlendesBild(const QString& id)
{
    QImage bild(900, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(QPen(Linienfarbe, 3));
    p.drawRect(bild.rect().adjusted(2, 2, -3, -3));
    p.setFont(schrift(Serifenlos, 28));
    p.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Bild „%1“ fehlt").arg(id));
    return bild;
}

// Marks the text that a link to a heading adds after itself.
constexpr int VerweisSeite = QTextFormat::UserProperty + 1;
// A link to a heading of the manual ("08-kassenbuch.md#aufbau-des-fensters") keeps its target here
// instead of as a link: the PDF leads it to the heading's page, not to the file.
constexpr int VerweisZiel = QTextFormat::UserProperty + 2;

bool istVerweis(const QTextCharFormat& f)
{
    return f.isAnchor() && f.anchorHref().contains(QLatin1Char('#')) &&
           !f.anchorHref().contains(QLatin1Char(':'));
}

bool istCode(const QTextBlock& b)
{
    const QTextBlockFormat bf = b.blockFormat();
    return bf.nonBreakableLines() || bf.hasProperty(QTextFormat::BlockCodeFence) ||
           bf.hasProperty(QTextFormat::BlockCodeLanguage);
}

// Gives the blocks, tables, pictures and code their look.
void gestalte(QTextDocument& doc, const QList<Bild>& bilder, const QString& bilderordner, QString& hinweise,
              QStringList& zuDicht)
{
    // One edit for all: the layout runs once at its end, not after every change.
    QTextCursor bearbeitung(&doc);
    bearbeitung.beginEditBlock();
    std::vector<QTextBlock> ueberschriften, bildbloecke;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() > 0) {
            ueberschriften.push_back(b);
            continue;
        }
        bool mitBild = false;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            mitBild = mitBild || it.fragment().charFormat().isImageFormat();
        if (mitBild)
            bildbloecke.push_back(b);
        QTextBlockFormat bf = b.blockFormat();
        if (istCode(b)) {
            // A line of a code block: close to its neighbours, on a light ground, indented; the
            // block's last line keeps the paragraph's space below.
            bf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            bf.setTopMargin(0);
            bf.setBottomMargin(b.next().isValid() && istCode(b.next()) ? 0 : formatPunkte(6));
            bf.setLeftMargin(formatPunkte(12));
            bf.setBackground(QColor(0xf3, 0xf4, 0xf6));
        } else if (QTextCursor(b).currentTable()) {
            // A table cell's text: its padding is the space around it.
            bf.setLineHeight(110, QTextBlockFormat::ProportionalHeight);
            bf.setBottomMargin(0);
            bf.setTopMargin(0);
        } else {
            bf.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
            bf.setBottomMargin(formatPunkte(b.textList() ? 2 : 6));
            bf.setTopMargin(0);
        }
        QTextCursor(b).setBlockFormat(bf);
    }
    for (std::size_t i = 0; i < ueberschriften.size(); ++i)
        gestalteUeberschrift(ueberschriften[i], ueberschriften[i].blockFormat().headingLevel(), i == 0);

    // Inline code in the fixed-pitch family of the body's fonts; the targets of links to headings.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (istVerweis(f.charFormat())) {
                QTextCharFormat ziel = f.charFormat();
                ziel.setProperty(VerweisZiel, ziel.anchorHref());
                ziel.setAnchor(false);
                ziel.clearProperty(QTextFormat::AnchorHref);
                QTextCursor c(&doc);
                c.setPosition(f.position());
                c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                c.setCharFormat(ziel);
            }
            if (f.charFormat().fontFixedPitch() && !f.charFormat().isImageFormat()) {
                QTextCursor c(&doc);
                c.setPosition(f.position());
                c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                QTextCharFormat cf;
                cf.setFontFamilies({Nichtproportional});
                cf.setFontPointSize(9);
                c.mergeCharFormat(cf);
            }
        }
    }

    std::vector<QTextTable*> tabellen;
    sammleTabellen(doc.rootFrame(), tabellen);
    for (QTextTable* t : tabellen) {
        gestalteTabelle(*t);
        ohneStrichmaskierung(*t);
    }

    // Pictures: in their place (bildplatz), centred, with their caption below. Worked from the end so that
    // the positions before stay valid.
    int nummer = static_cast<int>(bildbloecke.size());
    for (auto b = bildbloecke.rbegin(); b != bildbloecke.rend(); ++b, --nummer) {
        const Bild bild = nummer - 1 < bilder.size() ? bilder[nummer - 1] : Bild{};
        for (auto it = b->begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            QTextImageFormat bf = f.charFormat().toImageFormat();
            QImage inhalt(QDir(bilderordner).filePath(QFileInfo(bf.name()).fileName()));
            if (inhalt.isNull()) {
                hinweise += QStringLiteral("Bild fehlt: %1\n").arg(bf.name());
                inhalt = fehlendesBild(QFileInfo(bf.name()).completeBaseName());
            }
            // A window has no frame of its own in the picture: a thin line sets it off the page.
            inhalt = inhalt.convertToFormat(QImage::Format_RGB32);
            {
                QPainter rand(&inhalt);
                rand.setPen(QPen(Linienfarbe, 1));
                rand.drawRect(inhalt.rect().adjusted(0, 0, -1, -1));
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(bf.name()), inhalt);
            const Bildplatz platz = bildplatz(inhalt.size());
            if (platz.pixelJeZoll > HoechstensPixelJeZoll)
                zuDicht << QStringLiteral("%1 (%2 × %3 Pixel) mit %4 Pixeln je Zoll")
                               .arg(bf.name())
                               .arg(inhalt.width())
                               .arg(inhalt.height())
                               .arg(qRound(platz.pixelJeZoll));
            bf.setWidth(alsFormatlaenge(mm(platz.groesseMm.width())));
            bf.setHeight(alsFormatlaenge(mm(platz.groesseMm.height())));
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(bf);
        }
        QTextBlockFormat mitte = b->blockFormat();
        mitte.setAlignment(Qt::AlignHCenter);
        mitte.setTopMargin(formatPunkte(6));
        mitte.setBottomMargin(formatPunkte(2));
        mitte.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        QTextCursor c(*b);
        c.setBlockFormat(mitte);
        if (!bild.unterschrift.isEmpty()) {
            c.setPosition(b->position() + b->length() - 1);
            QTextBlockFormat unter = mitte;
            unter.setTopMargin(formatPunkte(2));
            unter.setBottomMargin(formatPunkte(10));
            QTextCharFormat kursiv;
            kursiv.setFontItalic(true);
            kursiv.setFontPointSize(9);
            kursiv.setForeground(Kopfzeilenfarbe);
            c.insertBlock(unter, kursiv);
            c.insertText(QStringLiteral("Bild %1: %2").arg(nummer).arg(bild.unterschrift));
        }
    }
    bearbeitung.endEditBlock();
}

// The page of a place in the document's coordinates. The layout puts what it moves to the next
// page a hair above that page's top, so a place less than a point above a page's top is on it.
int seiteBei(double y)
{
    return static_cast<int>(std::floor((y + punkte(1)) / Satzspiegel.height()));
}

// The document lays itself out anew from its first block. A layout that follows changed block
// formats from the changed block on alone may leave blocks that it then never draws.
void setzeNeu(QTextDocument& doc)
{
    doc.markContentsDirty(0, doc.characterCount());
    doc.pageCount();
}

bool istBildblock(const QTextBlock& b)
{
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

// The page of a block's line `zeile` (by its top, in the document's coordinates).
int seiteDerZeile(QTextDocument& doc, const QTextBlock& b, int zeile)
{
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    if (!b.layout() || b.layout()->lineCount() == 0)
        return seiteBei(r.top());
    return seiteBei(r.top() + b.layout()->lineAt(zeile).y());
}

// Where a heading's text begins: its first line, not the space above it.
double obenDerErstenZeile(QTextDocument& doc, const QTextBlock& b)
{
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    return b.layout() && b.layout()->lineCount() > 0 ? r.top() + b.layout()->lineAt(0).y() : r.top();
}

// Whether a block begins a page already: moving it on would not help.
bool stehtOben(QTextDocument& doc, const QTextBlock& b)
{
    if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return true;
    const double oben = obenDerErstenZeile(doc, b);
    const double rand = b.blockFormat().topMargin() * Aufloesung / FormatDpi;
    return oben - seiteBei(oben) * Satzspiegel.height() < rand + punkte(4);
}

// The first block of what follows a heading as the reader meets it: of a table the first row below
// its head (the head row is repeated on each page), else the block itself.
QTextBlock ersteZeileVon(const QTextBlock& b)
{
    QTextTable* t = QTextCursor(b).currentTable();
    if (!t)
        return b;
    return t->cellAt(t->rows() > 1 ? 1 : 0, 0).firstCursorPosition().block();
}

QTextBlock nachDerTabelle(const QTextBlock& b)
{
    QTextTable* t = QTextCursor(b).currentTable();
    if (!t)
        return b.next();
    QTextCursor c(b);
    c.setPosition(t->lastPosition() + 1);
    return c.block();
}

// The pages that a block's lines touch, by their tops and bottoms.
std::pair<int, int> seitenDerZeilen(QTextDocument& doc, const QTextBlock& b)
{
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    if (!b.layout() || b.layout()->lineCount() == 0)
        return {seiteBei(r.top()), seiteBei(r.top())};
    const QTextLine erste = b.layout()->lineAt(0);
    const QTextLine letzte = b.layout()->lineAt(b.layout()->lineCount() - 1);
    return {seiteBei(r.top() + erste.y()), seiteBei(r.top() + letzte.y() + letzte.height() - punkte(2))};
}

// The first row of a table whose cells run over a page's foot, -1 where each row stands on one page.
int ersteGeteilteReihe(QTextDocument& doc, const QTextTable& tabelle)
{
    for (int reihe = 0; reihe < tabelle.rows(); ++reihe) {
        int oben = std::numeric_limits<int>::max(), unten = std::numeric_limits<int>::min();
        for (int spalte = 0; spalte < tabelle.columns(); ++spalte) {
            const QTextTableCell zelle = tabelle.cellAt(reihe, spalte);
            for (QTextBlock b = zelle.firstCursorPosition().block();
                 b.isValid() && b.position() <= zelle.lastPosition(); b = b.next()) {
                const auto [von, bis] = seitenDerZeilen(doc, b);
                oben = std::min(oben, von);
                unten = std::max(unten, bis);
            }
        }
        if (oben != unten)
            return reihe;
    }
    return -1;
}

// Whether a table begins a page already: moving it on would not help.
bool stehtOben(QTextDocument& doc, QTextTable& tabelle)
{
    if (tabelle.format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return true;
    const double oben = doc.documentLayout()->frameBoundingRect(&tabelle).top();
    const double rand = tabelle.format().topMargin() * Aufloesung / FormatDpi;
    return oben - seiteBei(oben) * Satzspiegel.height() < rand + punkte(4);
}

// Where a table is to be ended that would leave a single row of it alone on a page: from the row
// `reihe` on it goes on on the next page, the rows from `anfang` on standing on the page before.
// Its last row takes the one before along, where two rows stay; where the first page would keep
// fewer than two rows below the head, the whole table begins the next page (the head rows' count is
// returned); a table that begins its page already is ended at `reihe`.
int teilstelle(QTextDocument& doc, QTextTable& tabelle, int anfang, int reihe)
{
    const int kopf = tabelle.format().headerRowCount();
    const bool letzte = reihe == tabelle.rows() - 1;
    if (letzte && reihe - 1 - anfang >= 2)
        return reihe - 1;
    if (anfang == kopf && (letzte || reihe - kopf < 2) && !stehtOben(doc, tabelle))
        return kopf;
    return reihe;
}

// The row of a table from which it is to go on on the next page, so that no page holds a single row
// of it; -1 where each page holds two rows or more (or the table has one row below its head).
int vereinzelteReihe(QTextDocument& doc, QTextTable& tabelle)
{
    const int kopf = tabelle.format().headerRowCount();
    const int letzte = tabelle.rows() - 1;
    const auto seite = [&](int reihe) {
        return seiteDerZeile(doc, tabelle.cellAt(reihe, 0).firstCursorPosition().block(), 0);
    };
    int anfang = kopf; // the first row of the rows on the page
    for (int reihe = kopf + 1; reihe <= letzte; ++reihe) {
        if (seite(reihe) == seite(reihe - 1))
            continue;
        const int stelle = teilstelle(doc, tabelle, anfang, reihe);
        if (stelle != reihe)
            return stelle;
        anfang = reihe;
    }
    return -1;
}

void setzeUmbruchVor(QTextTable& tabelle, QTextFormat::PageBreakFlags umbruch)
{
    QTextTableFormat tf = tabelle.format();
    tf.setPageBreakPolicy(umbruch);
    tabelle.setFormat(tf);
}

// Ends a table before its row `reihe` and carries the rows from there on the next page as a table
// of its own, headed by the same head rows: a row is never cut in two at a page's foot, where its
// cells' lines would stand hidden below the page or a cell's last words alone on the next.
void teileTabelle(QTextDocument& doc, QTextTable& tabelle, int reihe)
{
    const int kopf = std::min(tabelle.format().headerRowCount(), reihe);
    // Both parts keep the columns as the whole table had them.
    QTextTableFormat spalten = tabelle.format();
    if (spalten.columnWidthConstraints().isEmpty()) {
        const QRectF rahmen = doc.documentLayout()->frameBoundingRect(&tabelle);
        QList<QTextLength> breiten;
        for (int spalte = 0; spalte < tabelle.columns(); ++spalte) {
            const auto links = [&](int s) {
                return s < tabelle.columns()
                           ? doc.documentLayout()
                                 ->blockBoundingRect(tabelle.cellAt(0, s).firstCursorPosition().block())
                                 .left()
                           : rahmen.right();
            };
            breiten << QTextLength(QTextLength::PercentageLength,
                                   100 * (links(spalte + 1) - links(spalte)) / rahmen.width());
        }
        spalten.setColumnWidthConstraints(breiten);
        tabelle.setFormat(spalten);
    }
    QTextCursor c(&doc);
    c.beginEditBlock();
    // The second table goes into an empty paragraph after the first, which the layout hides; a
    // paragraph right after the table keeps its own look.
    c.setPosition(tabelle.lastPosition() + 1);
    if (c.block().length() > 1) {
        c.insertBlock(c.blockFormat(), c.blockCharFormat());
        c.movePosition(QTextCursor::PreviousBlock);
        c.setBlockFormat(QTextBlockFormat());
    }
    QTextTableFormat format = tabelle.format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextTable* weiter = c.insertTable(kopf + tabelle.rows() - reihe, tabelle.columns(), format);
    for (int nach = 0; nach < weiter->rows(); ++nach) {
        const int von = nach < kopf ? nach : reihe + nach - kopf;
        for (int spalte = 0; spalte < tabelle.columns(); ++spalte) {
            const QTextTableCell alt = tabelle.cellAt(von, spalte);
            QTextTableCell neu = weiter->cellAt(nach, spalte);
            neu.setFormat(alt.format());
            QTextCursor auswahl(&doc);
            auswahl.setPosition(alt.firstPosition());
            auswahl.setPosition(alt.lastPosition(), QTextCursor::KeepAnchor);
            QTextCursor hin = neu.firstCursorPosition();
            hin.setBlockFormat(alt.firstCursorPosition().blockFormat());
            hin.setBlockCharFormat(alt.firstCursorPosition().blockCharFormat());
            hin.insertFragment(auswahl.selection());
        }
    }
    tabelle.removeRows(reihe, tabelle.rows() - reihe);
    c.endEditBlock();
}

// A fault of the page breaks: the block that is to begin a new page, and the block after it that it
// takes along (which then no longer begins a page of its own).
struct Umbruchfehler {
    QTextBlock neueSeite;
    QTextBlock mitgenommen;
    int abZeile = 0;               // a paragraph's line from which it goes on on the next page (0: the whole)
    QTextTable* tabelle = nullptr; // a table whose row `abZeile` runs over a page's foot
};

// The first fault of the page breaks: a heading (with the headings right below it) apart from its
// first line, a paragraph of two or more lines that leaves a single line at a page's foot or
// carries one to the next page's head, a table that leaves a single row alone on a page, a picture
// apart from its caption.
Umbruchfehler ersterUmbruchfehler(QTextDocument& doc)
{
    const QTextBlock erster = doc.begin();
    for (QTextBlock b = erster; b.isValid();) {
        if (QTextTable* t = QTextCursor(b).currentTable()) {
            const int kopf = t->format().headerRowCount();
            const int reihe = ersteGeteilteReihe(doc, *t);
            if (reihe > kopf)
                return {{}, {}, teilstelle(doc, *t, kopf, reihe), t};
            if (reihe >= 0 && !stehtOben(doc, *t))
                return {{}, {}, reihe, t};
            if (const int allein = vereinzelteReihe(doc, *t); allein >= 0)
                return {{}, {}, allein, t};
            b = nachDerTabelle(b);
            continue;
        }
        const QTextBlock naechster = b.next();
        if (b.blockFormat().headingLevel() > 0) {
            QTextBlock text = naechster;
            while (text.isValid() && text.blockFormat().headingLevel() > 0)
                text = text.next();
            if (text.isValid() && b != erster && !stehtOben(doc, b) &&
                seiteDerZeile(doc, b, 0) != seiteDerZeile(doc, ersteZeileVon(text), 0))
                return {b, text};
            b = text;
            continue;
        }
        if (istBildblock(b)) {
            if (naechster.isValid() && !QTextCursor(naechster).currentTable() &&
                naechster.blockFormat().headingLevel() == 0 && !istBildblock(naechster) &&
                naechster.text().startsWith(QLatin1String("Bild ")) && !stehtOben(doc, b) &&
                seiteDerZeile(doc, b, 0) != seiteDerZeile(doc, naechster, 0))
                return {b, naechster};
        } else if (const int zeilen = b.layout() ? b.layout()->lineCount() : 0; zeilen >= 2) {
            const int seite = seiteDerZeile(doc, b, 0);
            int davor = 0;
            while (davor < zeilen && seiteDerZeile(doc, b, davor) == seite)
                ++davor;
            // Its last line alone on the next page: the line before goes with it, where three
            // lines stay; else the whole paragraph begins the next page.
            if (davor < zeilen && zeilen - davor == 1 && davor >= 3)
                return {b, {}, davor - 1};
            if (davor < zeilen && (davor == 1 || zeilen - davor == 1) && !stehtOben(doc, b))
                return {b, {}};
        }
        b = naechster;
    }
    return {};
}

// Ends a paragraph before its line `zeile` and carries the lines from there on the next page as a
// paragraph of their own, indented as before and without a list's mark of its own.
void trenneVorZeile(QTextCursor& c, const QTextBlock& b, int zeile)
{
    QTextBlockFormat vorne = b.blockFormat();
    vorne.setBottomMargin(0);
    QTextBlockFormat weiter = b.blockFormat();
    weiter.setTopMargin(0);
    weiter.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setPosition(b.position());
    c.setBlockFormat(vorne);
    c.setPosition(b.position() + b.layout()->lineAt(zeile).textStart());
    c.insertBlock(weiter);
    if (QTextList* liste = c.block().textList())
        liste->remove(c.block());
}

// Ends each paragraph that runs on over a page's foot there and carries its lines on the next page
// as a paragraph of their own, indented as before and without a list's mark of its own. Drawn
// whole, a paragraph across a page's foot would draw its line before the page's first line again,
// hidden above the page but found in the text that is searched and copied.
void trenneAnSeitenenden(QTextDocument& doc)
{
    std::vector<std::pair<QTextBlock, int>> stellen;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.layout() || b.layout()->lineCount() < 2 || QTextCursor(b).currentTable())
            continue;
        const int seite = seiteDerZeile(doc, b, 0);
        for (int zeile = 1; zeile < b.layout()->lineCount(); ++zeile) {
            if (seiteDerZeile(doc, b, zeile) != seite) {
                stellen.emplace_back(b, zeile);
                break;
            }
        }
    }
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (auto s = stellen.rbegin(); s != stellen.rend(); ++s)
        trenneVorZeile(c, s->first, s->second);
    c.endEditBlock();
    setzeNeu(doc);
}

// Breaks the pages so that no heading, single line or picture stands apart from what it belongs
// to, moving the block named by each fault in turn to the next page.
void brichSeitenUm(QTextDocument& doc)
{
    setzeNeu(doc);
    for (int runde = 0; runde < 400; ++runde) {
        const Umbruchfehler fehler = ersterUmbruchfehler(doc);
        if (fehler.tabelle) {
            if (fehler.abZeile > fehler.tabelle->format().headerRowCount())
                teileTabelle(doc, *fehler.tabelle, fehler.abZeile);
            else
                setzeUmbruchVor(*fehler.tabelle, QTextFormat::PageBreak_AlwaysBefore);
            setzeNeu(doc);
            continue;
        }
        if (!fehler.neueSeite.isValid())
            break;
        if (fehler.abZeile > 0) {
            QTextCursor c(&doc);
            trenneVorZeile(c, fehler.neueSeite, fehler.abZeile);
            setzeNeu(doc);
            continue;
        }
        QTextBlockFormat bf = fehler.neueSeite.blockFormat();
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(fehler.neueSeite).setBlockFormat(bf);
        if (QTextTable* t =
                fehler.mitgenommen.isValid() ? QTextCursor(fehler.mitgenommen).currentTable() : nullptr) {
            setzeUmbruchVor(*t, QTextFormat::PageBreak_Auto);
        } else if (fehler.mitgenommen.isValid()) {
            QTextBlockFormat mit = fehler.mitgenommen.blockFormat();
            mit.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            QTextCursor(fehler.mitgenommen).setBlockFormat(mit);
        }
        setzeNeu(doc);
    }
}

// The headings by their numbered texts ("8.1\u2002Aufbau des Fensters").
std::map<QString, QTextBlock> ueberschriftenNachText(const QTextDocument& doc)
{
    std::map<QString, QTextBlock> ueberschriften;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() > 0)
            ueberschriften.emplace(b.text(), b);
    }
    return ueberschriften;
}

// After each link to a heading of the manual ("08-kassenbuch.md#aufbau-des-fensters") the section's
// number and its page: " (Abschnitt 8.1, Seite 47)", " (Kapitel 8, Seite 46)". The pages are those
// of the document's layout, after the `vorne` pages of title and contents. Returns whether a text
// changed; names a link whose heading is not there in `hinweise`.
bool schreibeSeitenverweise(QTextDocument& doc, const QMap<QString, QString>& ziele, int vorne,
                            QString& hinweise)
{
    const std::map<QString, QTextBlock> ueberschriften = ueberschriftenNachText(doc);
    struct Stelle {
        int position;
        QTextCharFormat format;
        QString text;
    };
    std::vector<Stelle> neu;
    std::vector<std::pair<int, int>> alt; // position and length of the texts written before
    QStringList alteTexte;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (cf.hasProperty(VerweisSeite)) {
                alt.emplace_back(f.position(), f.length());
                alteTexte << f.text();
                continue;
            }
            if (!cf.hasProperty(VerweisZiel))
                continue;
            const QString ziel = cf.stringProperty(VerweisZiel);
            // A link of several fragments gets its page after its last.
            auto weiter = it;
            ++weiter;
            if (!weiter.atEnd() && weiter.fragment().charFormat().stringProperty(VerweisZiel) == ziel)
                continue;
            const auto u = ueberschriften.find(ziele.value(ziel));
            if (!ziele.contains(ziel) || u == ueberschriften.end()) {
                if (!hinweise.contains(ziel))
                    hinweise += QStringLiteral("Verweis ohne Überschrift: %1\n").arg(ziel);
                continue;
            }
            const QString nummer = u->first.section(QChar(0x2002), 0, 0);
            QTextCharFormat schlicht = QTextCursor(b).blockCharFormat();
            schlicht.setProperty(VerweisSeite, true);
            neu.push_back({f.position() + f.length(), schlicht,
                           QStringLiteral(" (%1 %2, Seite %3)")
                               .arg(nummer.contains(QLatin1Char('.')) ? QStringLiteral("Abschnitt")
                                                                      : QStringLiteral("Kapitel"),
                                    nummer)
                               .arg(vorne + seiteBei(obenDerErstenZeile(doc, u->second)) + 1)});
        }
    }
    QStringList neueTexte;
    for (const Stelle& st : neu)
        neueTexte << st.text;
    if (neueTexte == alteTexte)
        return false;
    // From the end, so that the positions before stay valid; a new text goes where the old one was.
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (auto a = alt.rbegin(); a != alt.rend(); ++a) {
        c.setPosition(a->first);
        c.setPosition(a->first + a->second, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    int verschoben = 0;
    std::size_t naechstesAlt = 0;
    for (const Stelle& st : neu) {
        while (naechstesAlt < alt.size() && alt[naechstesAlt].first < st.position)
            verschoben += alt[naechstesAlt++].second;
        c.setPosition(st.position - verschoben);
        c.insertText(st.text, st.format);
        verschoben -= static_cast<int>(st.text.size());
    }
    c.endEditBlock();
    setzeNeu(doc);
    return true;
}

std::vector<Ueberschrift> ueberschriftenVon(QTextDocument& doc)
{
    std::vector<Ueberschrift> liste;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (const int ebene = b.blockFormat().headingLevel(); ebene > 0)
            liste.push_back({ebene, b.text().simplified(), obenDerErstenZeile(doc, b)});
    }
    return liste;
}

// A heading as a bookmark: its page (after the `vorne` pages of title and contents) and, in points,
// a little above its top.
Gliederungspunkt platzVon(const Ueberschrift& u, int vorne)
{
    const double imSatz = u.oben - seiteBei(u.oben) * Satzspiegel.height();
    return {u.ebene, u.text, vorne + seiteBei(u.oben),
            std::max(0.0, (Satzspiegel.top() + imSatz) * 72.0 / Aufloesung - 12)};
}

// Each link to a heading of the manual as a link of the PDF, line by line where it runs over two.
QList<Verweis> verweiseImText(QTextDocument& doc, const QMap<QString, QString>& ziele, int vorne)
{
    const std::map<QString, QTextBlock> ueberschriften = ueberschriftenNachText(doc);
    QList<Verweis> liste;
    const double f = 72.0 / Aufloesung;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextLayout* satz = b.layout();
        if (!satz)
            continue;
        const QRectF block = doc.documentLayout()->blockBoundingRect(b);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QString href = fr.charFormat().stringProperty(VerweisZiel);
            const auto u = ueberschriften.find(ziele.value(href));
            if (href.isEmpty() || u == ueberschriften.end())
                continue;
            const Gliederungspunkt ziel = platzVon(
                {u->second.blockFormat().headingLevel(), u->first, obenDerErstenZeile(doc, u->second)},
                vorne);
            const int anfang = fr.position() - b.position();
            const int ende = anfang + fr.length();
            for (int z = satz->lineForTextPosition(anfang).lineNumber();
                 z >= 0 && z < satz->lineCount() && satz->lineAt(z).textStart() < ende; ++z) {
                const QTextLine zeile = satz->lineAt(z);
                const double links = zeile.cursorToX(std::max(anfang, zeile.textStart()));
                const double rechts = zeile.cursorToX(std::min(ende, zeile.textStart() + zeile.textLength()));
                const double oben = block.top() + zeile.y();
                const int seite = seiteBei(oben);
                liste.append({vorne + seite,
                              QRectF((Satzspiegel.left() + block.left() + links) * f,
                                     (Satzspiegel.top() + oben - seite * Satzspiegel.height()) * f,
                                     (rechts - links) * f, zeile.height() * f),
                              ziel.seite, ziel.abstandOben});
            }
        }
    }
    return liste;
}

// The table of contents: chapters and sections with their pages, drawn line by line.
class Inhaltsverzeichnis
{
  public:
    Inhaltsverzeichnis(const std::vector<Ueberschrift>& ueberschriften, QPaintDevice& geraet)
        : kapitelSchrift_(schrift(Serifenlos, 10.5, true)), abschnittSchrift_(schrift(Serifenlos, 10)),
          kapitel_(kapitelSchrift_, &geraet), abschnitt_(abschnittSchrift_, &geraet)
    {
        double y = Kopfhoehe();
        int seite = 0;
        for (const Ueberschrift& u : ueberschriften) {
            if (u.ebene > 2)
                continue;
            const double vorher = u.ebene == 1 ? punkte(7) : 0;
            const double zeile = (u.ebene == 1 ? kapitel_ : abschnitt_).height() * 1.45;
            if (y + vorher + zeile > Satzspiegel.height()) {
                ++seite;
                y = 0;
            }
            y += (y == 0 ? 0 : vorher);
            zeilen_.push_back({&u, seite, y, zeile});
            y += zeile;
        }
        seiten_ = seite + 1;
    }
    int seiten() const { return seiten_; }

    // Each line as a link to its heading; `ziel` gives the heading's place as its bookmark has it.
    QList<Verweis> verweise(int ersteSeite,
                            const std::function<Gliederungspunkt(const Ueberschrift&)>& ziel) const
    {
        QList<Verweis> liste;
        for (const Zeile& z : zeilen_) {
            const Gliederungspunkt wohin = ziel(*z.ueberschrift);
            const double f = 72.0 / Aufloesung;
            liste.append({ersteSeite + z.seite,
                          QRectF(Satzspiegel.left() * f, (Satzspiegel.top() + z.y) * f,
                                 Satzspiegel.width() * f, z.hoehe * f),
                          wohin.seite, wohin.abstandOben});
        }
        return liste;
    }
    static double Kopfhoehe() { return punkte(20) * 2.2; }

    // Draws page `seite` of the table; `seiteVon` gives a heading's page number as printed.
    void zeichne(QPainter& p, int seite, const std::function<int(const Ueberschrift&)>& seiteVon) const
    {
        if (seite == 0) {
            p.setFont(schrift(Serifenlos, 20, true));
            p.setPen(Titelfarbe);
            p.drawText(QRectF(Satzspiegel.left(), Satzspiegel.top(), Satzspiegel.width(), punkte(30)),
                       Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Inhalt"));
        }
        const double nummerBreite = punkte(30);
        for (const Zeile& z : zeilen_) {
            if (z.seite != seite)
                continue;
            const bool istKapitel = z.ueberschrift->ebene == 1;
            const QFont f = istKapitel ? kapitelSchrift_ : abschnittSchrift_;
            const QFontMetricsF& m = istKapitel ? kapitel_ : abschnitt_;
            p.setFont(f);
            p.setPen(istKapitel ? Titelfarbe : QColor(Qt::black));
            const double links = Satzspiegel.left() + (istKapitel ? 0 : punkte(14));
            const double grund = Satzspiegel.top() + z.y + m.ascent();
            const QString text = z.ueberschrift->text;
            const QString seitenzahl = QString::number(seiteVon(*z.ueberschrift));
            const double rechts = Satzspiegel.right();
            const double platz = rechts - nummerBreite - links;
            const QString gekuerzt = m.elidedText(text, Qt::ElideRight, platz);
            p.drawText(QPointF(links, grund), gekuerzt);
            p.drawText(QPointF(rechts - m.horizontalAdvance(seitenzahl), grund), seitenzahl);
            // Dot leaders between the title and its page.
            p.setPen(Linienfarbe);
            const double punktBreite = m.horizontalAdvance(QStringLiteral(" ."));
            double x = links + m.horizontalAdvance(gekuerzt) + punktBreite;
            const double ende = rechts - m.horizontalAdvance(seitenzahl) - punktBreite;
            x = std::ceil(x / punktBreite) * punktBreite;
            for (; x < ende; x += punktBreite)
                p.drawText(QPointF(x, grund), QStringLiteral("."));
        }
    }

  private:
    struct Zeile {
        const Ueberschrift* ueberschrift;
        int seite;
        double y;
        double hoehe;
    };
    QFont kapitelSchrift_;
    QFont abschnittSchrift_;
    QFontMetricsF kapitel_;
    QFontMetricsF abschnitt_;
    std::vector<Zeile> zeilen_;
    int seiten_ = 1;
};

void zeichneKopfUndFuss(QPainter& p, const QString& links, const QString& rechts, int seite, int seiten)
{
    p.save();
    const QFont f = schrift(Serifenlos, 8.5);
    p.setFont(f);
    p.setPen(Kopfzeilenfarbe);
    const double kopf = Satzspiegel.top() - mm(9);
    const QRectF kopfzeile(Satzspiegel.left(), kopf - punkte(12), Satzspiegel.width(), punkte(12));
    p.drawText(kopfzeile, Qt::AlignLeft | Qt::AlignBottom, links);
    p.drawText(kopfzeile, Qt::AlignRight | Qt::AlignBottom,
               QFontMetricsF(f, p.device()).elidedText(rechts, Qt::ElideRight, Satzspiegel.width() * 0.55));
    p.setPen(QPen(Linienfarbe, punkte(0.4)));
    p.drawLine(QPointF(Satzspiegel.left(), kopf + punkte(3)), QPointF(Satzspiegel.right(), kopf + punkte(3)));
    const double fuss = Satzspiegel.bottom() + mm(10);
    p.drawLine(QPointF(Satzspiegel.left(), fuss - punkte(11)),
               QPointF(Satzspiegel.right(), fuss - punkte(11)));
    p.setPen(Kopfzeilenfarbe);
    p.drawText(QRectF(Satzspiegel.left(), fuss - punkte(9), Satzspiegel.width(), punkte(12)),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
    p.restore();
}

// A page of a text laid out on pages of the type area's height, drawn in the type area.
void zeichneSeite(QPainter& p, QTextDocument& doc, int s)
{
    p.save();
    p.translate(Satzspiegel.left(), Satzspiegel.top() - s * Satzspiegel.height());
    // The page shows its area of the text. Only the lines that begin on it are drawn: a line's
    // spacing below may reach into the next page, and a line drawn there, though hidden, would
    // stand twice in the text that is searched and copied.
    const QRectF seite(0, s * Satzspiegel.height(), Satzspiegel.width(), Satzspiegel.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = seite.adjusted(0, punkte(6), 0, -punkte(6));
    ctx.palette.setColor(QPalette::Text, p.pen().color());
    p.setClipRect(seite);
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

// The title page: the program's name, the manual's title, the title file's text below. What of
// the text does not fit on the title page goes on in the type area of the pages after it.
class Titelseite
{
  public:
    Titelseite(QPaintDevice& geraet, const QString& titelseite, const QString& ersatztitel)
        : titel_(ersatztitel)
    {
        QString rest = titelseite;
        static const QRegularExpression ersteUeberschrift(QStringLiteral("^#\\s+(.*)$"),
                                                          QRegularExpression::MultilineOption);
        if (const auto t = ersteUeberschrift.match(titelseite); t.hasMatch()) {
            titel_ = t.captured(1).trimmed();
            rest = titelseite.mid(t.capturedEnd());
        }
        if (rest.trimmed().isEmpty())
            return;
        text_.documentLayout()->setPaintDevice(&geraet);
        text_.setDefaultFont(schrift(Serifenlos, 11));
        text_.setDocumentMargin(0);
        text_.setMarkdown(rest, QTextDocument::MarkdownDialectGitHub);
        text_.setPageSize(QSizeF(Satzspiegel.width() * 0.8, Satzspiegel.height()));
        // On the title page the text begins below the title: an empty line as high as the title
        // comes first.
        QTextCursor c(&text_);
        c.insertBlock(c.blockFormat(), c.blockCharFormat());
        QTextBlockFormat platz;
        platz.setLineHeight(alsFormatlaenge(TextOben - Satzspiegel.top()), QTextBlockFormat::FixedHeight);
        QTextCursor(text_.begin()).setBlockFormat(platz);
        brichSeitenUm(text_);
        trenneAnSeitenenden(text_);
    }
    int seiten() { return text_.isEmpty() ? 1 : text_.pageCount(); }

    void zeichne(QPainter& p, int seite, const QString& programm)
    {
        if (seite == 0) {
            p.save();
            p.fillRect(QRectF(0, Oben - mm(14), mm(SeiteBreiteMm), mm(3)), Titelfarbe);
            p.setPen(Titelfarbe);
            p.setFont(schrift(Serifenlos, 32, true));
            p.drawText(QRectF(Satzspiegel.left(), Oben, Satzspiegel.width(), punkte(44)),
                       Qt::AlignLeft | Qt::AlignTop, programm);
            p.setFont(schrift(Serifenlos, 20));
            p.setPen(Qt::black);
            p.drawText(QRectF(Satzspiegel.left(), Oben + punkte(48), Satzspiegel.width(), punkte(60)),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, titel_);
            p.restore();
        }
        if (text_.isEmpty())
            return;
        p.save();
        p.setPen(QColor(0x33, 0x33, 0x33));
        zeichneSeite(p, text_, seite);
        p.restore();
    }

  private:
    static inline const double Oben = mm(80);
    static inline const double TextOben = Oben + punkte(120);
    QString titel_;
    QTextDocument text_;
};

} // namespace

Bildplatz bildplatz(QSize pixel)
{
    // The text's width at most, 62 % of the text's height at most, so that a picture leaves room
    // for its caption and the lines that explain it.
    const double breite = Satzspiegel.width() / mm(1);
    const double hoehe = Satzspiegel.height() / mm(1) * 0.62;
    const double w = pixel.width() / BildPixelJeZoll * 25.4;
    const double h = pixel.height() / BildPixelJeZoll * 25.4;
    const double mass = std::min({1.0, breite / w, hoehe / h});
    return {QSizeF(w * mass, h * mass), BildPixelJeZoll / mass};
}

QString setzeHandbuch(const Satzauftrag& auftrag, QString& hinweise)
{
    const Handbuchquelle quelle = leseKapitel(auftrag.quellordner);
    if (quelle.text.trimmed().isEmpty())
        return QStringLiteral("keine Kapitel in %1").arg(auftrag.quellordner);

    QDir().mkpath(QFileInfo(auftrag.ausgabe).absolutePath());
    const QString vorlaeufig = auftrag.ausgabe + QStringLiteral(".neu");
    std::vector<Ueberschrift> ueberschriften;
    QList<Verweis> verweise;
    int vorne = 0;
    int inhaltsseiten = 1;
    {
        QPdfWriter writer(vorlaeufig);
        writer.setResolution(Aufloesung);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setTitle(auftrag.programm + QStringLiteral(" – ") + auftrag.titel);
        writer.setCreator(auftrag.programm);

        // The text is read and shaped before the document has a layout: a layout would follow
        // every single change.
        QTextDocument doc;
        doc.setDefaultFont(schrift(Serifenlos, 10));
        doc.setDocumentMargin(0);
        doc.setMarkdown(quelle.text, QTextDocument::MarkdownDialectGitHub);
        QStringList zuDicht;
        gestalte(doc, quelle.bilder, auftrag.bilderordner, hinweise, zuDicht);
        if (!zuDicht.isEmpty())
            return QStringLiteral("zu klein gesetzt (höchstens %1 Pixel je Zoll): %2")
                .arg(HoechstensPixelJeZoll)
                .arg(zuDicht.join(QStringLiteral(", ")));
        doc.documentLayout()->setPaintDevice(&writer);
        doc.setPageSize(Satzspiegel.size());
        brichSeitenUm(doc);
        // The references give the pages of their headings; where their texts move the pages,
        // the pages are broken again, and the references follow.
        Titelseite titelseite(writer, quelle.titelseite, auftrag.titel);
        const int titelseiten = titelseite.seiten();
        vorne = titelseiten + Inhaltsverzeichnis(ueberschriftenVon(doc), writer).seiten();
        for (int runde = 0; runde < 4 && schreibeSeitenverweise(doc, quelle.ueberschriften, vorne, hinweise);
             ++runde)
            brichSeitenUm(doc);
        trenneAnSeitenenden(doc);
        ueberschriften = ueberschriftenVon(doc);

        const Inhaltsverzeichnis inhalt(ueberschriften, writer);
        inhaltsseiten = inhalt.seiten();
        vorne = titelseiten + inhaltsseiten;
        verweise = inhalt.verweise(titelseiten, [&](const Ueberschrift& u) { return platzVon(u, vorne); }) +
                   verweiseImText(doc, quelle.ueberschriften, vorne);
        const int seiten = vorne + doc.pageCount();
        auto seiteVon = [&](const Ueberschrift& u) { return vorne + seiteBei(u.oben) + 1; };

        QPainter p;
        if (!p.begin(&writer))
            return QStringLiteral("kann %1 nicht schreiben").arg(vorlaeufig);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QString kopf = auftrag.programm + QStringLiteral(" · ") + auftrag.titel;
        for (int s = 0; s < titelseiten; ++s) {
            if (s > 0)
                writer.newPage();
            titelseite.zeichne(p, s, auftrag.programm);
            if (s > 0)
                zeichneKopfUndFuss(p, kopf, QString(), 1 + s, seiten);
        }
        for (int s = 0; s < inhalt.seiten(); ++s) {
            writer.newPage();
            inhalt.zeichne(p, s, seiteVon);
            zeichneKopfUndFuss(p, kopf, QStringLiteral("Inhalt"), titelseiten + 1 + s, seiten);
        }
        for (int s = 0; s < doc.pageCount(); ++s) {
            writer.newPage();
            QString kapitel;
            for (const Ueberschrift& u : ueberschriften) {
                if (u.ebene == 1 && seiteBei(u.oben) <= s)
                    kapitel = u.text;
            }
            p.setPen(Qt::black);
            zeichneSeite(p, doc, s);
            zeichneKopfUndFuss(p, kopf, kapitel, vorne + s + 1, seiten);
        }
        p.end();
    }

    QList<Gliederungspunkt> gliederung{{1, QStringLiteral("Inhalt"), vorne - inhaltsseiten, 0}};
    for (const Ueberschrift& u : ueberschriften)
        gliederung.append(platzVon(u, vorne));
    if (const QString fehler = haengeGliederungAn(vorlaeufig, gliederung, verweise); !fehler.isEmpty())
        return fehler;
    QFile::remove(auftrag.ausgabe);
    if (!QFile::rename(vorlaeufig, auftrag.ausgabe))
        return QStringLiteral("kann %1 nicht anlegen").arg(auftrag.ausgabe);
    return {};
}

} // namespace zv::handbuch
