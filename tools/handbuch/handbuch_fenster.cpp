#include "handbuch/handbuch_fenster.h"

#include "documents/documents_registration.h"
#include "handbuch/probefirma.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <vector>

namespace zv::handbuch
{
namespace
{

void lassEreignisseLaufen()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

QSet<QWidget*> offeneFenster()
{
    QSet<QWidget*> offen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMenu*>(w))
            offen.insert(w);
    }
    return offen;
}

// Runs `ausloesen`, which opens a window, and hands that window to `danach`: a modal dialog while
// its own answer runs, a window of its own once the command is done (closed again afterwards).
bool neuesFenster(const std::function<void()>& ausloesen, const Ansehen& danach)
{
    const QSet<QWidget*> vorher = offeneFenster();
    bool gesehen = false;
    {
        ui::ModalResponder antworten;
        antworten.next([&](QDialog& d) {
            gesehen = true;
            lassEreignisseLaufen();
            danach(d);
        });
        ausloesen();
        lassEreignisseLaufen();
        if (!gesehen) {
            for (QWidget* w : offeneFenster()) {
                if (vorher.contains(w))
                    continue;
                gesehen = true;
                QPointer<QWidget> fenster(w);
                danach(*w);
                if (fenster)
                    fenster->close();
                lassEreignisseLaufen();
                break;
            }
        }
    }
    return gesehen;
}

// A command of a window's menus, by the name of its action.
std::function<void()> befehl(QWidget& fenster, const char* name)
{
    return [&fenster, name] {
        if (QAction* a = fenster.findChild<QAction*>(QString::fromUtf8(name)))
            a->trigger();
    };
}

// The window a main-menu command opens.
std::function<bool(Probefirma&, const Ansehen&)> hauptmenue(const char* name)
{
    return
        [name](Probefirma& f, const Ansehen& a) { return neuesFenster(befehl(f.hauptfenster(), name), a); };
}

// The window a command of the cash book opens.
std::function<bool(Probefirma&, const Ansehen&)> kassenbuch(const char* name)
{
    return [name](Probefirma& f, const Ansehen& a) {
        bool innen = false;
        const bool kasse = neuesFenster(befehl(f.hauptfenster(), "mnuKasse"),
                                        [&](QWidget& k) { innen = neuesFenster(befehl(k, name), a); });
        return kasse && innen;
    };
}

struct Oeffner {
    const char* id;
    std::function<bool(Probefirma&, const Ansehen&)> oeffne;
};

const std::vector<Oeffner>& tabelle()
{
    static const std::vector<Oeffner> oeffner = {
        {"hauptfenster",
         [](Probefirma& f, const Ansehen& a) {
             lassEreignisseLaufen();
             a(f.hauptfenster());
             return true;
         }},
        {"artikel", hauptmenue("mnuArtikel")},
        {"lieferanten", hauptmenue("mnuLieferant")},
        {"mitarbeiter", hauptmenue("mnuStammVerkäufer")},
        {"kontakte", hauptmenue("mnuKundeKontaktInp")},
        {"beleg",
         [](Probefirma& f, const Ansehen& a) {
             return neuesFenster(
                 [&f] {
                     oeffneGespeichertenBeleg(&f.hauptfenster(), Belegoeffnung::Bearbeiten, 2,
                                              QString::fromLatin1(Probefirma::Rechnungsnummer));
                 },
                 a);
         }},
        {"rechnungen", hauptmenue("mnuVendrakView1")},
        {"zahlungen", hauptmenue("mnuVendrakEingang")},
        {"mahnungen", hauptmenue("mnuVendrakMahnung")},
        {"bestellung", hauptmenue("LftBestellInp")},
        {"etiketten", hauptmenue("mnuWorkEtk")},
        {"brief", hauptmenue("mnuWorkBriefe1")},
        {"kassenbuch", hauptmenue("mnuKasse")},
        {"umbuchung", kassenbuch("mnuDateiUmbuchung")},
        {"rechnungsuebernahme", kassenbuch("mnuDatenRechn1")},
        {"sachkonten", hauptmenue("mnuStammKonten")},
        {"anlagen", kassenbuch("mnuStammAnlagen")},
        {"abschluss", kassenbuch("mnuDateiAbschreibung")},
        {"ustva", kassenbuch("mnuStatList3")},
        {"euer", kassenbuch("mnuStatList4")},
        {"sepa", hauptmenue("mnuVendrakDTA")},
        {"import", hauptmenue("mnuKunImp12")},
        {"designer", hauptmenue("mnuVendrakFormDesign")},
        {"firmendaten", hauptmenue("mnuStammFirma")},
        {"steuersaetze", hauptmenue("mnuWorkUmsatz")},
        {"nummernkreise", hauptmenue("mnuStammReNummer")},
    };
    return oeffner;
}

} // namespace

QStringList fensterIds()
{
    QStringList ids;
    for (const Oeffner& o : tabelle())
        ids << QString::fromLatin1(o.id);
    return ids;
}

bool zeigeFenster(Probefirma& firma, const QString& id, const Ansehen& ansehen)
{
    for (const Oeffner& o : tabelle()) {
        if (id == QLatin1String(o.id))
            return o.oeffne(firma, ansehen);
    }
    return false;
}

} // namespace zv::handbuch
