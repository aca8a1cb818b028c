#pragma once

#include "app/state/firm_settings.h"
#include "app/state/global_state.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "support/firm_fixture.h"

#include <QDate>
#include <QVariant>
#include <memory>
#include <optional>

namespace zv::test
{

// A firm with the German VAT rows 0 "steuerfrei", 1 "nur Steuer", 2 "19 %" and 3 "7 %", a chart of
// accounts of every kind and the cash book's year 2024 open, into which the test books directly.
class AuswertungTest : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        const QString ust =
            QStringLiteral("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, "
                           "In_Hundert) VALUES (?, ?, ?, 0)");
        execute(ust, {"Umsatzsteuer 19 %", "USt", "19,00"});
        execute(ust, {"Umsatzsteuer 7 %", "USt", "7,00"});
        liesSteuersaetze(firmenDB());
        konto(8400, "Erlöse 19 %", "E", 2);
        konto(8300, "Erlöse 7 %", "E", 3);
        konto(8100, "steuerfreie Umsätze", "E", 0);
        konto(4400, "Bürobedarf", "A", 2);
        konto(4530, "Kfz-Kosten", "A", 2);
        konto(410, "Geschäftsausstattung", "L", 2);
        konto(1800, "Privatentnahmen", "P", 0);
        konto(1360, "Geldtransit", "N", 0);
        jahr.emplace(G().DB_Pfad);
        jahr->oeffne(2024);
    }
    void TearDown() override
    {
        jahr.reset();
        FirmTest::TearDown();
    }

    void konto(int nummer, const QString& name, const QString& art, int satz, double privat = 0,
               double nichtAbziehbar = 0)
    {
        execute("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, EA_Konto, Privatanteil, "
                "NichtAbziehbar) VALUES (?, ?, ?, ?, ?, ?)",
                {nummer, name, satz, art, privat, nichtAbziehbar});
    }

    // One booking of the open year (or of `datei`): date, account (Null when invalid), VAT row (Null
    // when negative), gross amount and VAT (Null when empty), direction, place.
    void buche(const QDate& datum, const QVariant& konto, int satz, const QString& betrag,
               const QString& mwst, const QString& einAus, int ort = 5, db::Database* datei = nullptr)
    {
        db::Database& ziel = datei ? *datei : jahr->datenbank();
        ++ident;
        ziel.execute(
            "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Steuersatz, "
            "Betrag, Mwst, Kategorie, Kasse_Bank, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)",
            {datum.toString("dd.MM.yyyy"), QString::number(ident), konto, "Buchung",
             satz < 0 ? QVariant() : QVariant(satz),
             betrag.isEmpty() ? QVariant() : QVariant(betrag.toDouble()),
             mwst.isEmpty() ? QVariant() : QVariant(mwst.toDouble()), ort,
             einAus.isEmpty() ? QVariant() : QVariant(einAus), datum.toString("yyyyMMdd").toInt(),
             datum.toString("yyyyMMdd").toInt(), ident});
    }

    // The worked quarter: income at 19 %, 7 % and tax-free, an expense at 19 %, an asset bought, a
    // private withdrawal and a transfer.
    void bucheQuartal()
    {
        buche({2024, 1, 10}, 8400, 2, "11900.00", "1900.00", "E");
        buche({2024, 2, 3}, 8300, 3, "1070.00", "70.00", "E");
        buche({2024, 2, 20}, 8100, 0, "500.00", "0", "E");
        buche({2024, 3, 1}, 4400, 2, "2380.00", "380.00", "A");
        buche({2024, 3, 5}, 410, 2, "1190.00", "190.00", "A");
        buche({2024, 3, 15}, 1800, 0, "800.00", "", "A");
        buche({2024, 3, 20}, 1360, 0, "5000.00", "", "A");
    }

    std::optional<kasse::Kassenbuchjahr> jahr;
    int ident = 0;
};

// The cash book's commands run without its window: a year of bookings, the booking boxes and the
// commands that `registriere` enters, each called by its name.
class KassenbefehlTest : public AuswertungTest
{
  protected:
    virtual void registriere() = 0;
    void SetUp() override
    {
        AuswertungTest::SetUp();
        G().Kassenjahr = 2024;
        kasse::vergissKassenbefehle();
        registriere();
        maske = std::make_unique<kasse::Buchungsmaske>(firmenDB(), kasse::Buchungsmaske::Art{});
    }
    void TearDown() override
    {
        maske.reset();
        kasse::vergissKassenbefehle();
        AuswertungTest::TearDown();
    }
    void fuehreAus(const char* name)
    {
        const kasse::Kassenbefehl* befehl = kasse::kassenbefehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        kasse::Kassenbuchlage lage{*jahr, firmenDB(), *maske, std::nullopt, nullptr};
        (*befehl)(lage);
    }
    std::unique_ptr<kasse::Buchungsmaske> maske;
};

} // namespace zv::test
