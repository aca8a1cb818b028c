/*
 * Turns a text document into pages of positioned boxes and text lines. A copy of the document is
 * laid out at 300 dpi for the printable width as one endless column; its blocks are then walked
 * from top to bottom, and each line or cell frame is converted from dots to millimetres and put on
 * the current page. The helper aufSeite starts a new page when an item no longer fits, and moves
 * the page origin that all later positions are measured from.
 */
#include "banking/sepa/begleitzettel_druck.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <memory>

namespace zv::banking
{
namespace
{

constexpr double kBreite = 210.0;
constexpr double kHoehe = 297.0;
constexpr double kRand = 15.0;
// The document is laid out at 300 dots per inch, whatever the screen, and drawn in millimetres.
constexpr int kDpi = 300;
// One dot is about 0.0847 mm, so the 180 mm between the side margins are about 2126 dots and the
// 267 mm of usable height about 3154.
constexpr double kMmProPunkt = 25.4 / kDpi;

print::Page neueSeite()
{
    return print::Page{kBreite, kHoehe, print::kMillimetresPerInch, {}};
}

} // namespace

std::vector<print::Page> dokumentSeiten(const QTextDocument& vorlage)
{
    // A one-pixel image that serves only to give the layout its resolution: 300 / 0.0254 rounds to
    // 11811 dots per metre. It is declared before the document because the layout keeps a pointer
    // to it and must be destroyed first.
    QImage geraet(1, 1, QImage::Format_Mono);
    geraet.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
    geraet.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
    // Width, margin and device are changed on a copy, so the document on display keeps its own
    // layout.
    std::unique_ptr<QTextDocument> dokument(vorlage.clone());
    dokument->documentLayout()->setPaintDevice(&geraet);
    // The margins are added as kRand when items are placed; a document margin would count twice.
    dokument->setDocumentMargin(0);
    dokument->setTextWidth((kBreite - 2 * kRand) / kMmProPunkt);
    const double seitenhoehe = (kHoehe - 2 * kRand) / kMmProPunkt;
    QAbstractTextDocumentLayout* layout = dokument->documentLayout();

    std::vector<print::Page> seiten{neueSeite()};
    double seitenanfang = 0; // the document's y at the top of the current page
    // Takes document dots. With 3154 dots to a page, a line at 3120 of height 50 ends at 3170 and
    // opens a page whose origin is 3120. The second condition ends the loop for an item taller
    // than a page, which stays at the top of its own.
    const auto aufSeite = [&](double oben, double hoehe) -> print::Page& {
        // A line that does not fit begins the next page.
        while (oben + hoehe - seitenanfang > seitenhoehe && oben > seitenanfang) {
            seiten.push_back(neueSeite());
            seitenanfang = oben;
        }
        return seiten.back();
    };
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* zeilen = block.layout();
        if (QTextTable* tabelle = qobject_cast<QTextTable*>(QTextCursor(block).currentTable())) {
            const QTextTableCell zelle = tabelle->cellAt(block.position());
            // Only the first block of a cell draws the frame, so a cell with several paragraphs
            // gets one box.
            if (zelle.isValid() && zelle.firstPosition() == block.position()) {
                const QRectF rahmen = blockRect.adjusted(-2, -1, 2, 1);
                print::Page& seite = aufSeite(rahmen.top(), rahmen.height());
                seite.items.push_back(
                    print::BoxItem{QRectF(kRand + rahmen.left() * kMmProPunkt,
                                          kRand + (rahmen.top() - seitenanfang) * kMmProPunkt,
                                          rahmen.width() * kMmProPunkt, rahmen.height() * kMmProPunkt),
                                   0.1, QColor(160, 160, 160)});
            }
        }
        for (int i = 0; i < zeilen->lineCount(); ++i) {
            const QTextLine zeile = zeilen->lineAt(i);
            const QString text = block.text().mid(zeile.textStart(), zeile.textLength());
            if (text.trimmed().isEmpty())
                continue;
            const double oben = blockRect.top() + zeile.y();
            // Has to come before the rectangle is computed, since it may move seitenanfang.
            print::Page& seite = aufSeite(oben, zeile.height());
            const QTextCharFormat format = block.charFormat();
            QFont schrift = dokument->defaultFont();
            const QTextLayout::FormatRange* bereich = nullptr;
            const QList<QTextLayout::FormatRange> formate = zeilen->formats();
            for (const QTextLayout::FormatRange& f : formate) {
                // A line is drawn in a single font, chosen by its first character: a range from 30
                // of length 20 applies to a line starting at 40. The last matching range wins;
                // without one the block's format counts, then the document's default.
                if (f.start <= zeile.textStart() && zeile.textStart() < f.start + f.length)
                    bereich = &f;
            }
            if (bereich)
                schrift = bereich->format.font();
            else if (format.hasProperty(QTextFormat::FontPointSize) || format.fontWeight() != QFont::Normal)
                schrift = format.font();
            // A font given in pixels reports a point size of -1.
            if (schrift.pointSizeF() <= 0)
                schrift.setPointSizeF(10);
            seite.items.push_back(print::TextItem{
                QRectF(kRand + (blockRect.left() + zeile.x()) * kMmProPunkt,
                       kRand + (oben - seitenanfang) * kMmProPunkt,
                       (zeile.naturalTextWidth() + 4) * kMmProPunkt, zeile.height() * kMmProPunkt),
                text, schrift, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip)});
        }
    }
    return seiten;
}

} // namespace zv::banking
