#include "kunden_fixture.h"

#include "app/fixed_lists.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

namespace zv::test
{

void KundenTest::SetUp()
{
    resetGlobalState();
    Fuelle_Feste_Listen(G());
    G().AppPfad = folder.path();
    G().FirmenDB = schema::createFirmDatabase(folder.file("Firma.mdb"));
    G().DB_Offen = true;
}

void KundenTest::TearDown()
{
    maske.reset();
    resetGlobalState();
}

void KundenTest::kunde(const QString& nummer, const QString& name, const QString& vorname, const QString& ort)
{
    firmenDB().execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Ort, Kunde_Sperren) "
                       "VALUES (?, ?, ?, ?, 0)",
                       {nummer, name, vorname, ort});
}

void ladeFirmendaten(CustomerRecordHalf& halb)
{
    halb.InitDaten_Kunden(Lade_Firmeneinstellungen(*G().FirmenDB, Alle_Firmenteile()).listen);
}

void KundenTest::oeffne()
{
    maske = std::make_unique<KundenMaske>();
    ladeFirmendaten(*maske);
    maske->Oeffne_Kunden();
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

void beimNaechstenDialog(std::function<void(QDialog*)> aktion)
{
    // Waits for the dialog: work done while it is being built may run the event loop before it shows.
    auto versuch = std::make_shared<std::function<void(int)>>();
    *versuch = [aktion = std::move(aktion), versuch](int rest) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            aktion(dialog);
            *versuch = nullptr;
            return;
        }
        if (rest == 0) {
            ADD_FAILURE() << "no modal dialog";
            *versuch = nullptr;
            return;
        }
        QTimer::singleShot(10, [versuch, rest] {
            if (*versuch) {
                (*versuch)(rest - 1);
            }
        });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(500); });
}

} // namespace zv::test
