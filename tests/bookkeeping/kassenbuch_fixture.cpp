/*
 * Drives the cash book window with key strokes, focus changes and mouse clicks, and reads back the
 * rows that end up in the year file. SetUp fills the firm database before a window exists; oeffne
 * then creates the window in fenster, which the typing helpers and buchungen use without checking
 * it. buchungenIn takes a path instead, so it also works after schliesse, when it opens the file
 * itself.
 */
#include "kassenbuch_fixture.h"

#include "app/state/global_state.h"
#include "platform/db/database/database.h"

#include <QPushButton>
#include <QTest>

namespace zv::kasse
{

void KassenbuchTest::SetUp()
{
    zv::test::FirmTest::SetUp();
    // The accounts below refer to this rate by its row number 2, not by its percentage.
    execute(QStringLiteral("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) "
                           "VALUES ('voll', '19 %', '19,00', 0)"));
    const QString konto = QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, "
                                         "Buchungstext, EA_Konto, Kategorie1) VALUES (?, ?, ?, ?, ?, ?)");
    execute(konto, {4400, QStringLiteral("Bürobedarf"), 2, QStringLiteral("Büromaterial"),
                    QStringLiteral("A"), QStringLiteral("Papier")});
    execute(konto,
            {8400, QStringLiteral("Erlöse"), 2, QStringLiteral("Verkauf"), QStringLiteral("E"), QVariant()});
    execute(konto,
            {1360, QStringLiteral("Geldtransit"), QVariant(), QVariant(), QStringLiteral("N"), QVariant()});
}

void KassenbuchTest::TearDown()
{
    // The window holds its year file open, so it goes before the base fixture tears down.
    fenster.reset();
    zv::test::FirmTest::TearDown();
}

KontoInp& KassenbuchTest::oeffne(int jahr)
{
    // The new window is built before the assignment destroys the old one, so a window still open
    // holds its file during the construction.
    fenster = std::make_unique<KontoInp>(nullptr, jahr);
    fenster->show();
    fenster->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    return *fenster;
}

void KassenbuchTest::schliesse()
{
    fenster->close();
    fenster.reset();
}

void KassenbuchTest::tippe(int feld, const QString& eingabe)
{
    QLineEdit* box = text(feld);
    box->setFocus();
    // With the old content selected, the first key replaces it; an empty eingabe sends no key and
    // leaves the content as it was.
    box->selectAll();
    QTest::keyClicks(box, eingabe);
    QTest::keyClick(box, Qt::Key_Tab);
}

void KassenbuchTest::bucheNeu(const QString& datum, const QString& konto, const QString& betrag, int ort)
{
    tippe(maskenfeld::Datum, datum);
    fenster->maske()->Text2()->setFocus();
    QTest::keyClicks(fenster->maske()->Text2(), konto);
    QTest::keyClick(fenster->maske()->Text2(), Qt::Key_Tab);
    tippe(maskenfeld::Betrag, betrag);
    liste(maskenfeld::Ort)->setCurrentIndex(ort);
    QTest::mouseClick(fenster->SaveButton(), Qt::LeftButton);
}

QStringList KassenbuchTest::buchungenIn(const QString& pfad)
{
    // Read through the window's own connection when it holds that year (it holds it exclusively).
    const bool gehalten = fenster && fenster->jahr().offen() && fenster->jahr().pfad() == pfad;
    // Declared outside the branch because the reference datenbank below may point into it until
    // the function returns.
    std::optional<db::Database> eigene;
    if (!gehalten)
        eigene = db::Database::open(pfad);
    db::Database& datenbank = gehalten ? fenster->jahr().datenbank() : *eigene;
    QStringList zeilen;
    for (const db::Row& row :
         datenbank.query(QStringLiteral("SELECT Ident_Nr, Belegdatum, Belegnummer, Afa_Konto, Steuersatz, "
                                        "Betrag, Mwst, Kasse_Bank, Ein_Aus "
                                        "FROM EinAus_Tabelle ORDER BY Ident_Nr"))) {
        QStringList werte;
        // NULL gets a text of its own, so that an expectation can tell it from an empty string.
        for (const QVariant& wert : row.values)
            werte << (wert.isNull() ? QStringLiteral("<null>") : wert.toString());
        zeilen << werte.join(QLatin1Char('|'));
    }
    return zeilen;
}

QStringList KassenbuchTest::buchungen()
{
    return buchungenIn(fenster->jahr().pfad());
}

} // namespace zv::kasse
