// The typesetter and the bookmarks, read back by Qt's own PDF reader.
#include "handbuch/handbuchsatz.h"
#include "handbuch/pdf_gliederung.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zv::handbuch
{
namespace
{

QString leerePdf(const test::TempFolder& ordner, int seiten)
{
    const QString pfad = ordner.file(QStringLiteral("leer.pdf"));
    QPdfWriter writer(pfad);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    for (int i = 0; i < seiten; ++i) {
        if (i > 0)
            writer.newPage();
        p.drawText(100, 100, QStringLiteral("Seite %1").arg(i + 1));
    }
    return pfad;
}

struct Lesezeichen {
    QString titel;
    int ebene;
    int seite;
};

// Every bookmark in the order of the tree, depth first.
std::vector<Lesezeichen> lesezeichen(const QString& pfad)
{
    QPdfDocument doc;
    EXPECT_EQ(doc.load(pfad), QPdfDocument::Error::None);
    QPdfBookmarkModel modell;
    modell.setDocument(&doc);
    std::vector<Lesezeichen> liste;
    std::function<void(const QModelIndex&)> gehe = [&](const QModelIndex& eltern) {
        for (int i = 0; i < modell.rowCount(eltern); ++i) {
            const QModelIndex k = modell.index(i, 0, eltern);
            liste.push_back({k.data(int(QPdfBookmarkModel::Role::Title)).toString(),
                             k.data(int(QPdfBookmarkModel::Role::Level)).toInt(),
                             k.data(int(QPdfBookmarkModel::Role::Page)).toInt()});
            gehe(k);
        }
    };
    gehe({});
    return liste;
}

TEST(PdfGliederung, TheReaderFindsTheBookmarksWithTheirLevelsAndPages)
{
    test::TempFolder ordner;
    const QString pfad = leerePdf(ordner, 3);
    const QString fehler = haengeGliederungAn(pfad, {{1, QStringLiteral("1 Einführung"), 0, 40},
                                                     {2, QStringLiteral("1.1 Größen und Maße"), 1, 300},
                                                     {3, QStringLiteral("1.1.1 Tief"), 1, 500},
                                                     {1, QStringLiteral("2 Anhang"), 2, 40}});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const std::vector<Lesezeichen> liste = lesezeichen(pfad);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].titel, QStringLiteral("1 Einführung"));
    EXPECT_EQ(liste[0].ebene, 0);
    EXPECT_EQ(liste[0].seite, 0);
    EXPECT_EQ(liste[1].titel, QStringLiteral("1.1 Größen und Maße"));
    EXPECT_EQ(liste[1].ebene, 1);
    EXPECT_EQ(liste[1].seite, 1);
    EXPECT_EQ(liste[2].ebene, 2);
    EXPECT_EQ(liste[3].titel, QStringLiteral("2 Anhang"));
    EXPECT_EQ(liste[3].ebene, 0);
    EXPECT_EQ(liste[3].seite, 2);
}

TEST(PdfGliederung, ABookmarkOnAPageThatIsNotThereLeavesTheFileAsItWas)
{
    test::TempFolder ordner;
    const QString pfad = leerePdf(ordner, 1);
    QFile vorher(pfad);
    ASSERT_TRUE(vorher.open(QIODevice::ReadOnly));
    const QByteArray inhalt = vorher.readAll();
    vorher.close();
    EXPECT_FALSE(haengeGliederungAn(pfad, {{1, QStringLiteral("weit"), 5, 0}}).isEmpty());
    QFile nachher(pfad);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), inhalt);
}

// The text of object `nummer` as the file's last version of it holds it.
QByteArray pdfObjekt(const QByteArray& pdf, int nummer)
{
    const QByteArray kopf = "\n" + QByteArray::number(nummer) + " 0 obj";
    const qsizetype anfang = pdf.lastIndexOf(kopf);
    if (anfang < 0)
        return {};
    return pdf.mid(anfang + kopf.size(), pdf.indexOf("endobj", anfang) - anfang - kopf.size());
}

QList<int> verweiseIn(const QByteArray& text)
{
    QList<int> nummern;
    const QRegularExpression verweis(QStringLiteral("(\\d+) 0 R"));
    for (const auto& t : verweis.globalMatch(QString::fromLatin1(text)))
        nummern << t.captured(1).toInt();
    return nummern;
}

TEST(PdfGliederung, LinksLeadFromTheirPageToTheirTargetPages)
{
    test::TempFolder ordner;
    const QString pfad = leerePdf(ordner, 3);
    const QString fehler =
        haengeGliederungAn(pfad, {{1, QStringLiteral("Eins"), 0, 0}},
                           {{0, QRectF(70, 100, 400, 14), 2, 50}, {0, QRectF(70, 120, 400, 14), 1, 80}});
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    QPdfDocument doc;
    ASSERT_EQ(doc.load(pfad), QPdfDocument::Error::None);
    EXPECT_EQ(doc.pageCount(), 3);

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray pdf = datei.readAll();
    const QByteArray baum = pdfObjekt(pdf, verweiseIn(pdf.mid(pdf.indexOf("/Pages"), 20)).value(0));
    const QList<int> seiten = verweiseIn(baum.mid(baum.indexOf("/Kids")));
    ASSERT_EQ(seiten.size(), 3);
    const QByteArray ersteSeite = pdfObjekt(pdf, seiten[0]);
    const QList<int> liste = verweiseIn(ersteSeite.mid(ersteSeite.indexOf("/Annots"), 20));
    ASSERT_EQ(liste.size(), 1);
    const QList<int> anmerkungen = verweiseIn(pdfObjekt(pdf, liste[0]));
    ASSERT_EQ(anmerkungen.size(), 2);
    const QByteArray erste = pdfObjekt(pdf, anmerkungen[0]);
    EXPECT_TRUE(erste.contains("/Subtype /Link"));
    // 842 points high: the area from 100 to 114 below the top is 728 to 742 above the foot.
    EXPECT_TRUE(erste.contains("/Rect [70.0 728.0 470.0 742.0]")) << erste.toStdString();
    EXPECT_EQ(verweiseIn(erste.mid(erste.indexOf("/Dest"))).value(0), seiten[2]);
    const QByteArray zweite = pdfObjekt(pdf, anmerkungen[1]);
    EXPECT_EQ(verweiseIn(zweite.mid(zweite.indexOf("/Dest"))).value(0), seiten[1]);
}

// The text is 165 mm wide, a picture 62 % of the text's 245 mm high at most (151,9 mm).
TEST(Handbuchsatz, APictureIsSetAt130PixelsPerInchAndSmallerOnlyWhereThePageAsksIt)
{
    struct Fall {
        QSize pixel;
        double breiteMm, hoeheMm, pixelJeZoll;
    };
    const Fall faelle[] = {
        // 650 / 130 = 5 inches; 400 / 130 inches = 78,15 mm.
        {{650, 400}, 127.0, 78.15, 130.0},
        // 7,5 inches are too wide: 165 mm, 390 × 165 / 975 = 66 mm high, 975 / 6,496 inches.
        {{975, 390}, 165.0, 66.0, 150.09},
        // A screen's whole width: 1362 / 6,496 inches.
        {{1362, 764}, 165.0, 92.55, 209.67},
        // Too high: 151,9 mm, 500 × 151,9 / 1000 wide, 1000 / 5,980 inches.
        {{500, 1000}, 75.95, 151.9, 167.22},
    };
    for (const Fall& f : faelle) {
        const Bildplatz platz = bildplatz(f.pixel);
        EXPECT_NEAR(platz.groesseMm.width(), f.breiteMm, 0.01) << f.pixel.width();
        EXPECT_NEAR(platz.groesseMm.height(), f.hoeheMm, 0.01) << f.pixel.width();
        EXPECT_NEAR(platz.pixelJeZoll, f.pixelJeZoll, 0.01) << f.pixel.width();
    }
}

// A picture that would be set at more than 155 pixels per inch stops the manual and is named; one
// just below goes in.
TEST(Handbuchsatz, APictureTooLargeToBeReadIsRefusedByName)
{
    struct Fall {
        int breite;
        const char* fehler;
    };
    const Fall faelle[] = {
        {1000, ""},
        {1362, "zu klein gesetzt (höchstens 155 Pixel je Zoll): bilder/fenster.png (1362 × 300 Pixel) mit "
               "210 Pixeln je Zoll"},
    };
    for (const Fall& f : faelle) {
        test::TempFolder ordner;
        ordner.write(QStringLiteral("01-erstes.md"), "# Erstes\n\n![Ein Fenster](bilder/fenster.png)\n");
        QDir().mkpath(ordner.file(QStringLiteral("bilder")));
        QImage bild(f.breite, 300, QImage::Format_RGB32);
        bild.fill(Qt::white);
        ASSERT_TRUE(bild.save(ordner.file(QStringLiteral("bilder/fenster.png"))));
        QString hinweise;
        const QString fehler =
            setzeHandbuch({QStringLiteral("Zorbel-Vendrak"), QStringLiteral("Probe"), ordner.path(),
                           ordner.file(QStringLiteral("bilder")), ordner.file(QStringLiteral("Probe.pdf"))},
                          hinweise);
        EXPECT_EQ(fehler, QString::fromUtf8(f.fehler));
        EXPECT_EQ(QFile::exists(ordner.file(QStringLiteral("Probe.pdf"))), fehler.isEmpty());
    }
}

// The manual of the chapters in `ordner`, its pictures in "bilder" there (none).
QString setzeProbe(const test::TempFolder& ordner, const QString& titel, const QString& ausgabe,
                   QString& hinweise)
{
    return setzeHandbuch({QStringLiteral("Zorbel-Vendrak"), titel, ordner.path(),
                          ordner.file(QStringLiteral("bilder")), ausgabe},
                         hinweise);
}

TEST(Handbuchsatz, WritesTitleContentsNumberedChaptersPageNumbersAndBookmarks)
{
    test::TempFolder ordner;
    ordner.write(QStringLiteral("00-titel.md"), "# Probehandbuch\n\nFür die Prüfung.\n");
    ordner.write(QStringLiteral("01-erstes.md"), "# Erstes\n\nText.\n\n## Unterpunkt\n\nMehr Text.\n\n"
                                                 "| Spalte | Wert |\n|---|---|\n| a | b |\n");
    ordner.write(QStringLiteral("02-zweites.md"), "# Zweites\n\n![Ein Fenster](bilder/fehlt.png)\n");
    const QString ausgabe = ordner.file(QStringLiteral("aus/Probe.pdf"));
    QString hinweise;
    const QString fehler = setzeProbe(ordner, QStringLiteral("Ersatz"), ausgabe, hinweise);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(hinweise, QStringLiteral("Bild fehlt: bilder/fehlt.png\n"));

    QPdfDocument doc;
    ASSERT_EQ(doc.load(ausgabe), QPdfDocument::Error::None);
    // Title page, contents, one page for each chapter.
    ASSERT_EQ(doc.pageCount(), 4);
    const QString titel = doc.getAllText(0).text();
    EXPECT_TRUE(titel.contains(QStringLiteral("Zorbel-Vendrak"))) << titel.toStdString();
    EXPECT_TRUE(titel.contains(QStringLiteral("Probehandbuch")));
    EXPECT_TRUE(titel.contains(QStringLiteral("Für die Prüfung.")));
    const QString inhalt = doc.getAllText(1).text().simplified();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Inhalt"))) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("1 Erstes")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("1.1 Unterpunkt")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("2 Zweites")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Seite 2 von 4")));
    const QString erstes = doc.getAllText(2).text().simplified();
    EXPECT_TRUE(erstes.contains(QStringLiteral("Seite 3 von 4"))) << erstes.toStdString();
    const QString zweites = doc.getAllText(3).text().simplified();
    EXPECT_TRUE(zweites.contains(QStringLiteral("Bild 1: Ein Fenster"))) << zweites.toStdString();

    // Each line of the contents is a link.
    QFile datei(ausgabe);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll().count("/Subtype /Link"), 3);

    const std::vector<Lesezeichen> liste = lesezeichen(ausgabe);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].titel, QStringLiteral("Inhalt"));
    EXPECT_EQ(liste[0].seite, 1);
    EXPECT_EQ(liste[1].titel, QStringLiteral("1 Erstes"));
    EXPECT_EQ(liste[1].seite, 2);
    EXPECT_EQ(liste[2].titel, QStringLiteral("1.1 Unterpunkt"));
    EXPECT_EQ(liste[2].ebene, 1);
    EXPECT_EQ(liste[3].titel, QStringLiteral("2 Zweites"));
    EXPECT_EQ(liste[3].seite, 3);
}

TEST(Handbuchsatz, ALinkToAHeadingPrintsTheHeadingsNumberAndPage)
{
    test::TempFolder ordner;
    ordner.write(QStringLiteral("01-eins.md"), "# Eins\n\nText.\n\n## Unten\n\nMehr.\n");
    ordner.write(QStringLiteral("02-zwei.md"),
                 "# Zwei\n\nSiehe [Eins](01-eins.md#eins), [„Unten“](01-eins.md#unten) "
                 "und [Drei](03-drei.md#drei), nicht [dies](01-eins.md#fehlt).\n");
    ordner.write(QStringLiteral("03-drei.md"), "# Drei\n\nEnde.\n");
    const QString ausgabe = ordner.file(QStringLiteral("Probe.pdf"));
    QString hinweise;
    const QString fehler = setzeProbe(ordner, QStringLiteral("Probe"), ausgabe, hinweise);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(hinweise, QStringLiteral("Verweis ohne Überschrift: 01-eins.md#fehlt\n"));
    QPdfDocument doc;
    ASSERT_EQ(doc.load(ausgabe), QPdfDocument::Error::None);
    // Title page, contents, then one page for each chapter: Eins on page 3, Drei on page 5.
    ASSERT_EQ(doc.pageCount(), 5);
    const QString zwei = doc.getAllText(3).text().simplified();
    EXPECT_TRUE(
        zwei.contains(QStringLiteral("Siehe Eins (Kapitel 1, Seite 3), „Unten“ (Abschnitt 1.1, Seite 3) "
                                     "und Drei (Kapitel 3, Seite 5), nicht dies.")))
        << zwei.toStdString();

    // The contents' four lines and the three references lead to their headings.
    QFile datei(ausgabe);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll().count("/Subtype /Link"), 7);
}

// How many rows of a table each page shows, the rows named "Reihe 01" to "Reihe NN" in the first
// column: pages without a row left out.
std::vector<int> reihenJeSeite(const QString& pdf, int reihen)
{
    QPdfDocument doc;
    EXPECT_EQ(doc.load(pdf), QPdfDocument::Error::None);
    std::vector<int> anzahl;
    for (int seite = 0; seite < doc.pageCount(); ++seite) {
        const QString text = doc.getAllText(seite).text();
        int hier = 0;
        for (int reihe = 1; reihe <= reihen; ++reihe)
            hier += text.contains(QStringLiteral("Reihe %1 ").arg(reihe, 2, 10, QLatin1Char('0'))) ? 1 : 0;
        if (hier > 0)
            anzahl.push_back(hier);
    }
    return anzahl;
}

// A table of several rows that meets a page's foot leaves no row alone: at least two rows stand
// below its head on the first page, and its last row goes on the next page with the one before.
// The paragraphs before it move the table down a line at a time over the page's foot.
TEST(Handbuchsatz, ATableLeavesNoSingleRowAloneOnEitherSideOfAPageBreak)
{
    constexpr int Reihen = 7;
    QByteArray tabelle = "| Feld | Wert |\n|---|---|\n";
    for (int reihe = 1; reihe <= Reihen; ++reihe)
        tabelle += QStringLiteral("| Reihe %1 | ein Wert |\n").arg(reihe, 2, 10, QLatin1Char('0')).toUtf8();
    for (int vorher = 24; vorher <= 31; ++vorher) {
        SCOPED_TRACE(vorher);
        test::TempFolder ordner;
        QByteArray kapitel = "# Eins\n\n";
        for (int i = 0; i < vorher; ++i)
            kapitel += "Ein Absatz, der eine Zeile füllt.\n\n";
        ordner.write(QStringLiteral("01-eins.md"), kapitel + tabelle + "\nDanach.\n");
        const QString ausgabe = ordner.file(QStringLiteral("Probe.pdf"));
        QString hinweise;
        const QString fehler = setzeProbe(ordner, QStringLiteral("Probe"), ausgabe, hinweise);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        const std::vector<int> anzahl = reihenJeSeite(ausgabe, Reihen);
        int zusammen = 0;
        for (const int hier : anzahl) {
            EXPECT_GE(hier, 2);
            zusammen += hier;
        }
        EXPECT_EQ(zusammen, Reihen);
    }
}

} // namespace
} // namespace zv::handbuch
