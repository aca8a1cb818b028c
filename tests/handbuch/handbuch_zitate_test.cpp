// What the manuals quote of the program is there: every row of the appendix "Menüs und
// Beschriftungen" names a menu path or a caption that its window shows on the sample firm, and every
// picture of the chapters has a window that the build can draw.
#include "handbuch/fenstertexte.h"
#include "handbuch/handbuch_fenster.h"
#include "handbuch/kapitelquellen.h"
#include "handbuch/probefirma.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zv::handbuch
{
namespace
{

const QString Tabelle = QStringLiteral(ZV_HANDBUCH_QUELLEN "/99-menues-und-beschriftungen.md");

QString leseDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

// What a window shows: its menu paths and its captions, those of the dialogs on the way included.
struct Gezeigt {
    bool geoeffnet = false;
    QStringList menuepfade;
    QStringList beschriftungen;
};

Gezeigt oeffne(Probefirma& firma, const QString& id)
{
    Gezeigt g;
    auto nimm = [&g](QWidget& w) {
        g.menuepfade += menuepfade(w);
        // A master-data window builds its panes when first shown: each is chosen once.
        if (w.inherits("zv::Stammdatenfenster")) {
            for (QRadioButton* seite :
                 w.findChildren<QRadioButton*>(QRegularExpression(QStringLiteral("^Option1_\\d+$")))) {
                seite->click();
                QApplication::processEvents();
            }
        }
        g.beschriftungen += beschriftungen(w);
    };
    g.geoeffnet = zeigeFenster(firma, id, nimm, nimm);
    return g;
}

// A caption quoted without the colon its label shows counts as the same.
bool gezeigt(const QStringList& texte, const QString& zitat)
{
    return texte.contains(zitat) || texte.contains(zitat + QLatin1Char(':')) ||
           (zitat.endsWith(QLatin1Char(':')) && texte.contains(zitat.chopped(1)));
}

// Checks the quotes against the windows; returns the rows that the program does not show.
QStringList fehlendeZitate(const QList<Zitat>& zitate)
{
    Probefirma firma(QStringLiteral(ZV_LAYOUT_ORDNER));
    std::map<QString, Gezeigt> fenster;
    QStringList fehlend;
    for (const Zitat& z : zitate) {
        auto it = fenster.find(z.fenster);
        if (it == fenster.end())
            it = fenster.emplace(z.fenster, oeffne(firma, z.fenster)).first;
        const Gezeigt& g = it->second;
        const QString zeile = QStringLiteral("Zeile %1: | %2 | %3 |").arg(z.zeile).arg(z.fenster, z.text);
        if (!g.geoeffnet)
            fehlend << zeile + QStringLiteral(" (kein solches Fenster)");
        else if (z.istMenuepfad() ? !g.menuepfade.contains(z.text) : !gezeigt(g.beschriftungen, z.text))
            fehlend << zeile;
    }
    return fehlend;
}

// Both manuals' tables: the manual's appendix and the designer's.
class Handbuchtabellen : public ::testing::TestWithParam<const char*>
{
};

TEST_P(Handbuchtabellen, EveryRowOfTheCaptionTableIsShownByItsWindow)
{
    const QString tabelle = QString::fromUtf8(GetParam());
    const QList<Zitat> zitate = leseZitate(leseDatei(tabelle));
    ASSERT_GT(zitate.size(), 0) << "no rows in " << tabelle.toStdString();
    const QStringList fehlend = fehlendeZitate(zitate);
    EXPECT_TRUE(fehlend.isEmpty()) << "the program does not show what " << tabelle.toStdString()
                                   << " quotes:\n"
                                   << fehlend.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Handbuecher, Handbuchtabellen,
                         ::testing::Values(ZV_HANDBUCH_QUELLEN "/99-menues-und-beschriftungen.md",
                                           ZV_DESIGNER_QUELLEN "/99-beschriftungen.md"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "Handbuch" : "Designer");
                         });

// The check fails on a caption the program does not show, naming its row, and on a window that is
// not in the table.
TEST(Handbuchzitate, ACaptionThatIsNotThereIsNamedByItsRow)
{
    const QList<Zitat> zitate = leseZitate(QStringLiteral("| Fenster | Menüpfad oder Beschriftung |\n"
                                                          "|---|---|\n"
                                                          "| hauptfenster | Sonstiges › Handbuch |\n"
                                                          "| hauptfenster | Sonstiges › Handbuch lesen |\n"
                                                          "| umbuchung | Belegdatum |\n"
                                                          "| umbuchung | Buchungsdatum |\n"
                                                          "| steuersaetze | Speichern |\n"
                                                          "| werkstatt | Speichern |\n"));
    EXPECT_EQ(fehlendeZitate(zitate),
              QStringList({"Zeile 4: | hauptfenster | Sonstiges › Handbuch lesen |",
                           "Zeile 6: | umbuchung | Buchungsdatum |",
                           "Zeile 8: | werkstatt | Speichern | (kein solches Fenster)"}));
}

TEST(Handbuchzitate, EveryPictureAndEveryWindowOfTheTableHasAnOpener)
{
    const QStringList ids = fensterIds();
    QStringList benutzt =
        bildIds(QStringLiteral(ZV_HANDBUCH_QUELLEN)) + bildIds(QStringLiteral(ZV_DESIGNER_QUELLEN));
    for (const QString& tabelle : {Tabelle, QStringLiteral(ZV_DESIGNER_QUELLEN "/99-beschriftungen.md")}) {
        for (const Zitat& z : leseZitate(leseDatei(tabelle)))
            benutzt << z.fenster;
    }
    ASSERT_FALSE(benutzt.isEmpty());
    for (const QString& id : benutzt)
        EXPECT_TRUE(ids.contains(id)) << id.toStdString();
}

TEST(Handbuchfenster, EveryWindowOfTheManualComesUpOnTheSampleFirm)
{
    Probefirma firma(QStringLiteral(ZV_LAYOUT_ORDNER));
    ASSERT_EQ(fensterIds().size(), 26);
    for (const QString& id : fensterIds()) {
        QString titel;
        EXPECT_TRUE(zeigeFenster(firma, id, [&](QWidget& w) { titel = w.windowTitle(); }))
            << id.toStdString();
    }
    // No error on the way: only the questions of the year-end bookings and of the SEPA window.
    EXPECT_EQ(firma.meldungen(),
              QStringList({QStringLiteral("Absetzung für Abnutzung buchen ?"),
                           QStringLiteral("Datensätze der letzten DTA-Erstellung löschen?")}));
}

} // namespace
} // namespace zv::handbuch
