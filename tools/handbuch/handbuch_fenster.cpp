#include "handbuch/handbuch_fenster.h"

#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "documents/documents_registration.h"
#include "handbuch/fenstertexte.h"
#include "handbuch/probefirma.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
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

// One opening: the sample firm, who looks at the window at the end and who at the windows on the way.
struct Lauf {
    Probefirma& firma;
    const Ansehen& ansehen;
    const Ansehen& unterwegs;
};

// The answer to a dialog on the way to the window (a file chosen, a selection confirmed).
using Vorab = std::function<void(QDialog&, Lauf&)>;

// Runs `ausloesen`, which opens a window, and hands that window to `danach`: a modal dialog while
// its own answer runs, a window of its own once the command is done (closed again afterwards). The
// dialogs that come up before it are answered by `vorab`, in order.
bool neuesFenster(Lauf& lauf, const std::function<void()>& ausloesen, const std::vector<Vorab>& vorab,
                  const Ansehen& danach)
{
    const QSet<QWidget*> vorher = offeneFenster();
    bool gesehen = false;
    {
        ui::ModalResponder antworten;
        for (const Vorab& v : vorab) {
            antworten.next([&lauf, v](QDialog& d) {
                lassEreignisseLaufen();
                if (lauf.unterwegs)
                    lauf.unterwegs(d);
                v(d, lauf);
            });
        }
        // Once a window of its own was looked at, a dialog of its closing is only rejected.
        antworten.next([&](QDialog& d) {
            if (gesehen)
                return;
            gesehen = true;
            // A report window maximises itself when it runs modally, which the answer stands in for.
            if (d.inherits("zv::ReportWindow") && d.screen()) {
                d.setWindowState(d.windowState() | Qt::WindowMaximized);
                d.setGeometry(d.screen()->availableGeometry());
            }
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
                lassEreignisseLaufen();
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

// A command of a window's menus by the name of its action, else the registered window of the name.
std::function<void()> befehl(QWidget& fenster, const char* name)
{
    return [&fenster, name] {
        if (QAction* a = fenster.findChild<QAction*>(QString::fromUtf8(name)))
            a->trigger();
        else
            openWindow(QString::fromUtf8(name), &fenster);
    };
}

using Oeffnung = std::function<bool(Lauf&)>;

// What is done to the window before it is looked at.
using Vorbereitung = std::function<void(QWidget&)>;

// The window a main-menu command opens.
Oeffnung hauptmenue(const char* name, std::vector<Vorab> vorab = {}, Vorbereitung vorbereiten = {})
{
    return [name, vorab, vorbereiten](Lauf& l) {
        return neuesFenster(l, befehl(l.firma.hauptfenster(), name), vorab, [&](QWidget& w) {
            if (vorbereiten) {
                vorbereiten(w);
                lassEreignisseLaufen();
            }
            l.ansehen(w);
        });
    };
}

// A click of the left mouse button at a point of the window, on the widget there.
void klickeBei(QWidget& fenster, QPoint punkt)
{
    QWidget* ziel = fenster.childAt(punkt);
    if (!ziel)
        return;
    const QPointF innen = ziel->mapFrom(&fenster, punkt);
    const QPointF global = fenster.mapToGlobal(punkt);
    QMouseEvent druck(QEvent::MouseButtonPress, innen, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, innen, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

// The window a command of the cash book opens.
Oeffnung kassenbuch(const char* name, std::vector<Vorab> vorab = {})
{
    return [name, vorab](Lauf& l) {
        bool innen = false;
        const bool kasse = neuesFenster(l, befehl(l.firma.hauptfenster(), "mnuKasse"), {}, [&](QWidget& k) {
            if (l.unterwegs)
                l.unterwegs(k);
            innen = neuesFenster(l, befehl(k, name), vorab, l.ansehen);
        });
        return kasse && innen;
    };
}

// Clicks the button of the caption ("&" left out) of a dialog on the way.
Vorab klicke(const char* beschriftung)
{
    return [beschriftung](QDialog& d, Lauf&) {
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            if (wieGezeigt(b->text()) == QString::fromUtf8(beschriftung) && b->isVisible() &&
                b->isEnabled()) {
                b->click();
                return;
            }
        }
    };
}

// Chooses a file of the sample firm's folders in the program's or the report engine's file dialog.
Vorab waehleDatei(std::function<QString(Probefirma&)> pfad)
{
    return [pfad](QDialog& d, Lauf& l) {
        if (auto* dialog = qobject_cast<frmDlgOpen*>(&d)) {
            dialog->Text1->setText(pfad(l.firma));
            dialog->OpenButton->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(&d)) {
            const QFileInfo datei(pfad(l.firma));
            dialog->setDirectory(datei.absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(datei.fileName());
            lassEreignisseLaufen();
            static_cast<QDialog*>(dialog)->accept();
        }
    };
}

struct Oeffner {
    const char* id;
    Oeffnung oeffne;
};

const std::vector<Oeffner>& tabelle()
{
    static const std::vector<Oeffner> oeffner = {
        {"hauptfenster",
         [](Lauf& l) {
             lassEreignisseLaufen();
             l.ansehen(l.firma.hauptfenster());
             return true;
         }},
        {"artikel", hauptmenue("mnuArtikel")},
        {"lieferanten", hauptmenue("mnuLieferant")},
        {"mitarbeiter", hauptmenue("mnuStammVerkäufer")},
        {"kontakte", hauptmenue("mnuKundeKontaktInp")},
        {"beleg",
         [](Lauf& l) {
             return neuesFenster(
                 l,
                 [&l] {
                     oeffneGespeichertenBeleg(&l.firma.hauptfenster(), Belegoeffnung::Bearbeiten, 2,
                                              QString::fromLatin1(Probefirma::Rechnungsnummer));
                 },
                 {}, l.ansehen);
         }},
        {"rechnungen", hauptmenue("mnuVendrakView1", {klicke("Überblick")})},
        {"zahlungen", hauptmenue("mnuVendrakEingang")},
        {"mahnungen", hauptmenue("mnuVendrakMahnung")},
        {"bestellung", hauptmenue("LftBestellInp")},
        {"etiketten", hauptmenue("mnuWorkEtk")},
        // A letter begun, as a user types it; closed again without the question whether to save it.
        {"brief", hauptmenue("mnuWorkBriefe1", {},
                             [](QWidget& w) {
                                 // The page: the largest text box shown.
                                 QTextEdit* text = nullptr;
                                 for (QTextEdit* t : w.findChildren<QTextEdit*>()) {
                                     const auto flaeche = [](const QWidget* x) {
                                         return x->width() * x->height();
                                     };
                                     if (t->isVisible() && (!text || flaeche(t) > flaeche(text)))
                                         text = t;
                                 }
                                 if (!text)
                                     return;
                                 text->insertPlainText(QStringLiteral(
                                     "Sehr geehrte Damen und Herren,\n\nvielen Dank für Ihren Auftrag. Die "
                                     "bestellten Winkelverbinder liefern wir Ihnen in der nächsten Woche.\n\n"
                                     "Mit freundlichen Grüßen\n\nAnna Lorenz"));
                                 text->document()->setModified(false);
                             })},
        {"kassenbuch", hauptmenue("mnuKasse")},
        {"umbuchung", kassenbuch("mnuDateiUmbuchung")},
        {"rechnungsuebernahme", kassenbuch("mnuDatenRechn1", {klicke("Überblick")})},
        {"sachkonten", hauptmenue("mnuStammKonten")},
        {"anlagen", kassenbuch("mnuStammAnlagen")},
        {"abschluss", kassenbuch("mnuDateiAbschreibung")},
        {"ustva", kassenbuch("mnuStatList3", {klicke("OK")})},
        {"euer", kassenbuch("mnuStatList4", {klicke("OK")})},
        {"sepa", hauptmenue("mnuVendrakDTA")},
        {"import", hauptmenue("mnuKunImp12", {waehleDatei([](Probefirma& f) { return f.importdatei(); })})},
        // The invoice form with its table of positions chosen, so that its properties show.
        {"designer", hauptmenue("mnuVendrakFormDesign", {waehleDatei([](Probefirma&) {
                                    return QDir(G().AppPfad).filePath(QStringLiteral("Rechnung1.lst"));
                                })},
                                [](QWidget& w) { klickeBei(w, QPoint(560, 500)); })},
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

bool zeigeFenster(Probefirma& firma, const QString& id, const Ansehen& ansehen, const Ansehen& unterwegs)
{
    for (const Oeffner& o : tabelle()) {
        if (id == QLatin1String(o.id)) {
            Lauf lauf{firma, ansehen, unterwegs};
            return o.oeffne(lauf);
        }
    }
    return false;
}

} // namespace zv::handbuch
