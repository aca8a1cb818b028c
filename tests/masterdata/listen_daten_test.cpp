#include "firmen_db_fixture.h"
#include "masterdata/kinds/listen_daten.h"

namespace zv::test
{
namespace
{

struct PruefFall {
    int anzahl;
    const char* text;
    NeuerEintrag erwartet;
};

void PrintTo(const PruefFall& fall, std::ostream* out)
{
    *out << fall.anzahl << " '" << fall.text << "'";
}

class NeuerListeneintrag : public ::testing::TestWithParam<PruefFall>
{
};

TEST_P(NeuerListeneintrag, NimmtNurBisZurGrenzeUndNichtsLeeres)
{
    const ListenArt anreden = anredeListe(); // takes ten entries
    EXPECT_EQ(pruefeNeuenEintrag(anreden, GetParam().anzahl, QString::fromUtf8(GetParam().text)),
              GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, NeuerListeneintrag,
                         ::testing::Values(PruefFall{0, "Frau", NeuerEintrag::Moeglich},
                                           PruefFall{9, " Herr ", NeuerEintrag::Moeglich},
                                           PruefFall{10, "Herr", NeuerEintrag::ListeVoll},
                                           PruefFall{11, "Herr", NeuerEintrag::ListeVoll},
                                           PruefFall{3, "", NeuerEintrag::Leer},
                                           PruefFall{3, " \t ", NeuerEintrag::Leer},
                                           PruefFall{10, "   ", NeuerEintrag::ListeVoll}));

using Listendaten = FirmenDbTest;

// Every customer list reads back what was added, in that order, and deletes exactly the chosen
// row: the same text in another case, the other rows and the other lists stay.
TEST_F(Listendaten, JedeListeLiestSchreibtUndLoeschtNurIhreEigenenZeilen)
{
    const std::vector<ListenArt> listen = {anredeListe(), briefanredeListe(), gruppennamenListe(),
                                           stichwortListe()};
    for (const ListenArt& art : listen) {
        firma.execute(QStringLiteral("DELETE FROM ") + art.tabelle);
    }
    for (const ListenArt& art : listen) {
        for (const QString& text :
             {QStringLiteral("Müller"), QStringLiteral("d'Artagnan"), QStringLiteral("MÜLLER"), art.feld}) {
            speichereEintrag(firma, art, text);
        }
    }
    for (const ListenArt& art : listen) {
        SCOPED_TRACE(art.tabelle.toStdString());
        EXPECT_EQ(leseEintraege(firma, art), (QStringList{"Müller", "d'Artagnan", "MÜLLER", art.feld}));
        loescheZeile(firma, art, leseZeilen(firma, art).front().zeile);
        EXPECT_EQ(leseEintraege(firma, art), (QStringList{"d'Artagnan", "MÜLLER", art.feld}));
    }
    loescheZeile(firma, stichwortListe(), leseZeilen(firma, stichwortListe()).front().zeile);
    EXPECT_EQ(leseEintraege(firma, stichwortListe()), (QStringList{"MÜLLER", "Stichwort"}));
    EXPECT_EQ(leseEintraege(firma, gruppennamenListe()),
              (QStringList{"d'Artagnan", "MÜLLER", "Gruppenname"}));
}

TEST_F(Listendaten, EinZuLangerEintragWirdNichtGeschrieben)
{
    const ListenArt anreden = anredeListe();
    const QStringList vorher = leseEintraege(firma, anreden);
    EXPECT_THROW(speichereEintrag(firma, anreden, QString(anreden.laenge + 1, QLatin1Char('x'))),
                 db::DbError);
    speichereEintrag(firma, anreden, QString(anreden.laenge, QLatin1Char('x')));
    EXPECT_EQ(leseEintraege(firma, anreden), vorher + QStringList{QString(anreden.laenge, QLatin1Char('x'))});
}

} // namespace
} // namespace zv::test
