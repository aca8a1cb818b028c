/*
 * Puts the customer record half on a test firm: the fixed lists are filled once the firm fixture
 * is up, customers are inserted by SQL, and oeffne loads the firm settings before it opens the
 * customers and shows the window. Rows a test wants to see at opening go in before oeffne, and
 * tippe needs the half that oeffne creates.
 */
#include "kunden_fixture.h"

#include "app/state/fixed_lists.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace zv::test
{

void KundenTest::SetUp()
{
    FirmTest::SetUp();
    fuelleFesteListen(G());
}

void KundenTest::TearDown()
{
    // The half is destroyed before the firm fixture is torn down, so it does not outlive the state
    // it works on.
    maske.reset();
    FirmTest::TearDown();
}

void KundenTest::kunde(const QString& nummer, const QString& name, const QString& vorname, const QString& ort)
{
    firmenDB().execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Ort, Kunde_Sperren) "
                       "VALUES (?, ?, ?, ?, 0)",
                       {nummer, name, vorname, ort});
}

void ladeFirmendaten(CustomerRecordHalf& halb)
{
    halb.InitDaten_Kunden(ladeFirmeneinstellungen(*G().FirmenDB, alleFirmenteile()).listen);
}

void KundenTest::oeffne()
{
    maske = std::make_unique<KundenMaske>();
    // Connected before oeffneKunden, so the count given at opening is caught as well.
    QObject::connect(maske.get(), &CustomerRecordHalf::recordCountTextChanged,
                     [this](const QString& text) { dsatzText = text; });
    ladeFirmendaten(*maske);
    maske->oeffneKunden();
    maske->show();
    maske->activateWindow();
    QApplication::processEvents();
}

void KundenTest::tippe(int box, const QString& text, bool verlassen)
{
    QWidget* widget = maske->Text1(box);
    widget->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(widget, text);
    if (verlassen) {
        QTest::keyClick(widget, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

} // namespace zv::test
