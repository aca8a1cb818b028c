// The preview of a stored document in a window's viewer: rendered into the layout's preview file
// and read back, the labels of each window and form type, and what a failure leaves behind.
#include "beleg_fixture.h"
#include "beleg_pruefung.h"

#include "platform/report/preview_file.h"
#include "platform/report/ui/preview_viewer.h"
#include "platform/report/ui/report_control.h"
#include "printing/beleg_vorschau.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

using namespace testbeleg;

// The text of each page of a preview file, line by line from the top, each line left to right.
QStringList vorschauSeitentexte(const QString& datei)
{
    const report::PreviewDocument dokument = report::readPreviewFile(datei);
    EXPECT_TRUE(dokument.ok) << dokument.error.toStdString();
    QStringList seiten;
    for (const report::Page& seite : dokument.pages) {
        std::vector<const report::TextItem*> texte;
        for (const report::PageItem& item : seite.items)
            if (const auto* text = std::get_if<report::TextItem>(&item))
                texte.push_back(text);
        const auto zeileVon = [](const report::TextItem* t) { return std::lround(t->rect.top() * 2); };
        std::stable_sort(texte.begin(), texte.end(), [&](const auto* a, const auto* b) {
            return zeileVon(a) != zeileVon(b) ? zeileVon(a) < zeileVon(b) : a->rect.left() < b->rect.left();
        });
        QString text;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (i > 0)
                text += zeileVon(texte[i]) == zeileVon(texte[i - 1]) ? QChar(' ') : QChar('\n');
            text += texte[i]->text;
        }
        seiten << text;
    }
    return seiten;
}

class BelegVorschau : public DokumentDruck
{
  protected:
    report::PreviewViewer viewer;
};

TEST_F(BelegVorschau, TheDocumentIsRenderedIntoThePreviewFileAndShown)
{
    const QString pfad = layout(QStringLiteral("Rechnung1.lst"));
    const Vorschauergebnis ergebnis = belegVorschau(control, firmenDB(), auftrag(), pfad, viewer);

    EXPECT_EQ(ergebnis.datei, folder.file(QStringLiteral("Rechnung1.LL")));
    EXPECT_EQ(viewer.file(), ergebnis.datei);
    EXPECT_FALSE(control.job().isStarted());
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    const QStringList seiten = vorschauSeitentexte(ergebnis.datei);
    EXPECT_EQ(viewer.pageCount(), seiten.size());
    pruefeBeleg(seiten, {"Rechnung1.lst", "Rechnung Nr. R-2024-0815", true, "", "Rechnungsbetrag EUR"}, 45);
}

struct Kennzeichenfall {
    Belegfenster fenster;
    int knopf;
    Belegkennzeichen erwartet;
};

TEST_F(BelegVorschau, TheLabelsShowTheDateAndNumberOfTheFormTypeWithoutNumberingTheDocument)
{
    execute(QStringLiteral(
        "UPDATE Rechnung_Tabelle SET Angebotnummer = 'A-77', Angebotdatum = '2024-02-20 "
        "00:00:00', Lieferscheinnummer = '300005', Lieferscheindatum = '2024-03-06 00:00:00'"));
    const Kennzeichenfall faelle[] = {
        {Belegfenster::Rechnungen,
         knopf::Rechnung,
         {"Rechnungsdatum:", "05.03.2024", "Rechnungs-Nr.:", "R-2024-0815"}},
        {Belegfenster::Rechnungen,
         knopf::Sonstige,
         {"Rechnungsdatum:", "05.03.2024", "Rechnungs-Nr.:", "R-2024-0815"}},
        {Belegfenster::Rechnungen, knopf::Angebot, {"Angebotdatum:", "20.02.2024", "Angebotnummer:", "A-77"}},
        {Belegfenster::Rechnungen, knopf::Bestaetigung, {"Vendrakbest.-Datum:", "", "Vendrakbest.-Nr.", ""}},
        {Belegfenster::NachSpeichern,
         knopf::Lieferschein,
         {"Lieferscheindatum:", "06.03.2024", "Lieferscheinnummer:", "300005"}},
        {Belegfenster::Angebote, knopf::Rechnung, {"Angebotdatum:", "20.02.2024", "Angebotnummer:", "A-77"}},
    };
    const QString pfad = layout(QStringLiteral("Bestätigung1.lst"));
    for (const Kennzeichenfall& fall : faelle) {
        SCOPED_TRACE(fall.erwartet.datumTitel.toStdString() + " " + std::to_string(fall.knopf));
        const Vorschauergebnis ergebnis =
            belegVorschau(control, firmenDB(), auftrag(fall.knopf, fall.fenster), pfad);
        ASSERT_TRUE(ergebnis.kennzeichen.has_value());
        EXPECT_EQ(ergebnis.kennzeichen->datumTitel, fall.erwartet.datumTitel);
        EXPECT_EQ(ergebnis.kennzeichen->datum, fall.erwartet.datum);
        EXPECT_EQ(ergebnis.kennzeichen->nummerTitel, fall.erwartet.nummerTitel);
        EXPECT_EQ(ergebnis.kennzeichen->nummer, fall.erwartet.nummer);
        EXPECT_FALSE(ergebnis.datei.isEmpty());
    }
    EXPECT_FALSE(
        belegVorschau(control, firmenDB(), auftrag(knopf::Rechnung, Belegfenster::Sammelrechnungen), pfad)
            .kennzeichen.has_value())
        << "the collective-order window has no labels";
    EXPECT_EQ(rows(QStringLiteral("SELECT VendrakbestNummer, VendrakbestDatum FROM Rechnung_Tabelle")),
              QStringList{QStringLiteral("<null>|<null>")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT AktVendrakbestNummer FROM Version_Tabelle")).toInt(), 200000);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
}

TEST_F(BelegVorschau, AFailingLayoutLeavesNoOldPreviewAndNoJobRunning)
{
    const QString pfad = layout(QStringLiteral("Rechnung1.lst"));
    const QString alt = belegVorschau(control, firmenDB(), auftrag(), pfad, viewer).datei;
    ASSERT_TRUE(QFile::exists(alt));

    QFile kaputt(pfad);
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kaputt.write("kein Layout");
    kaputt.close();
    const Vorschauergebnis ergebnis = belegVorschau(control, firmenDB(), auftrag(), pfad, viewer);

    EXPECT_TRUE(ergebnis.datei.isEmpty());
    EXPECT_TRUE(viewer.file().isEmpty());
    EXPECT_EQ(viewer.pageCount(), 0);
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_FALSE(control.job().isStarted());
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Fehler beim Listendruck")});
}

struct Fehlfall {
    const char* name;
    const char* sql;
    Belegfenster fenster;
    int meldungen; // boxes shown
};

TEST_F(BelegVorschau, AMissingDocumentFirmOrPositionRendersNothing)
{
    const Fehlfall faelle[] = {
        {"document missing, invoice window", "DELETE FROM Rechnung_Tabelle", Belegfenster::Rechnungen, 0},
        {"document missing, quote window", "DELETE FROM Rechnung_Tabelle", Belegfenster::Angebote, 0},
        {"document missing, after save", "DELETE FROM Rechnung_Tabelle", Belegfenster::NachSpeichern, 1},
        {"document missing, collective", "DELETE FROM Rechnung_Tabelle", Belegfenster::Sammelrechnungen, 1},
        {"no positions", "DELETE FROM Bestell_Tabelle", Belegfenster::Rechnungen, 1},
        {"no firm data", "DELETE FROM Firmendaten_Tabelle", Belegfenster::Rechnungen, 2},
    };
    for (const Fehlfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        legeBelegAn(3);
        const QString pfad = layout(QStringLiteral("Rechnung2.lst"));
        ASSERT_FALSE(belegVorschau(control, firmenDB(), auftrag(), pfad, viewer).datei.isEmpty());
        boxes.clearShown();
        execute(QString::fromUtf8(fall.sql));
        const Vorschauergebnis ergebnis =
            belegVorschau(control, firmenDB(), auftrag(knopf::Rechnung, fall.fenster), pfad, viewer);
        EXPECT_TRUE(ergebnis.datei.isEmpty());
        EXPECT_TRUE(viewer.file().isEmpty());
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Rechnung2.LL"))));
        EXPECT_FALSE(control.job().isStarted());
        EXPECT_EQ(meldungen().size(), fall.meldungen) << meldungen().join(u'|').toStdString();
        if (fall.meldungen == 2) {
            EXPECT_EQ(meldungen().front(), QStringLiteral("Warnung! Keine Firmendaten eingegeben"));
        }
    }
}

} // namespace
} // namespace zv::druck
