#include "kunden_fixture.h"

#include "masterdata/customers/kunden_speichern.h"
#include "platform/db/recordset/recordset.h"
#include "platform/record/record_session.h"

namespace zv::test
{
namespace
{

using namespace zv::kunden;

Kundeneingabe mit(std::initializer_list<std::pair<int, const char*>> texte)
{
    Kundeneingabe eingabe;
    for (const auto& [box, text] : texte)
        eingabe.texte[std::size_t(box)] = QString::fromUtf8(text);
    return eingabe;
}

TEST(KundenPruefung, NumberAndNameAreNeededEvenWhenOnlyBlanksWereTyped)
{
    struct Fall {
        Kundeneingabe eingabe;
        std::optional<int> box;
    };
    const Fall faelle[] = {
        {mit({}), Kundennummer},
        {mit({{Kundennummer, "   "}, {Name_Firma, "Adler"}}), Kundennummer},
        {mit({{Kundennummer, "7"}, {Name_Firma, "  "}}), Name_Firma},
        {mit({{Kundennummer, "7"}, {Name_Firma, "Adler"}}), std::nullopt},
    };
    for (const Fall& fall : faelle) {
        const std::optional<Ablehnung> ablehnung = pruefeKunde(fall.eingabe);
        ASSERT_EQ(ablehnung.has_value(), fall.box.has_value());
        if (!ablehnung)
            continue;
        EXPECT_EQ(ablehnung->field, *fall.box);
        EXPECT_EQ(ablehnung->text, *fall.box == Kundennummer ? " Zuerst 'Kundennummer eingeben'"
                                                             : " Zuerst 'Firma' oder 'Name' eingeben'");
    }
}

class KundenSpeichern : public KundenTest
{
  protected:
    // A session on the customers with the rules, reading `eingabe` as the boxes.
    std::unique_ptr<record::RecordSession> sitzung()
    {
        auto s = std::make_unique<record::RecordSession>(
            firmenDB(), record::RecordSource{.table = "Kunden_Tabelle", .sort = "[Kundennummer]"}, regeln);
        s->open();
        return s;
    }
    QVariant wert(const QString& sql) { return firmenDB().scalar(sql); }

    Kundeneingabe eingabe;
    Kundenregeln regeln{[this] { return eingabe; }};
};

TEST_F(KundenSpeichern, ANewCustomerIsWrittenTrimmedWithItsEntryDateAndRaisesTheCounter)
{
    const QVariant zaehler = wert("SELECT AktKundenNummer FROM Version_Tabelle");
    auto kunden = sitzung();
    ASSERT_EQ(kunden->add(), record::Outcome::Done);
    eingabe =
        mit({{Kundennummer, " 17 "}, {Name_Firma, "Adler "}, {Ort, "   "}, {LBestellung, "05.06.2017"}});
    eingabe.gesperrt = true;
    ASSERT_EQ(kunden->save(), record::Outcome::Done);
    EXPECT_EQ(wert("SELECT Kundennummer || '|' || Name_Firma FROM Kunden_Tabelle").toString(), "17|Adler");
    EXPECT_FALSE(wert("SELECT Ort FROM Kunden_Tabelle").isValid());
    EXPECT_EQ(wert("SELECT date(LBestellung) FROM Kunden_Tabelle").toString(), "2017-06-05");
    EXPECT_EQ(wert("SELECT Kunde_Sperren FROM Kunden_Tabelle").toInt(), 1);
    EXPECT_TRUE(wert("SELECT Erfassungsdatum FROM Kunden_Tabelle").isValid());
    EXPECT_FALSE(wert("SELECT Letzte_Aenderung FROM Kunden_Tabelle").isValid());
    EXPECT_EQ(wert("SELECT AktKundenNummer FROM Version_Tabelle").toLongLong(), zaehler.toLongLong() + 1);
    EXPECT_EQ(regeln.gespeicherteNummer(), "17");
    EXPECT_FALSE(kunden->lastRefusal());
}

TEST_F(KundenSpeichern, ARefusedCustomerIsNamedAndNothingIsWritten)
{
    auto kunden = sitzung();
    ASSERT_EQ(kunden->add(), record::Outcome::Done);
    eingabe = mit({{Kundennummer, "17"}});
    EXPECT_EQ(kunden->save(), record::Outcome::Refused);
    EXPECT_EQ(kunden->lastRefusal()->text, " Zuerst 'Firma' oder 'Name' eingeben'");
    EXPECT_EQ(wert("SELECT count(*) FROM Kunden_Tabelle").toInt(), 0);
}

TEST_F(KundenSpeichern, ARenumberedCustomerTakesHisContactsAlongAndIsShownAgain)
{
    kunde("1", "Adler");
    kunde("2", "Berger");
    firmenDB().execute("INSERT INTO Kontakte_Tabelle (Datensatz_IdentNr) VALUES ('2')");
    auto kunden = sitzung();
    kunden->next();
    regeln.bearbeitungBeginnt(kunden->recordset().field(Kundennummer).toString());
    ASSERT_EQ(kunden->edit(), record::Outcome::Done);
    eingabe = mit({{Kundennummer, "0"}, {Name_Firma, "Berger"}});
    ASSERT_EQ(kunden->save(), record::Outcome::Done);
    EXPECT_EQ(wert("SELECT Datensatz_IdentNr FROM Kontakte_Tabelle").toString(), "0");
    EXPECT_EQ(kunden->recordset().field(Name_Firma).toString(), "Berger"); // now first in number order
    EXPECT_TRUE(wert("SELECT Letzte_Aenderung FROM Kunden_Tabelle WHERE Kundennummer = '0'").isValid());
}

} // namespace
} // namespace zv::test
