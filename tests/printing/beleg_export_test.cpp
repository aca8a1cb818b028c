// The export of a stored document for mailing: the file written and named, the targets offered,
// the numbers at the first export, and no file named after a cancel or a failure.
#include "beleg_fixture.h"

#include "printing/beleg_export.h"

#include <QDir>
#include <QImageReader>

namespace zv::druck
{
namespace
{

using namespace testbeleg;

class BelegExport : public DokumentDruck
{
  protected:
    Belegexport exportiere(const QString& layoutName, int knopfNr = knopf::Rechnung)
    {
        return SaveAuswForm(control, &fenster, firmenDB(), auftrag(knopfNr), layout(layoutName));
    }
};

TEST_F(BelegExport, APdfExportNamesTheFileItWroteWithTheWholeDocument)
{
    auto angebot = std::make_shared<Angebot>();
    const QString pdf = folder.file(QStringLiteral("Ausgabe/Rechnung R-2024-0815.pdf"));
    waehleNaechstesMal(QStringLiteral("PDF"), pdf, angebot);
    const Belegexport ergebnis = exportiere(QStringLiteral("Rechnung1.lst"));

    ASSERT_TRUE(ergebnis.datei.has_value());
    EXPECT_EQ(*ergebnis.datei, pdf);
    EXPECT_FALSE(ergebnis.nummer.has_value()) << "an invoice takes no number";
    const QStringList seiten = report::test::pdfPageTexts(pdf);
    ASSERT_GE(seiten.size(), 2);
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("Rechnung Nr. R-2024-0815")));
    EXPECT_TRUE(seiten.join(QChar('\n')).contains(QStringLiteral("Artikel 045")));
    EXPECT_EQ(angebot->titel, QStringLiteral("Ausgabe-Format wählen"));
    EXPECT_EQ(angebot->ziele, QStringList({QStringLiteral("PDF"), QStringLiteral("PICTURE_JPEG"),
                                           QStringLiteral("PICTURE_BMP")}));
    EXPECT_FALSE(angebot->kopienSichtbar);
    EXPECT_FALSE(angebot->seitenSichtbar);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    EXPECT_FALSE(control.job().isStarted());
}

struct Bildziel {
    const char* ziel;
    const char* datei;
    const char* format;
};

TEST_F(BelegExport, APictureExportWritesOnePicturePerPageAndNamesTheFirst)
{
    const Bildziel ziele[] = {
        {"PICTURE_JPEG", "Beleg.jpg", "jpeg"},
        {"PICTURE_BMP", "Beleg.bmp", "bmp"},
    };
    for (const Bildziel& z : ziele) {
        SCOPED_TRACE(z.ziel);
        const QString datei = folder.file(QString::fromLatin1(z.datei));
        waehleNaechstesMal(QString::fromLatin1(z.ziel), datei);
        const Belegexport ergebnis = exportiere(QStringLiteral("Rechnung1.lst"));
        ASSERT_TRUE(ergebnis.datei.has_value());
        EXPECT_EQ(*ergebnis.datei, datei);
        QImageReader bild(datei);
        EXPECT_EQ(bild.format(), QByteArray(z.format));
        EXPECT_GT(bild.size().width(), 1000) << "a page at 150 dpi";
        const QFileInfo info(datei);
        EXPECT_TRUE(QFileInfo::exists(
            info.dir().filePath(info.completeBaseName() + QStringLiteral("_2.") + info.suffix())))
            << "the second page";
    }
}

struct Nummernfall {
    const char* name;
    int knopf;
    const char* layout;
    const char* vorher; // number|date stored before, "<null>" for none
    const char* nachher;
    const char* titel;
};

TEST_F(BelegExport, AConfirmationOrDeliveryNoteIsNumberedAtItsFirstExportOnly)
{
    execute(
        QStringLiteral("UPDATE Version_Tabelle SET AktVendrakbestNummer = 200000, AktLieferNummer = 300000"));
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyyy-MM-ddT00:00:00.000Z"));
    const Nummernfall faelle[] = {
        {"Bestätigung ohne Nummer", knopf::Bestaetigung, "Bestätigung1.lst", "<null>|<null>",
         "200000|heute|<null>|<null>", "Auftragsbestätigung Nr. 200000"},
        {"Lieferschein mit Nummer ohne Datum", knopf::Lieferschein, "Lieferschein1.lst", "L-7|<null>",
         "<null>|<null>|L-7|heute", "Lieferschein Nr. L-7"},
        {"Rechnung", knopf::Rechnung, "Rechnung1.lst", "<null>|<null>", "<null>|<null>|<null>|<null>",
         "Rechnung Nr. R-2024-0815"},
    };
    for (const Nummernfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QStringList vorher = QString::fromLatin1(fall.vorher).split(u'|');
        const auto wert = [](const QString& t) {
            return t == QStringLiteral("<null>") ? QVariant() : QVariant(t);
        };
        execute(
            QStringLiteral("UPDATE Rechnung_Tabelle SET VendrakbestNummer = NULL, VendrakbestDatum = NULL, "
                           "Lieferscheinnummer = ?, Lieferscheindatum = ?"),
            {wert(vorher[0]), wert(vorher[1])});
        for (int exportNr = 1; exportNr <= 2; ++exportNr) {
            const QString pdf = folder.file(QStringLiteral("Beleg.pdf"));
            waehleNaechstesMalPdf(pdf);
            const Belegexport ergebnis = exportiere(QString::fromUtf8(fall.layout), fall.knopf);
            ASSERT_TRUE(ergebnis.datei.has_value());
            EXPECT_TRUE(report::test::pdfPageTexts(pdf).front().contains(QString::fromUtf8(fall.titel)));
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT VendrakbestNummer, VendrakbestDatum, Lieferscheinnummer, "
                                      "Lieferscheindatum FROM Rechnung_Tabelle"))
                      .replaceInStrings(heute, QStringLiteral("heute")),
                  QStringList{QString::fromUtf8(fall.nachher)});
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT AktVendrakbestNummer FROM Version_Tabelle")).toInt(), 200001);
    EXPECT_EQ(scalar(QStringLiteral("SELECT AktLieferNummer FROM Version_Tabelle")).toInt(), 300000);
}

TEST_F(BelegExport, ACancelledExportNamesNoFileAndKeepsTheNumberGiven)
{
    execute(QStringLiteral("UPDATE Version_Tabelle SET AktVendrakbestNummer = 500"));
    brichNaechstenDialogAb();
    const Belegexport ergebnis = exportiere(QStringLiteral("Bestätigung1.lst"), knopf::Bestaetigung);
    EXPECT_FALSE(ergebnis.datei.has_value());
    ASSERT_TRUE(ergebnis.nummer.has_value());
    EXPECT_EQ(ergebnis.nummer->nummer, QStringLiteral("500"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VendrakbestNummer FROM Rechnung_Tabelle")).toString(),
              QStringLiteral("500"));
    EXPECT_TRUE(meldungen().isEmpty()) << "a cancel is silent";
    EXPECT_FALSE(control.job().isStarted());
}

TEST_F(BelegExport, AFailedExportNamesNoFileEvenWhereAnOlderOneLies)
{
    // A file of an earlier export where this one cannot write: a folder of that name blocks it.
    const QString alt = folder.write(QStringLiteral("Beleg.pdf"), "%PDF-1.4 alt");
    folder.write(QStringLiteral("Sperre"), "eine Datei, kein Ordner");
    struct Fehlerfall {
        const char* name;
        QString layout;
        QString datei;
    };
    const Fehlerfall faelle[] = {
        {"Layout fehlt", folder.file(QStringLiteral("Fehlt.lst")), alt},
        {"Datei nicht schreibbar", layout(QStringLiteral("Rechnung1.lst")),
         folder.file(QStringLiteral("Sperre/Beleg.pdf"))},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.clearShown();
        if (QFileInfo::exists(fall.layout))
            waehleNaechstesMalPdf(fall.datei);
        const Belegexport ergebnis = SaveAuswForm(control, &fenster, firmenDB(), auftrag(), fall.layout);
        EXPECT_FALSE(ergebnis.datei.has_value());
        EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Fehler beim Listendruck")});
        EXPECT_FALSE(control.job().isStarted());
    }
}

} // namespace
} // namespace zv::druck
