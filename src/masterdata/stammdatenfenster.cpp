/*
 * Carries a master-data record dialog from building to closing. The menus, toolbar and browsing
 * keys all feed one command table, whose runner wraps the commands. Key events arrive through a
 * filter on the application and are offered first to the browsing keys, then to the entry boxes.
 * rowInHand() decides which half of the window can be used: boxes with save and cancel, or
 * toolbar, menus and quick search. baueLeisten must run before the functions that fill menus and
 * toolbar or build the main column, because they use the bars it creates.
 */
#include "masterdata/stammdatenfenster.h"

#include "app/address_label.h"
#include "app/firm_session.h"
#include "app/frmKalender.h"
#include "app/global_state.h"
#include "app/main_toolbar.h"
#include "app/nicht_verfuegbar.h"
#include "app/window_registry.h"
#include "masterdata/fenster_oeffnen.h"
#include "masterdata/masterdata_kind.h"
#include "masterdata/row_selection.h"
#include "platform/db/database.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_dialog.h"
#include "platform/ui/record_editor_fields.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace zv
{

namespace
{
void stammdatenHinweis(const QString& text)
{
    ui::showMessage({.text = text, .icon = ui::MessageIcon::Information});
}

// Puts the kind's address into the boxes before the base class receives them. Only a pointer is
// stored, so the kind must outlive the window.
Satzformular::Boxen mitArt(Satzformular::Boxen boxen, const MasterDataKind& art)
{
    boxen.art = &art;
    return boxen;
}
} // namespace

// Base classes are initialised before members, so kind_ is not bound yet when Satzformular is
// built; the parameter is used there instead.
Stammdatenfenster::Stammdatenfenster(QWidget* parent, const MasterDataKind& kind, Boxen boxen)
    : QDialog(parent), Satzformular(static_cast<QWidget&>(*this), mitArt(std::move(boxen), kind)),
      kind_(kind), listLabel1_(new report::ReportControl(this))
{
}

Stammdatenfenster::~Stammdatenfenster()
{
    // Takes off the filter that fuelleSchnellsuche installs on the application; Qt ignores the
    // call if it was never installed.
    qApp->removeEventFilter(this);
}

// ---- Building ----

void Stammdatenfenster::baueBeschrifteteBoxen()
{
    // One slot per box, null until a label is made. With 10 boxes and 8 captions, boxes 8 and 9
    // keep a null label, as does a box whose caption is empty.
    beschriftungen_.assign(std::size_t(boxen_.anzahl), nullptr);
    baueBoxen([this](int box, QWidget* widget) {
        const QString text =
            std::size_t(box) < kind_.captions.size() ? kind_.captions[std::size_t(box)] : QString();
        if (text.isEmpty()) {
            return;
        }
        auto* label = new QLabel(text, this);
        // The buddy lets a mnemonic in the caption move the focus to the box.
        label->setBuddy(widget);
        beschriftungen_[std::size_t(box)] = label;
    });
}

Feldwidgets Stammdatenfenster::feldwidgets(int festBis, const std::vector<QWidget*>& weitere) const
{
    // Numbers from boxen_.anzahl on count into the additional widgets: with 20 boxes, box 22 is
    // weitere[2], and at() throws beyond the last one. The list is captured by copy so that it
    // outlives this call, but the functions also hold this and must not be used after the window
    // is gone.
    return {.box = [this, weitere](int box) -> QWidget* {
                return box < boxen_.anzahl ? boxes_.at(std::size_t(box))
                                           : weitere.at(std::size_t(box - boxen_.anzahl));
            },
            .label = [this](int box) { return Beschriftung(box); },
            .festBis = festBis};
}

void Stammdatenfenster::baueLeisten()
{
    menuBar_ = new QMenuBar(this);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    commands().setRunner([this](const QString& name, const std::function<void()>& befehl) {
        // A command passes over errors of its own; the operation it runs reports its errors itself.
        try {
            befehl();
        } catch (...) {
        }
        // Reached after a failed command as well, since its exception ends in the catch above. The
        // two leaving commands are exempt, and the visibility test covers a window that has been
        // hidden meanwhile.
        if (name != QLatin1String("EndKey") && name != QLatin1String("mnuBeenden") && isVisible()) {
            setFocus();
        }
    });
}

void Stammdatenfenster::baueSatzmenue(const QString& menue, const QString& titel,
                                      std::function<void()> sortieren, std::function<void()> ueberblick)
{
    // Each action name is the menu's name plus a suffix, so a menu named "M" gets "MAdd", "MEdit"
    // and so on. The titles are decoded as UTF-8 because they contain umlauts.
    const auto punkt = [&menue](const char* name, const char* text, std::function<void()> befehl) {
        return ui::CommandEntry{menue + QLatin1String(name), QString::fromUtf8(text), std::move(befehl)};
    };
    commands().addMenu(
        *menuBar_, menue, titel,
        {punkt("Add", "&Hinzufügen", [this] { AddDaten(); }),
         punkt("Edit", "Ä&ndern", [this] { EditDaten(); }), punkt("Del", "&Löschen", [this] { DelDaten(); }),
         punkt("Sort", "Sortieren", std::move(sortieren)), punkt("View", "Überblick", std::move(ueberblick)),
         punkt("First", "Erster Datensatz", [this] { FirstDaten(); }),
         punkt("Prev", "Vorheriger Datensatz", [this] { PrevDaten(); }),
         punkt("Next", "Nächster Datensatz", [this] { NextDaten(); }),
         punkt("Last", "Letzter Datensatz", [this] { LastDaten(); })},
        1);
}

void Stammdatenfenster::baueDruckmenue(const QString& vorsilbe, const std::array<int, 3>& nummern)
{
    druckVorsilbe_ = vorsilbe;
    // The three numbers belong to labels, lists and forms in this order: {4, 5, 6} names the list
    // item "mnuFormPrint5". Swapping them would change the names under which the commands are
    // found.
    const auto punkt = [&nummern](std::size_t i) { return QStringLiteral("mnuFormPrint%1").arg(nummern[i]); };
    commands().addMenu(*menuBar_, QStringLiteral("mnuForm"), QStringLiteral("&Formulare"),
                       {{punkt(0), QStringLiteral("Etiketten"), [this] { Etiketten_Auswahl(); }},
                        {punkt(1), QStringLiteral("Listen"), [this] { Listen_Auswahl(); }},
                        {punkt(2), QStringLiteral("Formulare"), [this] { Formular_Auswahl(); }}},
                       1);
}

void Stammdatenfenster::fuelleWerkzeugleiste(const Werkzeuge& werkzeuge)
{
    const auto knopf = [this](const char* name, const char* tip, std::function<void()> befehl) {
        // The same key names the action and picks its picture, so renaming a button affects both,
        // as well as the key bindings below.
        const QString schluessel = QString::fromLatin1(name);
        return ui::CommandEntry{schluessel, QString::fromUtf8(tip), std::move(befehl),
                                werkzeugknopfBild(schluessel, style())};
    };
    std::vector<ui::CommandEntry> knoepfe{knopf("AddKey", "Datensatz hinzufügen", [this] { AddDaten(); }),
                                          knopf("EditKey", "Datensatz ändern", [this] { EditDaten(); }),
                                          knopf("DelKey", "Datensatz löschen", [this] { DelDaten(); }),
                                          {}};
    if (werkzeuge.suchen) {
        knoepfe.push_back(knopf("SeekKey", "Datensatz suchen", werkzeuge.suchen));
    }
    knoepfe.insert(knoepfe.end(), {knopf("SortKey", "Daten sortieren nach...", werkzeuge.sortieren),
                                   knopf("ViewKey", "Überblick", werkzeuge.ueberblick),
                                   {},
                                   knopf("EtikettKey", "Etikett drucken", werkzeuge.etikett),
                                   {},
                                   knopf("DatumKey", "Kalender einblenden",
                                         [this] { oeffneOderMelde(QStringLiteral("frmKalender"), {}); }),
                                   {},
                                   knopf("FirstKey", "Erster Datensatz", [this] { FirstDaten(); }),
                                   knopf("PrevKey", "Vorheriger Datensatz", [this] { PrevDaten(); }),
                                   knopf("NextKey", "Nächster Datensatz", [this] { NextDaten(); }),
                                   knopf("LastKey", "Letzter Datensatz", [this] { LastDaten(); }),
                                   {},
                                   knopf("EndKey", "Zurück zum Hauptmenü", [this] { close(); })});
    // Appended last, so that showing or hiding it does not shift the other buttons.
    if (werkzeuge.sucheBeenden) {
        knoepfe.insert(knoepfe.end(), {{}, knopf("BreakKey", "Suche beenden", werkzeuge.sucheBeenden)});
    }
    commands().fillToolbar(*toolbar_, knoepfe);
    // The action can be looked up only once fillToolbar has run. It starts hidden, and
    // searchModeSwitched shows it while a search is on.
    if (werkzeuge.sucheBeenden) {
        commands().action(QStringLiteral("BreakKey"))->setVisible(false);
    }
    // The keys are bound to the names of the toolbar commands, so Page Down does the same as the
    // NextKey button. eventFilter passes them on through windowKey.
    for (const auto& [taste, befehl] :
         {std::pair{Qt::Key_Home, "FirstKey"}, std::pair{Qt::Key_PageUp, "PrevKey"},
          std::pair{Qt::Key_PageDown, "NextKey"}, std::pair{Qt::Key_End, "LastKey"}}) {
        commands().bindKey(taste, QString::fromLatin1(befehl));
    }
}

void Stammdatenfenster::fuelleSchnellsuche()
{
    fuelleSchnellsuchfelder();
    // On the application the filter sees the events of every widget in the program, which is why
    // eventFilter first sorts out those of other windows.
    qApp->installEventFilter(this);
}

QVBoxLayout* Stammdatenfenster::baueHauptspalte(int abstand)
{
    // Passing the dialog makes this its top-level layout. A widget takes only one, so this is
    // called once per window.
    auto* spalte = new QVBoxLayout(this);
    spalte->setMenuBar(menuBar_);
    spalte->setSpacing(abstand);
    spalte->addWidget(toolbar_);
    return spalte;
}

void Stammdatenfenster::behalteGroesseVerborgen()
{
    Satzformular::behalteGroesseVerborgen({toolbar_});
}

// ---- Display ----

void Stammdatenfenster::zeigeFelder(const std::function<QString(int box, const QVariant& wert)>& text)
{
    // Needs an open session. A null or invalid value leaves its box untouched, so the boxes have
    // to be emptied before another row is shown, or the text of the previous row would remain.
    db::Recordset& rs = session()->recordset();
    for (int box = 0; box < boxen_.anzahl; ++box) {
        const QVariant wert = rs.field(kind_.fieldName(box));
        if (wert.isValid() && !wert.isNull()) {
            setBoxText(box, text(box, wert));
        }
    }
}

QString Stammdatenfenster::aktuelleNummer() const
{
    // The row is tested first because the key can only be read from a current row; the empty text
    // then stands for no record.
    return hasCurrentRow() ? session()->recordset().field(kind_.keyField).toString() : QString();
}

void Stammdatenfenster::showMode()
{
    // One flag drives both halves, so that exactly one of them is on. The call has to follow each
    // change of the mode.
    const bool bearbeiten = rowInHand();
    for (QWidget* box : boxes_) {
        box->setEnabled(bearbeiten);
    }
    toolbar_->setVisible(!bearbeiten);
    elasticOne6_->setVisible(!bearbeiten);
    emailButton_->setVisible(!bearbeiten);
    // Each name is looked up and used at once, so these menus must be in the command table before
    // the mode is first shown.
    for (const QString& menue : boxen_.menues) {
        commands().action(menue)->setEnabled(!bearbeiten);
    }
    saveButton_->setVisible(bearbeiten);
    cancelButton_->setVisible(bearbeiten);
}

void Stammdatenfenster::searchModeSwitched(bool on)
{
    // The end of a search stands on the toolbar while the window searches.
    if (QAction* ende = commands().action(QStringLiteral("BreakKey"))) {
        ende->setVisible(on);
    }
}

void Stammdatenfenster::focusFirstBox()
{
    boxes_.at(std::size_t(boxen_.ersteBox))->setFocus();
}

// ---- Commands ----

void Stammdatenfenster::oeffneOderMelde(const QString& fenster, const QString& fehltText)
{
    // The calendar is run here as a modal dialog and needs no fehltText; other names go to
    // oeffneFenster.
    if (fenster != QLatin1String("frmKalender")) {
        oeffneFenster(fenster, this, fehltText);
        return;
    }
    ui::runTrapped([this] {
        // The calendar lives on the stack and is destroyed as soon as its modal run returns.
        frmKalender kalender(this);
        ui::execModal(kalender);
    });
}

void Stammdatenfenster::Print_Adressetikett()
{
    // Without a session a null record set is handed on.
    druckeAdressetikett(*listLabel1_, this, session() ? session()->recordsetOrNull() : nullptr,
                        boxen_.anzahl);
}

void Stammdatenfenster::druckdialog(const QString& fenster)
{
    ui::runTrapped([&] {
        // The firm is checked first because the query below runs in that firm's database.
        if (!requireFirm()) {
            return;
        }
        // Probes for a single row instead of counting: an empty table yields an invalid value, and
        // the hint is shown instead of the print window.
        if (!firmenDatenbank()
                 .scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(kind_.table))
                 .isValid()) {
            stammdatenHinweis(QStringLiteral("Noch kein Datensatz eingegeben"));
            return;
        }
        // The key has to be in the global state before the window opens, since the print windows
        // read it from there.
        RowSelection::current(kind_, aktuelleNummer()).handOver();
        oeffneOderMelde(fenster, QString::fromUtf8(nichtVerfuegbar::Formulardruck));
    });
}

// ---- Entry keys ----

bool Stammdatenfenster::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type typ = event->type();
    // The filter is called for each event in the program, so everything but the three types of
    // interest leaves here at once.
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::FocusOut) {
        return QDialog::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets in other top-level windows, such as the calendar opened from here, keep their keys.
    if (!widget || widget->window() != this) {
        return QDialog::eventFilter(watched, event);
    }
    // Browsing keys act on release, and only while the session browses and neither edit flag is
    // set. With a record being entered, the same keys go on to the box handling below.
    if (typ == QEvent::KeyRelease && session() && session()->browsing() && !G().Neu_Modus &&
        !G().Edit_Modus && windowKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    const int box = boxOf(watched);
    if (box == -1) {
        return QDialog::eventFilter(watched, event);
    }
    return boxEreignis(watched, box, event);
}

// QDialog would close itself on Esc and click a default button on Enter, so both keys are accepted
// here and do not reach it.
void Stammdatenfenster::keyPressEvent(QKeyEvent* event)
{
    // Esc is the cancel button's key: it acts only while a record is in hand; the window is left by
    // its own command.
    if (event->key() == Qt::Key_Escape) {
        if (rowInHand()) {
            // Clicking the button makes the key take the same path as the mouse.
            cancelButton_->click();
        }
        event->accept();
        return;
    }
    if (ui::isEnterKey(event->key())) {
        event->accept(); // no default button
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Closing ----

void Stammdatenfenster::closeEvent(QCloseEvent* event)
{
    // The question decides whether the event stays accepted. When it does, the QDialog handler
    // rejects the visible dialog, which leads to done().
    closeWithQuestion(event);
    if (event->isAccepted()) {
        QDialog::closeEvent(event);
    }
}

void Stammdatenfenster::done(int result)
{
    // A record in hand is dropped with the window; the program's edit flags are cleared.
    if (session()) {
        // The record is abandoned through the session, so this must come before the session is
        // dropped. The test above covers a window that ends without one.
        session()->abandon();
        dropSession();
    }
    QDialog::done(result);
}

} // namespace zv
