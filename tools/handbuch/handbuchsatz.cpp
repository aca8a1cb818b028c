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
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <functional>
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

bool istCode(const QTextBlock& b)
{
    const QTextBlockFormat bf = b.blockFormat();
    return bf.nonBreakableLines() || bf.hasProperty(QTextFormat::BlockCodeFence) ||
           bf.hasProperty(QTextFormat::BlockCodeLanguage);
}

// Gives the blocks, tables, pictures and code their look.
void gestalte(QTextDocument& doc, const QList<Bild>& bilder, const QString& bilderordner, QString& hinweise)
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

    // Inline code in the fixed-pitch family of the body's fonts.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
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
    for (QTextTable* t : tabellen)
        gestalteTabelle(*t);

    // Pictures: the text's width at most, two thirds of the page's height at most, centred, with
    // their caption below. Worked from the end so that the positions before stay valid.
    const double breite = Satzspiegel.width();
    const double hoehe = Satzspiegel.height() * 0.62;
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
            // A window's pixels at about 130 per inch on paper, smaller where the page asks it.
            double w = inhalt.width() * Aufloesung / 130.0;
            double h = inhalt.height() * Aufloesung / 130.0;
            const double mass = std::min({1.0, breite / w, hoehe / h});
            bf.setWidth(alsFormatlaenge(w * mass));
            bf.setHeight(alsFormatlaenge(h * mass));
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

int seiteBei(double y)
{
    return static_cast<int>(std::floor(y / Satzspiegel.height()));
}

// A heading never stands alone at a page's foot: it moves to the next page with its first line.
void halteUeberschriftenBeimText(QTextDocument& doc)
{
    for (int runde = 0; runde < 8; ++runde) {
        bool verschoben = false;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QTextBlock naechster = b.next();
            if (b.blockFormat().headingLevel() == 0 || !naechster.isValid() ||
                b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF hier = doc.documentLayout()->blockBoundingRect(b);
            QRectF dort = doc.documentLayout()->blockBoundingRect(naechster);
            if (naechster.layout() && naechster.layout()->lineCount() > 0)
                dort.setHeight(naechster.layout()->lineAt(0).height());
            else
                dort.setHeight(punkte(14));
            if (seiteBei(hier.top() + hier.height() * 0.5) != seiteBei(dort.bottom() - 1)) {
                QTextBlockFormat bf = b.blockFormat();
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(b).setBlockFormat(bf);
                verschoben = true;
                break; // the layout after this block changes
            }
        }
        if (!verschoben)
            return;
    }
}

std::vector<Ueberschrift> ueberschriftenVon(QTextDocument& doc)
{
    std::vector<Ueberschrift> liste;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (const int ebene = b.blockFormat().headingLevel(); ebene > 0)
            liste.push_back({ebene, b.text().simplified(), doc.documentLayout()->blockBoundingRect(b).top()});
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

// The title page: the program's name, the manual's title, the title file's text below.
void zeichneTitelseite(QPainter& p, QPaintDevice& geraet, const QString& programm, const QString& titelseite,
                       const QString& ersatztitel)
{
    QString titel = ersatztitel;
    QString rest = titelseite;
    static const QRegularExpression ersteUeberschrift(QStringLiteral("^#\\s+(.*)$"),
                                                      QRegularExpression::MultilineOption);
    if (const auto t = ersteUeberschrift.match(titelseite); t.hasMatch()) {
        titel = t.captured(1).trimmed();
        rest = titelseite.mid(t.capturedEnd());
    }
    const double oben = mm(80);
    p.save();
    p.fillRect(QRectF(0, oben - mm(14), mm(SeiteBreiteMm), mm(3)), Titelfarbe);
    p.setPen(Titelfarbe);
    p.setFont(schrift(Serifenlos, 32, true));
    p.drawText(QRectF(Satzspiegel.left(), oben, Satzspiegel.width(), punkte(44)),
               Qt::AlignLeft | Qt::AlignTop, programm);
    p.setFont(schrift(Serifenlos, 20));
    p.setPen(Qt::black);
    p.drawText(QRectF(Satzspiegel.left(), oben + punkte(48), Satzspiegel.width(), punkte(60)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, titel);
    if (!rest.trimmed().isEmpty()) {
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&geraet);
        doc.setDefaultFont(schrift(Serifenlos, 11));
        doc.setDocumentMargin(0);
        doc.setMarkdown(rest, QTextDocument::MarkdownDialectGitHub);
        doc.setTextWidth(Satzspiegel.width() * 0.8);
        p.translate(Satzspiegel.left(), oben + punkte(120));
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, QColor(0x33, 0x33, 0x33));
        doc.documentLayout()->draw(&p, ctx);
    }
    p.restore();
}

} // namespace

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
        gestalte(doc, quelle.bilder, auftrag.bilderordner, hinweise);
        doc.documentLayout()->setPaintDevice(&writer);
        doc.setPageSize(Satzspiegel.size());
        halteUeberschriftenBeimText(doc);
        ueberschriften = ueberschriftenVon(doc);

        const Inhaltsverzeichnis inhalt(ueberschriften, writer);
        vorne = 1 + inhalt.seiten();
        verweise = inhalt.verweise(1, [&](const Ueberschrift& u) { return platzVon(u, vorne); });
        const int seiten = vorne + doc.pageCount();
        auto seiteVon = [&](const Ueberschrift& u) { return vorne + seiteBei(u.oben) + 1; };

        QPainter p;
        if (!p.begin(&writer))
            return QStringLiteral("kann %1 nicht schreiben").arg(vorlaeufig);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        zeichneTitelseite(p, writer, auftrag.programm, quelle.titelseite, auftrag.titel);
        const QString kopf = auftrag.programm + QStringLiteral(" · ") + auftrag.titel;
        for (int s = 0; s < inhalt.seiten(); ++s) {
            writer.newPage();
            inhalt.zeichne(p, s, seiteVon);
            zeichneKopfUndFuss(p, kopf, QStringLiteral("Inhalt"), 2 + s, seiten);
        }
        for (int s = 0; s < doc.pageCount(); ++s) {
            writer.newPage();
            QString kapitel;
            for (const Ueberschrift& u : ueberschriften) {
                if (u.ebene == 1 && seiteBei(u.oben) <= s)
                    kapitel = u.text;
            }
            p.save();
            p.translate(Satzspiegel.left(), Satzspiegel.top() - s * Satzspiegel.height());
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = QRectF(0, s * Satzspiegel.height(), Satzspiegel.width(), Satzspiegel.height());
            ctx.palette.setColor(QPalette::Text, Qt::black);
            p.setClipRect(ctx.clip);
            doc.documentLayout()->draw(&p, ctx);
            p.restore();
            zeichneKopfUndFuss(p, kopf, kapitel, vorne + s + 1, seiten);
        }
        p.end();
    }

    QList<Gliederungspunkt> gliederung{{1, QStringLiteral("Inhalt"), 1, 0}};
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
